/*
 * Plays small made-up levels and checks the motion of the balls, the fitting of a level to the
 * stage, and the progress that slices make. Positions are written in level units and converted by
 * toStage before they are compared. The ball tests run a known number of frames of 1/60 second, so
 * the expected places can be worked out by hand. The progress tests record events from the level
 * state while they drag.
 */
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/gameEngine/physics/IPhysicsBehavior.h"
#include "framework/gameEngine/physics/simple/CircleShape.h"
#include "quorvel/game/events/LevelProgressEvent.h"
#include "quorvel/game/events/StatEvent.h"
#include "quorvel/game/levelBehaviors/ILevelProgressBehavior.h"
#include "quorvel/game/levelBehaviors/StatsBehavior.h"
#include "quorvel/game/objectBehaviors/ResolveBallCollisionsBehavior.h"
#include "support/EventRecorder.h"
#include "support/quorvel/PlayedLevel.h"

#include <gmock/gmock.h>

using namespace quorvel;

// Each ball takes its full step and is then pushed out of what it overlaps. Off the top, (50,
// 10.5) moves to (52, 9) and is set back to y = 10, its radius. Head on, the balls reach 52 and
// 70, overlap by 2 and are moved 1 each, to 51 and 71. Each keeps its own speed, so one at rest
// stays at rest.
TEST(Balls, BounceAtTheirOwnSpeed)
{
    struct Motion {
        Point position;
        Point velocity;
    };
    const struct {
        std::string_view what;
        std::vector<Motion> before, after;
    } cases[] = {
        {"off the top", {{{50, 10.5}, {120, -90}}}, {{{52, 10}, {120, 90}}}},
        {"head on", {{{50, 50}, {120, 0}}, {{71, 50}, {-60, 0}}}, {{{51, 50}, {-120, 0}}, {{71, 50}, {60, 0}}}},
        {"glancing",
         {{{50, 49}, {0, 60}}, {{70, 50}, {-60, 0}}},
         {{{49.5, 50}, Point{-1, 1}.withLength(60)}, {{69.5, 50}, {60, 0}}}},
        {"off one at rest", {{{50, 50}, {120, 0}}, {{71, 50}, {}}}, {{{51.5, 50}, {-120, 0}}, {{71.5, 50}, {}}}}};

    PlayedLevel game({squareLevel({ballAt({50, 50}), ballAt({150, 150})})});
    for (const auto& [what, before, after] : cases) {
        game.play("square");
        const auto balls = game.balls();
        // A case may place fewer balls than the level has; the other stays near (150, 150), out of
        // the way.
        for (std::size_t ball = 0; ball < before.size(); ++ball) {
            balls[ball]->position = game.toStage(before[ball].position);
            balls[ball]->velocity = before[ball].velocity;
        }

        game.host.runFrames();

        for (std::size_t ball = 0; ball < after.size(); ++ball) {
            EXPECT_TRUE(isNear(balls[ball]->position, game.toStage(after[ball].position))) << what;
            EXPECT_TRUE(isNear(balls[ball]->velocity, after[ball].velocity)) << what;
        }
    }
}

TEST(Balls, GoTheRestOfTheStepFromWhereASweptContactHappened)
{
    const PlayedLevel game({squareLevel({ballAt({50, 50}, {0, -60})})});
    IPhysicsBody& ball = *game.balls().front();
    const IPhysicsBody& outline = game.shapeObject().getBehaviorByType<IPhysicsBehavior>()->body();

    // The ball sweeps from y = 12 to y = 4 and touches at a quarter of the way, at 10. The
    // remaining 6 units are travelled downwards after the bounce, which ends at 16. The normal is
    // deliberately not of unit length.
    game.state().sceneGraph->getObject("ball")->getBehaviorByType<ResolveBallCollisionsBehavior>()->onContact(
        {.shape = {ball.shapes()[0].get(), game.toStage({50, 12}), game.toStage({50, 4}), ball.velocity},
         .otherShape = {outline.shapes()[0].get(), outline.position, outline.position, {}},
         .normal = Point{0, -200},
         .timeOfImpact = 0.25});

    EXPECT_TRUE(isNear(ball.position, game.toStage({50, 16})));
}

