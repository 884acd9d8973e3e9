/*
 * Checks how the level setup model turns one configuration record into stages, levels, object
 * definitions and effects, and how a single level setup is written back. Small helpers build the
 * records, and the model is configured from them in one step. References are given as ids in the
 * records and become pointers while they are read: the model hands its definitions over as the
 * context, and a typed configuration looks its object up there. The tests then query the model by
 * id, serialise levels and follow key paths into them.
 */
#include "framework/gameEngine/models/LevelSetupModel.h"

#include "framework/IDisposable.h"
#include "framework/gameEngine/backgrounds/ColorBackground.h"
#include "framework/gameEngine/cameras/StaticCamera.h"
#include "framework/gameEngine/effects/EffectSetup.h"
#include "framework/gameEngine/levels/BackgroundSetup.h"
#include "framework/gameEngine/levels/LevelObject.h"
#include "framework/gameEngine/objects/GameObjectSetup.h"
#include "framework/util/ObjectUtility.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"
#include "support/Testing.h"

using namespace framework;

namespace {

/// A typed configuration that refers to an object definition.
class Spawning : public virtual IConfiguration {
public:
    Ref<GameObjectSetup> object;

    // The copy is a new configuration that shares the object definition, since the definition
    // belongs to the model and is merely referred to.
    Ref<ICloneable> clone() const override
    {
        auto copy = make<Spawning>();
        copy->object = object;
        return copy;
    }

    // Writes the id in place of the definition, the reverse of the lookup below. The object has to
    // be set, because its id is read through the reference.
    Record serializeToObject(const Value& /*context*/) const override { return {{"objectID", object->id}}; }

