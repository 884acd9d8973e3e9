/*
 * Turns configuration into effect and object definitions and then into stages that can refer to
 * them. Definitions are made empty first and filled in a second pass. Levels are numbered straight
 * through all stages, and the level lookups convert between an identifier and that number.
 */
#include "framework/gameEngine/models/LevelSetupModel.h"

#include "framework/gameEngine/effects/EffectSetup.h"
#include "framework/gameEngine/objects/GameObjectSetup.h"
#include "framework/util/SerializationUtility.h"

#include <algorithm>

namespace framework::inline gameEngine {

namespace {

template <class Definition>
Record createDefinitions(const Value& entries)
{
    Record definitions;
    for (const Value& entry : entries.items())
        definitions.set(entry["id"].textOr(""), make<Definition>());
    return definitions;
}

// Expects the entries that createDefinitions() was given. It finds each object made there by its
// identifier and fills it in place, so references taken earlier stay valid.
void readDefinitions(const Record& definitions, const Value& entries, const Value& context)
{
    for (const Value& entry : entries.items())
        definitions[entry["id"].textOr("")].asObject<IObjectSerializable>()->deserializeFromObject(entry, context);
}

} // namespace

void LevelSetupModel::configure(const Value& configuration)
{
    // The stages come last, because they are read with the context that this call builds.
    const Record context = deserializeObjectsAndEffects(configuration);
    stages = SerializationUtility::deserializeArray<StageSetup>(configuration["stages"], context);
    defaultLevelID = configuration["defaultLevelID"].textOr("");
    defaultStageID = configuration["defaultStageID"].textOr("");
}

Record LevelSetupModel::deserializeObjectsAndEffects(const Value& configuration)
{
    // All exist before any is read, so that one may refer to another that is listed after it.
    _effects = createDefinitions<EffectSetup>(configuration["effects"]);
    _objects = createDefinitions<GameObjectSetup>(configuration["objects"]);
    Record context{{"objects", _objects}, {"effects", _effects}};
    // A definition found through the context may still be unread during these two calls, so a
    // reader can keep a reference to it but must not rely on its fields yet.
    readDefinitions(_effects, configuration["effects"], context);
    readDefinitions(_objects, configuration["objects"], context);
    return context;
}

StageSetup* LevelSetupModel::getStage(std::string_view id) const
{
    const auto found = std::ranges::find(stages, id, &StageSetup::id);
    return found != stages.end() ? found->get() : nullptr;
}

LevelSetup* LevelSetupModel::getLevel(std::string_view id) const
{
    // An unknown identifier gives index -1, for which levelAt() returns null.
    return levelAt(getLevelIndex(id));
}

LevelSetup* LevelSetupModel::getNextLevel(std::string_view id) const
{
    const int index = getLevelIndex(id);
    // Without the check, an unknown identifier would turn -1 into 0 and give the first level.
    // After the last level, levelAt() finds nothing and gives null.
    return index >= 0 ? levelAt(index + 1) : nullptr;
}

int LevelSetupModel::getLevelIndex(std::string_view id) const
{
    // With stages of 3 and 2 levels, the first level of the second stage has index 3.
    int index = 0;
    for (const Ref<StageSetup>& stage : stages) {
        for (const Ref<LevelSetup>& level : stage->levels) {
            if (level->id == id)
                return index;
            ++index;
        }
    }
    return -1;
}

GameObjectSetup* LevelSetupModel::getObject(std::string_view id) const
{
    // The pointer outlives the temporary reference because the record holds the definition, until
    // the definitions are next deserialized.
    return _objects[id].object<GameObjectSetup>().get();
}

EffectSetup* LevelSetupModel::getEffect(std::string_view id) const
{
    return _effects[id].object<EffectSetup>().get();
}

// Takes off the size of each stage it passes. With stages of 3 and 2 levels, index 4 becomes 1 and
// gives the second level of the second stage; index 5 runs past the end and gives null. A negative
// index never matches.
LevelSetup* LevelSetupModel::levelAt(int index) const
{
    for (const Ref<StageSetup>& stage : stages) {
        if (index >= 0 && index < std::ssize(stage->levels))
            return stage->levels[index].get();
        index -= static_cast<int>(stage->levels.size());
    }
    return nullptr;
}

} // namespace framework::inline gameEngine