TEST(Balls, ComeBackOutOfACornerOrANeckThatIsTooNarrowForThem)
{
    // The ball is 20 units wide. The needle narrows to about that at x = 200, and the neck is only
    // 59 - 41 = 18 high there, so the centre cannot properly get past 200 in either.
    const std::vector<LevelDesign> traps{
        {.id = "needle", .outline = {{0, 0}, {400, 20}, {0, 40}}, .balls = {ballAt({150, 20}, {240, 0})}},
        {.id = "neck",
         .outline = {{0, 0}, {200, 41}, {400, 0}, {400, 100}, {200, 59}, {0, 100}},
         .balls = {ballAt({150, 50}, {240, 0})}}};

    PlayedLevel game(traps);
    for (const LevelDesign& trap : traps) {
        game.play(trap.id);
        for (int frame = 0; frame < 80; ++frame) {
            game.host.runFrames();
            // Checked on every frame, so a ball that slips through and comes back is noticed too.
            ASSERT_LT(game.balls()[0]->position.x, game.toStage({200, 0}).x) << trap.id;
        }
        EXPECT_LT(game.balls()[0]->position.x, game.toStage({150, 0}).x) << trap.id;
    }
}

TEST(LevelFit, MagnifiesEverythingAndCentresTheShape)
{
    const LevelDesign level{.id = "offCentre",
                            .scale = 1.5,
                            .outline = {{20, 40}, {220, 40}, {220, 240}, {20, 240}},
                            .balls = {ballAt({100, 80}, {0, 180})}};
    PlayedLevel game({level});

    // The second time the objects come out of the pool, already magnified.
    for (int round = 0; round < 2; ++round) {
        const IPhysicsBody& ball = *game.balls().front();
        EXPECT_EQ(game.toStage(game.outline()[0]), (Point{90, 250}));
        EXPECT_EQ(game.toStage(game.outline()[2]), (Point{390, 550}));
        // The start (100, 80) becomes (150, 120) at scale 1.5, and one frame at 270 units a second
        // adds 4.5.
        EXPECT_TRUE(isNear(ball.position, game.toStage({150, 120 + 270.0 / 60})));
        EXPECT_EQ(ball.velocity, (Point{0, 270}));
        // 50 * 0.2 * 1.5. If a pooled ball were magnified again from its present size, the second
        // round would find 22.5.
        EXPECT_DOUBLE_EQ(ball.getShapeByType<CircleShape>()->radius(), 15);
        EXPECT_DOUBLE_EQ(game.state().sceneGraph->getObject("ball")->scaleY(), 0.3);
        game.play(level.id);
    }
}

TEST(Progress, CountsEverySliceAndWinsAtExactlyTheGoal)
{
    LevelDesign level = squareLevel({ballAt({30, 100})});
    // At this scale the square is 220 wide, so the cuts at 110 and 66 leave 0.5 and 0.3. Such
    // products are rarely exact in binary, which puts the comparison with the goal to the test.
    level.scale = 1.1;
    level.goal = 0.3;
    PlayedLevel game({level});
    const EventRecorder progress(game.state(), LevelProgressEvent::PROGRESS_CHANGED);
    const EventRecorder counts(game.state(), StatEvent::STAT_CHANGED);

    game.drag({{110, -10}, {110, 230}});
    game.drag({{0, -10}, {0, 230}});
    game.drag({{90, -10}, {90, 30}});
    EXPECT_EQ(game.state().status(), LevelStatus::ACTIVE);
    game.drag({{66, -10}, {66, 230}});

    EXPECT_EQ(game.state().status(), LevelStatus::WON);
    ASSERT_EQ(progress.count(), 2);
    EXPECT_NEAR(progress.events[0].progress, 0.5, 1e-12);
    EXPECT_NEAR(progress.events[1].progressChange, -0.2, 1e-12);
    // The two middle drags do not change the progress, yet one of them counts as a slice: three
    // counts against two changes of progress.
    ASSERT_EQ(counts.count(), 3);
    EXPECT_EQ(counts.events.back().statValue, Value(3));
    EXPECT_EQ(game.stats().slices.size(), 2);

    // Runs through x = 33, where the ball was placed: 30 * 1.1.
    game.drag({{33, -10}, {33, 230}});
    EXPECT_EQ(game.state().status(), LevelStatus::LOST) << "a ball breaks a slice even after the winning cut";
}

TEST(Progress, NeverEndsALevelWithoutAGoalHoweverLittleIsLeft)
{
    PlayedLevel game({squareLevel()});
    double width = 200;
    for (int cut = 0; cut < 40; ++cut) {
        // After 40 cuts the width is 200 * 0.6^40, about 0.0000003, so the area is far below 0.01
        // but still above zero.
        width *= 0.6;
        game.drag({{width, -10}, {width, 210}});
    }

    EXPECT_EQ(game.state().status(), LevelStatus::ACTIVE);
    EXPECT_EQ(game.outline().size(), 4);
    EXPECT_GT(game.state().getBehaviorByType<ILevelProgressBehavior>()->currentProgress(), 0);
    EXPECT_LT(game.area(), 0.01);
}
