/*
 * Plays a small level through the real controller and checks its stepping, drawing, loading and
 * leaving. Starting a level takes one step and draws at once; after that the host's frames drive
 * it, and the tests read object positions, pixels or events. One level serves nearly all tests: a
 * red square on a plain ground, moved by a behavior at 20 units a step, so expected positions
 * follow from the number of steps. Some tests alter the level's records before the game is built
 * from them.
 */
#include "framework/gameEngine/controllers/PlayControllerBase.h"

#include "framework/gameEngine/backgrounds/ColorBackground.h"
#include "framework/gameEngine/cameras/StaticCamera.h"
#include "framework/gameEngine/events/TimeEvent.h"
#include "framework/gameEngine/graphics/ShapeGraphic.h"
#include "framework/gameEngine/input/LevelInputBehavior.h"
#include "framework/gameEngine/objects/BehaviorBase.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/input/InputEvent.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"
#include "support/AllocationCounter.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"
#include "support/framework/SmallGame.h"

#include <gmock/gmock.h>

using namespace framework;
using testing::ElementsAre;

namespace {

constexpr std::uint32_t GROUND = 0x203040;
constexpr std::uint32_t RED = 0xFF0000;

/// Draws a red square of 10 units, and moves it to the right at the configured "speed".
class Glide : public BehaviorBase, public virtual IUpdateable, public virtual IConfigurable {
public:
    using BehaviorBase::BehaviorBase;

    void configure(const Value& configuration) override { _speed = configuration["speed"].asNumber(); }

    // The cast throws unless the object's first graphic is a shape, so the object definition has
    // to list one. The shape is invalidated last, after its drawing is complete.
    void activate(const Value& state) override
    {
        BehaviorBase::activate(state);
        auto& shape = dynamic_cast<ShapeGraphic&>(*gameObject().graphics()[0]);
        shape.graphics().beginFill(RED);
        shape.graphics().drawRect({0, 0, 10, 10});
        shape.graphics().endFill();
        shape.invalidate();
    }

    // At a speed of 1200 and a step of 1/60 second the square moves 20 units.
    void update(double seconds) override { gameObject().setX(gameObject().x() + _speed * seconds); }

private:
    double _speed = 0;
};

/// Notes what it can see of the level when it starts and when it stops.
class Witness : public LevelBehaviorBase {
public:
    using LevelBehaviorBase::LevelBehaviorBase;

    void activate(const Value& state) override
    {
        LevelBehaviorBase::activate(state);
        look();
    }

    void deactivate() override
    {
        LevelBehaviorBase::deactivate();
        look();
    }

