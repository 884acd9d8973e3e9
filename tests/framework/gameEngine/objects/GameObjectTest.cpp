/*
 * Checks transforms, colour transforms, graphics, behaviours and cloning of game objects. Objects
 * are built from plain records, which become a definition with which a new object is configured;
 * the behaviours start later, when the object is initialised. Diarist behaviours write their
 * switching and updates into a shared diary, which the tests take and compare with the expected
 * order. State is passed around as records too, so one object can be restored from what another
 * reports.
 */
#include "framework/configuration/IConfiguration.h"
#include "framework/gameEngine/graphics/BitmapGraphic.h"
#include "framework/util/ObjectUtility.h"
#include "support/framework/SceneAids.h"

#include <numbers>

using namespace sceneAids;
using testing::ElementsAre;

namespace {

Record withBehaviors(const Record& entries)
{
    return {{"behaviors", entries}};
}

// Configures the object but does not initialise it, so a test can still attach callbacks or pick
// the state before the behaviours start.
Ref<GameObject> build(const Record& definition)
{
    auto object = make<GameObject>();
    object->configure(objectSetup(definition));
    return object;
}

// The position belongs to the bitmap within the graphic, so x shifts the square relative to the
// object.
Record square(const char* id, double x)
{
    return {{"id", id},
            {"type", classOf<BitmapGraphic>()},
            {"configuration",
             Record{{"width", 10}, {"height", 10}, {"color", 0xFFFFFFFF}, {"bitmapPosition", point(x, 0)}}}};
}

class Speed : public virtual IConfiguration {
public:
    double speed = 0;

    // Copies by writing and reading again. The context is left out, so the factor falls back to 1
    // and a speed that was multiplied once is not multiplied again.
    Ref<ICloneable> clone() const override { return SerializationUtility::deserialize<Speed>(serializeToObject({})); }
    Record serializeToObject(const Value& /*context*/) const override { return {{"speed", speed}}; }

    void deserializeFromObject(const Value& record, const Value& context) override
    {
        speed = record["speed"].asNumber() * context["factor"].numberOr(1);
    }
};

class Runner : public BehaviorBase, public virtual IConfigurable {
public:
    using BehaviorBase::BehaviorBase;

    static const Class& configurationType() { return classOf<Speed>(); }
    void configure(const Value& configuration) override { speed = configuration.asObject<Speed>()->speed; }

