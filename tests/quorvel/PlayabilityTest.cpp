/*
 * Lets a TestPlayer win each catalogue level that has a goal, and checks that the play stays
 * within limits of time, finger speed, pause between slices and distance to the balls. The Referee
 * takes its own measurements from pointer, frame and slice events and keeps only the extremes. It
 * looks up the slice line in its constructor, so the level must be open before it is made, and it
 * must exist before the player starts.
 */
#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/math/Geometry.h"
#include "platform/events/PointerEvent.h"
#include "quorvel/data/GameObjectTags.h"
#include "quorvel/data/LevelCatalogue.h"
#include "quorvel/game/events/SliceEvents.h"
#include "support/Testing.h"
#include "support/quorvel/GameRun.h"
#include "support/quorvel/TestPlayer.h"

#include <cstdio>
#include <limits>

using namespace quorvel;

namespace {

/// Measures how a level is played from what reaches the stage, whatever the player believes that it does.
class Referee : public virtual Object {
public:
    explicit Referee(GameRun& game) : _game(game)
    {
        Stage& stage = game.host.stage();
        stage.addEventListener(Event::ENTER_FRAME, this, &Referee::onFrame);
        stage.addEventListener(PointerEvent::DOWN, this, &Referee::onPress);
        stage.addEventListener(PointerEvent::MOVE, this, &Referee::onMove);
        stage.addEventListener(PointerEvent::UP, this, &Referee::onRelease);
        GameObject& line = *game.level().sceneGraph->getFirstObjectByTag(GameObjectTags::SLICE_LINE);
        line.addEventListener(SliceEvent::SLICE_COMPLETED, this, &Referee::onSliceCompleted);
        line.addEventListener(SliceFailedEvent::SLICE_FAILED, this, &Referee::onSliceFailed);
    }

    /// The way through the air between two strokes counts, too.
    double topSpeed = 0;
    double shortestPause = std::numeric_limits<double>::infinity();
    double leastClearance = std::numeric_limits<double>::infinity();
    int refusedSlices = 0;

private:
    struct Touch {
        Point position;
        double time;
    };

    // Level time, so speeds are in game units per second of play.
    double now() const { return _game.level().elapsedTime.totalSeconds; }

    void onFrame()
    {
        // Runs on each frame because the balls move, and on each touch event because the finger
        // does. _press is only ever copied from _finger, so _finger has a value here.
        if (!_press)
            return;
        for (const SeenBall& ball : LevelSight(_game).balls)
            leastClearance = std::min(leastClearance, ball.clearanceOf(_press->position, _finger->position));
    }

    void onPress(const PointerEvent& event)
    {
        // While _press is still empty, the way to the new stroke counts for the speed but not as a
        // line that balls could come near.
        onMove(event);
        _press = _finger;
    }

    void onMove(const PointerEvent& event)
    {
        const Touch touch{_game.toGame(event.stagePosition), now()};
        // A touch that has not moved is skipped, which avoids 0 / 0 within one instant. Two
        // different places at the same instant give infinity and so break the speed limit.
        if (_finger && touch.position != _finger->position)
            topSpeed = std::max(topSpeed,
                                Geometry::distance(touch.position, _finger->position) / (touch.time - _finger->time));
        _finger = touch;
        onFrame();
    }

    void onRelease(const PointerEvent& event)
    {
        // Measures the last stretch before _press is cleared, while it still belongs to the
        // stroke.
        onMove(event);
        _press.reset();
    }

    void onSliceCompleted()
    {
        // The pause runs from the last completed slice to the press of this stroke: a slice at 5.0
        // s and a press at 5.6 s give 0.6 s. For the first slice it runs from time 0.
        shortestPause = std::min(shortestPause, _press.value().time - _lastSliceTime);
        _lastSliceTime = now();
    }

    void onSliceFailed() { ++refusedSlices; }

    GameRun& _game;
    std::optional<Touch> _finger;
    std::optional<Touch> _press;
    double _lastSliceTime = 0;
};

std::vector<std::string> winnableLevels()
{
    std::vector<std::string> ids;
    for (const LevelDesign& design : levelCatalogue()) {
        if (design.goal > 0)
            ids.push_back(design.id);
    }
    return ids;
}

using Playability = testing::TestWithParam<std::string>;

} // namespace

TEST_P(Playability, APersonCanWinTheLevelWithinThreeMinutes)
{
    GameRun game({.width = 120, .height = 200, .levelsWon = GameRunOptions::ALL_LEVELS});
    game.openLevel(GetParam());
    const Referee referee(game);

    EXPECT_TRUE(TestPlayer(game).win());

    const double seconds = game.level().elapsedTime.totalSeconds;
    std::printf("%s: %d slices in %.0f s\n", GetParam().c_str(), game.sliceCount(), seconds);
    EXPECT_LE(seconds, 180);
    EXPECT_LE(referee.topSpeed, 900);
    EXPECT_GE(referee.shortestPause, 0.4);
    EXPECT_GE(referee.leastClearance, 8);
    EXPECT_EQ(referee.refusedSlices, 0);
}

// The IDs become parts of test names, so they must be unique and hold only characters that
// GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Level, Playability, testing::ValuesIn(winnableLevels()),
                         [](const auto& level) { return level.param; });