    // Static, so that the notes can still be read after the level and its behaviors are gone.
    static inline std::vector<std::string> sights;

private:
    // Leaves out whatever is missing at that moment. At the start this gives "setup, state", as
    // the objects don't exist yet. At the stop it gives "state", as the objects and the current
    // level are already gone while the level state is still set.
    void look()
    {
        const auto& model = *ModelFactory::getModel<ILevelModel>();
        sights.push_back(std::string(model.currentLevel() ? "setup, " : "") +
                         (model.currentLevelState() == &levelState() ? "state" : "") +
                         (levelState().sceneGraph->getObject("box") ? ", box" : ""));
    }
};

Record boxAt(const char* id, Point position)
{
    return {{"id", id}, {"objectID", "box"}, {"state", Record{{"position", point(position.x, position.y)}}}};
}

SmallGameOptions boxLevel()
{
    const Record glide{{"id", "glide"}, {"type", classOf<Glide>()}, {"configuration", Record{{"speed", 1200}}}};
    return {.level = {{"objects", Array{boxAt("box", {0, 100})}},
                      {"backgrounds", Array{Record{{"type", classOf<ColorBackground>()},
                                                   {"configuration", Record{{"color", GROUND}}}}}},
                      {"behaviors", Array{Record{{"id", "input"}, {"type", classOf<LevelInputBehavior>()}},
                                          Record{{"id", "witness"}, {"type", classOf<Witness>()}}}}},
            .objects = {Record{{"id", "box"},
                               {"graphics", Array{Record{{"type", classOf<ShapeGraphic>()}}}},
                               {"behaviors", Array{glide}}}},
            .controlSchemes = {{"controlSchemes", Array{Record{{"id", 1}, {"mouseMoveAction", 2}}}}}};
}

// Dereferences the lookup without a check, so the level must be loaded and hold an object with
// this id.
GameObject& objectOf(const SmallGame& game, std::string_view id = "box")
{
    return *game.level().sceneGraph->getObject(id);
}

TEST(PlayControllerBase, StepsAndDrawsOnceAtTheStartAndOnceAFrameWhateverTheClockSays)
{
    SmallGame game(boxLevel());
    game.play();
    EXPECT_EQ(game.level().status(), LevelStatus::ACTIVE);
    EXPECT_DOUBLE_EQ(objectOf(game).x(), 20);

    // Five seconds on the clock add no steps. The start and two frames make three steps, so the
    // square covers x 60 to 70, and the trail it left at 45 shows the ground again.
    game.host.advanceClock(5000);
    game.host.runFrames(2);

    EXPECT_DOUBLE_EQ(game.level().elapsedTime.totalSeconds, 3.0 / 60);
    EXPECT_EQ(game.host.colorAt(65, 105), RED);
    EXPECT_EQ(game.host.colorAt(45, 105), GROUND);
    // The last pixel of the 480 by 800 view port, which shows that the background reaches the far
    // corner.
    EXPECT_EQ(game.host.colorAt(479, 799), GROUND);
}

TEST(PlayControllerBase, StandsStillWhilePausedUnlessTheSceneAsksToBeDrawn)
{
    SmallGame game(boxLevel());
    EventRecorder pauses(game.levelModel(), PauseEvent::PAUSED);
    pauses.listenTo(game.levelModel(), PauseEvent::RESUMED);
    game.play();
    game.levelModel().setPaused(true);
    // The second call changes nothing and must not send a second event. The first "resumed" in the
    // list at the end comes from starting the level.
    game.levelModel().setPaused(true);
    objectOf(game).setX(200);

    game.host.runFrames(3);
    // The square is already at 200, but the picture still shows it at 20, where the start drew it.
    EXPECT_EQ(game.host.colorAt(25, 105), RED);

    // Asks for a drawing without a step: the square appears at exactly 200. The frame after
    // resuming takes a step as well and puts it at 220.
    game.level().sceneGraph->invalidate();
    game.host.runFrames();
    EXPECT_EQ(game.host.colorAt(205, 105), RED);

    game.levelModel().setPaused(false);
    game.host.runFrames();
    EXPECT_EQ(game.host.colorAt(225, 105), RED);
    EXPECT_THAT(pauses.types(), ElementsAre("resumed", "paused", "resumed"));
}

TEST(PlayControllerBase, LoadsAndUnloadsTheLevelWithItsScene)
{
    SmallGame game(boxLevel());
    // Writes the level events into the witness's own list, so that one comparison covers their
    // order relative to the behavior's start and stop.
    EventRecorder levels(game.levelModel(), LevelEvent::LEVEL_LOADED, [](LevelEvent& event) {
        Witness::sights.push_back(std::string(event.type()) + " " + event.levelID);
    });
    levels.listenTo(game.levelModel(), LevelEvent::LEVEL_UNLOADED);
    game.play();
    // A weak reference, because a strong one would itself keep the level alive and defeat the
    // check below.
    const WeakRef<LevelState> level = &game.level();

    game.leave();
    // Pausing, resuming and running frames after leaving must not wake the level that has gone.
    game.levelModel().setPaused(true);
    game.levelModel().setPaused(false);
    game.host.runFrames(2);

    EXPECT_THAT(Witness::sights, ElementsAre("setup, state", "levelLoaded small", "state", "levelUnloaded small"));
    EXPECT_FALSE(level);
    EXPECT_FALSE(game.host.stage().hasEventListener(PointerEvent::MOVE));
}

TEST(PlayControllerBase, RestartsTheLevelFromInsideItsOwnStep)
{
    SmallGame game(boxLevel());
    game.play();
    game.host.runFrames(5);
    // The listener sits on the old level, so it fires once and the new level doesn't restart in
    // turn. The first frame is spent on the restart, whose own step gives 20; the second frame
    // gives 40. The rest of the interrupted step must not move the new level.
    EventRecorder restart(game.level(), TimeEvent::UPDATE, [&](TimeEvent&) { game.play(); });

    game.host.runFrames(2);

    EXPECT_EQ(restart.count(), 1);
    EXPECT_DOUBLE_EQ(objectOf(game).x(), 40);
}

TEST(PlayControllerBase, LetsTheGivenStateReplaceTheWholeMapOfBehaviours)
{
    SmallGame game(boxLevel());
    // The given map names just the witness. It isn't merged with the level's own list, so the
    // input behavior stays inactive and the mouse move below yields no action.
    game.play(
        {{"levelID", "small"}, {"levelState", Record{{"behaviors", Record{{"witness", Record{{"active", true}}}}}}}});
    EventRecorder actions(game.level(), InputEvent::ACTION);
    game.host.mouseMove({5, 5});

    EXPECT_TRUE(game.level().getBehavior("witness")->active());
    EXPECT_FALSE(game.level().getBehavior("input")->active());
    EXPECT_EQ(actions.count(), 0);
}

TEST(PlayControllerBase, KeepsAPlacementsChangesToThatPlacementThroughThePool)
{
    Record slow = boxAt("slow", {});
    // A path into the object's definition: the behavior with the id "glide", then its configured
    // speed. At 60 the square moves 1 unit a step instead of 20. The second path leads nowhere and
    // must not keep the level from loading.
    const Array speed{"behaviors", Record{{"id", "glide"}}, "configuration", "speed"};
    slow.set("properties",
             Array{Record{{"key", speed}, {"value", 60}}, Record{{"key", Array{"no", "such"}}, {"value", 1}}});
    SmallGameOptions options = boxLevel();
    options.level.set("objects", Array{slow, boxAt("box", {})});
    SmallGame game(options);

    // Later lives may reuse pooled objects, so a changed speed that stuck to the shared definition
    // or to a pooled object would show up as a wrong x.
    for (int life = 0; life < 3; ++life) {
        game.play();
        EXPECT_DOUBLE_EQ(objectOf(game, "slow").x(), 1);
        EXPECT_DOUBLE_EQ(objectOf(game).x(), 20);
    }
}

TEST(PlayControllerBase, ShiftsThePictureByWholePixelsWithHalvesGoingUp)
{
    SmallGameOptions options = boxLevel();
    const Record viewPort{{"x", 10.5}, {"y", -10.5}, {"width", 480}, {"height", 800}};
    options.level.set("camera",
                      Record{{"type", classOf<StaticCamera>()}, {"configuration", Record{{"viewPort", viewPort}}}});
    SmallGame game(options);
    game.play();
    game.host.runFrames();

    // After two steps the square is at 40, 100. The shift of -10.5 across becomes -10 and the one
    // of 10.5 down becomes 11, so its corner pixel is 30, 111, with ground just left of it and
    // just above it.
    EXPECT_EQ(game.host.colorAt(30, 111), RED);
    EXPECT_EQ(game.host.colorAt(29, 111), GROUND);
    EXPECT_EQ(game.host.colorAt(30, 110), GROUND);
}

TEST(PlayControllerBase, ReportsALevelThatCannotBeLoadedAndCanStillBeLeft)
{
    SmallGameOptions options = boxLevel();
    options.objects = {};
    SmallGame game(options);

    EXPECT_EQ(errorMessageOf([&] { game.play({}); }), "Level ID not set");
    EXPECT_EQ(errorMessageOf([&] { game.play({{"levelID", "huge"}}); }), "Level not found: huge");
    EXPECT_EQ(game.levelModel().currentLevel(), nullptr);
    // This load fails partway, after the level itself was found, and leaving must still clear the
    // level state.
    EXPECT_EQ(errorMessageOf([&] { game.play(); }), "Level object has no definition: box");
    game.leave();
    EXPECT_EQ(game.levelModel().currentLevelState(), nullptr);
}

TEST(PlayControllerBase, AllocatesNothingInASteadyFrame)
{
    SmallGame game(boxLevel());
    game.play();
    static int moves = 0;
    // A lambda without captures, turned into a plain function pointer, which is why the count is
    // static.
    game.level().addEventListener(
        InputEvent::ACTION, +[] { ++moves; });
    game.host.mouseDown({1, 1});
    // Lets first-time work happen before the counter starts. The moves inside the loop then take
    // the input path along with stepping and drawing, and the total of 10 proves that their
    // actions arrived.
    game.host.runFrames(3);

    const AllocationCounter allocations;
    for (int frame = 0; frame < 10; ++frame) {
        game.host.mouseMove({2.0 + frame, 2});
        game.host.runFrames();
    }

    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(moves, 10);
}

} // namespace