    void deserializeFromObject(const Value& record, const Value& context) override
    {
        // The context maps ids to definitions, so these have to be known before a configuration
        // that names one is read.
        object = context["objects"][record["objectID"].asText()].asObject<GameObjectSetup>();
    }
};

// Names the type into which the configuration of a Spawner entry is read. Without it the tests
// could not get a Spawning back from that entry.
struct Spawner {
    static const Class& configurationType() { return classOf<Spawning>(); }
};

Record spawnerOf(const char* objectID)
{
    return {{"type", classOf<Spawner>()}, {"configuration", Record{{"objectID", objectID}}}};
}

// Puts the stage id into the level name, so that levels with the same id in different stages can
// be told apart: "a" in "two" is called "two.a".
Record stageOf(const char* id, std::initializer_list<const char*> levelIDs)
{
    Array levels;
    for (const char* levelID : levelIDs)
        levels.push(Record{{"id", levelID}, {"name", std::string(id) + "." + levelID}});
    return {{"id", id}, {"levels", levels}};
}

Ref<LevelSetupModel> modelOf(const Record& configuration)
{
    auto model = make<LevelSetupModel>();
    model->configure(configuration);
    return model;
}

// Wraps the level in a lone stage and defines "ball", the one object to which its records can
// refer.
Ref<LevelSetupModel> modelOfLevel(const Record& level)
{
    return modelOf({{"objects", Array{Record{{"id", "ball"}}}}, {"stages", Array{Record{{"levels", Array{level}}}}}});
}

std::string nameOrNone(const LevelSetup* level)
{
    return level ? level->name : "none";
}

TEST(LevelSetupModel, WalksTheLevelsOfAllStagesAsOneSequence)
{
    // The sequence is one.a, one.b, two.c, two.a, two.d, with indices 0 to 4. The empty stage
    // takes no place, and "b" is followed by the first level after it.
    const auto model =
        modelOf({{"stages", Array{stageOf("one", {"a", "b"}), stageOf("gap", {}), stageOf("two", {"c", "a", "d"})}},
                 {"defaultStageID", "two"},
                 {"defaultLevelID", "c"}});
    const struct {
        const char* id;
        int index;
        const char* level;
        // The id "a" occurs twice and finds its first place, index 0. The step after "c" goes by
        // position and so reaches the second "a" at index 3.
        const char* next;
    } cases[] = {{"a", 0, "one.a", "one.b"},
                 {"b", 1, "one.b", "two.c"},
                 {"c", 2, "two.c", "two.a"},
                 {"d", 4, "two.d", "none"},
                 {"x", -1, "none", "none"}};

    for (const auto& [id, index, level, next] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(model->getLevelIndex(id), index);
        EXPECT_EQ(nameOrNone(model->getLevel(id)), level);
        EXPECT_EQ(nameOrNone(model->getNextLevel(id)), next);
    }
    EXPECT_EQ(model->getDefaultStage(), model->getStages()[2].get());
    EXPECT_EQ(nameOrNone(model->getDefaultLevel()), "two.c");
    EXPECT_EQ(model->getStage("x"), nullptr);
}

TEST(LevelSetupModel, LetsADefinitionReferToALaterOneWhoseLastEntryWins)
{
    const auto model =
        modelOf({{"objects", Array{Record{{"id", "nest"}, {"behaviors", Array{spawnerOf("egg")}}},
                                   Record{{"id", "egg"}, {"depth", 1}}, Record{{"id", "egg"}, {"depth", 2}}}},
                 {"effects", Array{Record{{"id", "egg"}, {"depth", 3}}}}});

    // "nest" is listed before "egg", so the reference can be resolved only if the definitions are
    // known before the behaviour's configuration is read. It must also point to the entry that
    // won, with depth 2.
    const auto spawning = model->getObject("nest")->behaviors[0]->configuration.asObject<Spawning>();
    EXPECT_EQ(spawning->object.get(), model->getObject("egg"));
    EXPECT_EQ(spawning->object->depth, 2);
    // Effects have ids of their own: "egg" is an effect of depth 3 beside the object of depth 2.
    EXPECT_EQ(model->getEffect("egg")->depth, 3);
    EXPECT_EQ(model->getObject("hen"), nullptr);
}

TEST(LevelSetup, WritesTheRecordThatItRead)
{
    const Record placement{{"id", "first"},
                           {"state", Record{{"position", point(3, 4)}, {"rotation", 0}}},
                           {"objectID", "ball"},
                           {"properties", Array{Record{{"key", Array{"depth"}}, {"value", 7}}}}};
    const Record record{{"id", "full"},
                        {"name", "Full"},
                        {"objects", Array{placement}},
                        {"backgrounds", Array{Record{{"type", classOf<ColorBackground>()}}}},
                        {"foregrounds", Array{spawnerOf("ball")}},
                        {"behaviors", Array{Record{{"type", classOf<Spawner>()}, {"active", false}, {"id", "rule"}}}},
                        {"camera", Record{{"type", classOf<StaticCamera>()}, {"configuration", Record{{"zoom", 2}}}}},
                        {"bounds", Record{{"x", 1}, {"y", 2}, {"width", 3}, {"height", 4}}},
                        {"configurationSections", Array{Record{{"objectID", "ball"}, {"type", classOf<Spawning>()}}}}};
    const auto model = modelOfLevel(record);
    const LevelSetup& level = *model->getLevel("full");

    // Comparing the texts covers the nested records in one go, including the places where a
    // pointer has to turn back into an id.
    EXPECT_EQ(Value(level.serializeToObject()).toString(), Value(record).toString());
    EXPECT_EQ(level.getConfigurationSection<Spawning>()->object.get(), model->getObject("ball"));
    // A section is found by its type, and a type that no section has gives null.
    EXPECT_EQ(level.getConfigurationSection<IDisposable>(), nullptr);

    const auto copy = cloneOf(level.foregrounds[0]);
    // Cloning a background setup clones its typed configuration as well, but the definition behind
    // that stays shared.
    EXPECT_NE(copy->configuration, level.foregrounds[0]->configuration);
    EXPECT_EQ(copy->configuration.asObject<Spawning>()->object.get(), model->getObject("ball"));
}

TEST(LevelSetup, OffersItsOwnCopyOfAPlacementsStateToKeyPaths)
{
    Record state{{"color", 5}};
    const auto model = modelOfLevel({{"id", "a"},
                                     {"objects", Array{Record{{"id", "bare"}, {"objectID", "unknown"}},
                                                       Record{{"id", "shape"}, {"state", state}}}}});
    // Changing the caller's record after the model has read it must not reach the level, which
    // still answers 5.
    state.set("color", 6);
    const auto level = refTo(*model->getLevel("a"));

    // The record inside the path selects the list entry whose id is "shape"; the remaining keys
    // then lead into its state.
    EXPECT_EQ(ObjectUtility::getProperty(level, {"objects", Record{{"id", "shape"}}, "state", "color"}), Value(5));
    // An unknown object id is not an error while reading: the placement stays, with a null object.
    EXPECT_EQ(level->objects[0]->object, nullptr);
    EXPECT_TRUE(level->objects[0]->state.isNull());
    EXPECT_FALSE(level->objects[0]->properties);
}

} // namespace