    // Stays at -1 until a configuration arrives, which tells an unconfigured runner from one with
    // speed 0.
    double speed = -1;
};

TEST(TransformObject, TurnsBeforeItScalesAndAppliesTheOffsetFirst)
{
    TransformObject object;
    object.initialize(Record{{"position", point(10, 0)}, {"scale", point(2, 1)}, {"rotation", std::numbers::pi / 2}});
    // The quarter turn takes (0, 1) to (-1, 0), the scale makes that (-2, 0) and the position
    // moves it to (8, 0). Scaling first would give (9, 0).
    EXPECT_TRUE(isNear(object.transform().map(Point{0, 1}), {8, 0}));
    // The offset (5, 0) is turned to (0, 5), keeps its height under the scale, moves to (10, 5)
    // and is then tripled by the parent's matrix.
    EXPECT_TRUE(isNear(object.getConcatenatedTransform(Matrix::scaling(3, 3), {5, 0}).map(Point{}), {30, 15}));

    // Restoring changes what the record names and keeps turn and scale, whereas initialising,
    // further down, resets what is missing.
    object.restoreState(Record{{"position", point(0, 7)}});
    EXPECT_TRUE(isNear(object.transform().map(Point{0, 1}), {-2, 7}));
    object.initialize(Record{{"position", point(0, 7)}});
    EXPECT_EQ(object.transform(), Matrix::translation({0, 7}));
}

TEST(GameObject, AppliesItsOwnColourTransformBeforeItsParents)
{
    GameObject object;
    EXPECT_EQ(object.getConcatenatedColorTransform(ColorTransform{}), std::nullopt);
    object.colorTransform = {.redOffset = 100};
    // The own offset of 100 is halved by the parent. In the other order it would stay 100.
    EXPECT_EQ(object.getConcatenatedColorTransform(ColorTransform{.redMultiplier = 0.5})->redOffset, 50);
}

TEST(GameObject, HandsItsWholeStateToAnother)
{
    const Record definition{{"graphics", Array{square("g", 0)}}, {"behaviors", Array{diarist("a"), diarist("b")}}};
    const auto first = build(definition);
    first->initialize(Record{{"position", point(1, 2)}, {"scale", point(3, 4)}, {"rotation", 5}, {"visible", false}});
    first->colorTransform = ColorTransform::tint(0x102030);
    first->deactivateBehavior("b");
    // Gives the graphic values of its own, so that the comparison also covers state nested below
    // the object.
    first->getGraphicByID("g")->restoreState(Record{{"blendMode", "add"}, {"visible", false}, {"rotation", 1}});

    const auto second = build(definition);
    second->initialize(first->getState());

    EXPECT_EQ(second->transform(), first->transform());
    EXPECT_FALSE(second->visible);
    EXPECT_EQ(second->colorTransform, first->colorTransform);
    EXPECT_TRUE(second->getBehavior("a")->active());
    EXPECT_FALSE(second->getBehavior("b")->active());
    const auto& graphic = dynamic_cast<BitmapGraphic&>(*second->getGraphicByID("g"));
    EXPECT_EQ(graphic.blendMode, BlendMode::ADD);
    EXPECT_FALSE(graphic.visible);
    EXPECT_EQ(graphic.rotation(), 1);
}

TEST(GameObject, SwitchesEachBehaviourOnceAndInOrder)
{
    const auto object = build({{"behaviors", Array{diarist("a"), diarist("b"), diarist("c"), diarist("d")}}});
    // Makes the start of "a" switch on "c", although the state holds an entry that keeps "c" off.
    object->getBehaviorByType<Diarist>(false)->onActivate = [&] { object->activateBehavior("c"); };
    const Record off{{"active", false}};

    object->initialize(withBehaviors({{"b", off}, {"c", off}}));
    // "c" starts once, during the start of "a", and its own entry does not stop it later. "a" and
    // "d" have no entry and start by default.
    EXPECT_THAT(takeDiary(), ElementsAre(".a on", ".c on", ".d on"));

    // An entry without a flag counts as active when restored, so "b" starts now.
    object->restoreState(withBehaviors({{"a", off}, {"b", Record{}}}));
    object->update(STEP);
    object->deinitialize();
    // "a" was stopped by the restored state, so it gets neither an update nor a second stop at the
    // end.
    EXPECT_THAT(takeDiary(),
                ElementsAre(".a off", ".b on", ".b update", ".c update", ".d update", ".b off", ".c off", ".d off"));
}

TEST(GameObject, StillStopsARunningBehaviourThatRestoredAnEntryWithoutAFlag)
{
    const auto object = build({{"behaviors", Array{diarist("a")}}});
    object->initialize();
    object->restoreState(withBehaviors({{"a", Record{{"speed", 1}}}}));
    object->deinitialize();
    // The restored entry has no flag and the behaviour is running already, so it is not started
    // again, but the object still knows that it has to stop it.
    EXPECT_THAT(takeDiary(), ElementsAre(".a on", ".a off"));
}

TEST(GameObject, IsBoundedByItsVisibleGraphicsOrElseByItsPosition)
{
    const Record state{{"position", point(10, 20)}};
    const auto bare = build({});
    bare->initialize(state);
    // Without graphics the bounds are an empty rectangle at the position: (10, 20) moved by (5,
    // 5).
    EXPECT_EQ(bare->getDrawBounds(Matrix::translation({5, 5})), Rectangle::at({15, 25}));

    const auto object = build({{"graphics", Array{square("left", 0), square("right", 100)}}});
    object->initialize(state);
    // The squares span 0 to 10 and 100 to 110, which together are 110 wide and begin at the
    // object's position.
    EXPECT_TRUE(isNear(object->getDrawBounds({}).value(), {10, 20, 110, 10}, 3));
    object->getGraphicByID("left")->visible = false;
    EXPECT_TRUE(isNear(object->getDrawBounds({}).value(), {110, 20, 10, 10}, 3));
    object->getGraphicByID("right")->visible = false;
    // An object whose graphics are all hidden has no bounds. The position stands in just for an
    // object without graphics.
    EXPECT_EQ(object->getDrawBounds({}), std::nullopt);
}

TEST(GameObject, KeepsItsGraphicsInTheOrderAskedFor)
{
    const auto object = build({{"graphics", Array{square("built", 0)}}});
    const auto below = make<BitmapGraphic>();
    const auto above = make<BitmapGraphic>();
    // An index beyond the end appends, so "above" lands at 1 and moves to 2 once "below" is
    // inserted at 0.
    object->addGraphic(above, 99);
    object->addGraphic(below, 0);
    EXPECT_EQ(object->getGraphicDepth(*above), 2);

    object->removeGraphic(*below);
    // Removing a graphic that is no longer there changes nothing.
    object->removeGraphic(*below);
    EXPECT_EQ(object->getGraphicDepth(*below), -1);
    EXPECT_EQ(object->getGraphicDepth(*above), 1);
}

TEST(GameObjectSetup, GivesACloneThatKeyPathsChangeWithoutTouchingTheOriginal)
{
    const Record runner{{"id", "run"}, {"type", classOf<Runner>()}, {"configuration", Record{{"speed", 2}}}};
    const auto original =
        SerializationUtility::deserialize<GameObjectSetup>(Record{{"id", "kind"},
                                                                  {"depth", -1},
                                                                  {"tagsMask", 6},
                                                                  {"graphics", Array{square("g", 0)}},
                                                                  {"behaviors", Array{runner, diarist("a", false)}}},
                                                           Record{{"factor", 10}});
    // Taken before the clone is changed, so that a part shared between the two would show up as a
    // difference afterwards.
    const std::string before = Value(original->serializeToObject()).toString();

    const auto copy = cloneOf(original);
    EXPECT_EQ(Value(copy->serializeToObject()).toString(), before);
    EXPECT_TRUE(ObjectUtility::setProperty(copy, {"graphics", Record{{"id", "g"}}, "configuration", "width"}, 30));
    EXPECT_TRUE(ObjectUtility::setProperty(copy, {"behaviors", 1, "active"}, true));
    copy->behaviors[0]->configuration.asObject<Speed>()->speed += 1;
    EXPECT_EQ(Value(original->serializeToObject()).toString(), before);

    const auto object = build(copy->serializeToObject());
    EXPECT_EQ(object->typeID, "kind");
    EXPECT_EQ(object->depth, -1);
    EXPECT_EQ(object->tagsMask, 6U);
    // The speed 2 was multiplied by 10 while reading, survived the clone as 20 and then grew by 1.
    // Building from the record applies no factor again.
    EXPECT_EQ(object->getBehaviorByType<Runner>(false)->speed, 21);
    EXPECT_EQ(object->getGraphicByID("g")->getDrawBounds({})->width, 30);
    EXPECT_EQ(copy->getInitialState()["behaviors"]["a"]["active"], Value(true));
}

} // namespace
