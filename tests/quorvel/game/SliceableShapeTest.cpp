/*
 * Cuts outlines, above all a square and a U, and checks what is left, what is removed and why a
 * slice is refused. A drag is also judged by the rules, which weigh balls and marked edges, and
 * game.answers records the verdict. Calls to slice or getSliceData hand two points straight to the
 * shape, which allows exact geometry that would be hard to swipe. Point IDs stay with their points
 * through a cut, while edges are numbered by their present place in the outline.
 */
#include "framework/gameEngine/models/ILevelSetupModel.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/util/SerializationUtility.h"
#include "quorvel/game/objectBehaviors/SliceableEdgesBehavior.h"
#include "quorvel/game/objectBehaviors/SliceableShapeBehavior.h"
#include "support/EventRecorder.h"
#include "support/quorvel/PlayedLevel.h"

#include <gmock/gmock.h>

using namespace quorvel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<int> unsliceableEdgesOf(const PlayedLevel& game)
{
    std::vector<int> edges;
    // Edge n runs from point n to the next, so a cut that adds or drops points shifts the numbers
    // of the edges after it.
    for (int edge = 0; edge < std::ssize(game.outline()); ++edge) {
        if (!game.shapeObject().getBehaviorByType<SliceableEdgesBehavior>(false)->getEdgeSliceable(edge))
            edges.push_back(edge);
    }
    return edges;
}

} // namespace

TEST(SliceableShape, SplitsByIDsAndKeepsTheLargerPiece)
{
    const struct {
        Point start, end;
        // A position is the edge's number plus the fraction along it: (50, 0) is 0.25 on the top
        // edge, and (0, 100) is 3.5 on the left edge, which runs upwards.
        double startPosition, endPosition;
        // The start becomes point 4 and the end point 5, and both pieces get both. Between equal
        // halves the direction decides: a downward slice keeps the left half, an upward one the
        // right. An end on a corner still adds its own point, so the last row keeps 0 and 5 in one
        // place.
        std::vector<int> kept, removed;
        // The first row cuts off a triangle of 150 * 100 / 2 = 7500 out of 40000, which leaves
        // 13/16.
        double share;
    } cases[] = {{{50, 0}, {200, 100}, 0.25, 1.5, {0, 4, 5, 2, 3}, {1, 5, 4}, 13.0 / 16},
                 {{200, 150}, {100, 0}, 1.75, 0.5, {0, 5, 4, 2, 3}, {1, 4, 5}, 13.0 / 16},
                 {{0, 100}, {100, 0}, 3.5, 0.5, {1, 2, 3, 4, 5}, {5, 4, 0}, 7.0 / 8},
                 {{100, 0}, {100, 200}, 0.5, 2.5, {0, 4, 5, 3}, {1, 2, 5, 4}, 0.5},
                 {{100, 200}, {100, 0}, 2.5, 0.5, {1, 2, 4, 5}, {5, 4, 3, 0}, 0.5},
                 {{100, 200}, {0, 0}, 2.5, 0, {0, 1, 2, 4, 5}, {5, 4, 3}, 0.75}};

    PlayedLevel game({squareLevel()});
    for (const auto& [start, end, startPosition, endPosition, kept, removed, share] : cases) {
        SCOPED_TRACE(testing::PrintToString(start));
        game.play("square");
        std::optional<ShapeSliceData> cut;
        const EventRecorder cuts(game.shapeObject(), ShapeSliceEvent::SHAPE_SLICED, [&](auto& event) {
            cut = event.sliceData;
            // Listeners hear of the cut while the shape is still whole.
            EXPECT_EQ(game.area(), 40000);
        });

        // Each end is carried on by a quarter of the slice so that the swipe begins and ends
        // outside: (50, 0) to (200, 100) is swiped from (12.5, -25) to (237.5, 125).
        game.drag({start - (end - start) / 4, end + (end - start) / 4});

        ASSERT_TRUE(cut);
        EXPECT_DOUBLE_EQ(cut->startSlicePosition, startPosition);
        EXPECT_DOUBLE_EQ(cut->endSlicePosition, endPosition);
        EXPECT_EQ(game.shape().pointIDs, kept);
        EXPECT_EQ(cut->removedPointIDs, removed);
        EXPECT_DOUBLE_EQ(game.area(), share * 40000);
    }
}

TEST(SliceableShape, RefusesWithoutChangingAnything)
{
    const struct {
        std::array<Point, 2> slice;
        SliceFailure failure;
    } cases[] = {{{{{200, 200}, {200, 100}}}, SliceFailure::NoArea},
                 {{{{200, 100}, {200, 200}}}, SliceFailure::NoArea},
                 {{{{0, 0}, {0, 100}}}, SliceFailure::NoArea},
                 {{{{10, 0}, {50, 0}}}, SliceFailure::NoArea},
                 {{{{10, 200}, {50, 200}}}, SliceFailure::OutsideShape},
                 {{{{60, 50}, {140, 50}}}, SliceFailure::OutsideShape},
                 {{{{0, 50}, {30, 50}}}, SliceFailure::OutsideShape},
                 // Past the inner corner, and through the notch.
                 {{{{0, 80}, {100, 180}}}, SliceFailure::OutsideShape},
                 {{{{0, 100}, {150, 200}}}, SliceFailure::OutsideShape},
                 {{{{10, 200}, {200, 100}}}, SliceFailure::OutsideShape}};

    PlayedLevel game({uLevel()});
    for (const auto& [slice, failure] : cases) {
        EXPECT_EQ(game.shape().slice(slice).sliceFailData, failure) << testing::PrintToString(slice);
        // The rows share one shape, so a refusal that changed the outline would spoil the rows
        // after it.
        ASSERT_EQ(game.outline(), uLevel().outline);
    }

    game.drag({{-10, 50}, {70, 50}});
    game.drag({{-10, 80}, {70, 80}});
    // The first cut adds points 8 and 9, and the second, lower on the same arm, removes them and
    // adds 10 and 11. IDs are not used again, and the refusals above used up none.
    EXPECT_THAT(game.shape().pointIDs, ElementsAre(2, 3, 4, 5, 6, 7, 10, 11));
}

TEST(SliceableShape, RefusesASliceAcrossTheVeryTipOfANotch)
{
    const PlayedLevel game(
        {{.id = "notch", .outline = {{0, 0}, {95, 0}, {100, 100}, {105, 0}, {200, 0}, {200, 200}, {0, 200}}}});
    // This lies on the notch's right side, which runs 5 across in 100 down, so 2e-6 above the tip
    // is 1e-7 across. A slice to the left from here must cross the open notch, while one to the
    // right stays in the shape.
    const Point besideTheTip{100 + 1e-7, 100 - 2e-6};

    EXPECT_EQ(game.shape().slice(std::array{besideTheTip, Point{0, 50}}).sliceFailData, SliceFailure::OutsideShape);
    EXPECT_TRUE(game.shape().slice(std::array{besideTheTip, Point{200, 50}}).success());
}

TEST(SliceableShape, CutsAWedgeWhoseLineMeetsItsEdgeAtASlant)
{
    // What earlier cuts left of "X", and where a swipe nearly along the edge from (35.5, 220.6) to (93.6, 162.5)
    // crosses it. So steep a crossing, worked out again for the cut, comes out a little away from its end.
    const PlayedLevel game({{.id = "remnant",
                             .outline = {{139.49241777165284, 241.5},
                                         {35.5, 241.5},
                                         {35.5, 220.59999999999999},
                                         {93.600000000000009, 162.5},
                                         {0.00040862599803404009, 68.899591374001972},
                                         {54.607352941176487, 14.292647058823519},
                                         {230.8833333333335, 161.98333333333349},
                                         {231.4, 162.5},
                                         {231.4, 162.5},
                                         {231.62727272727273, 162.72727272727272},
                                         {246.59240246406571, 189.45071868583162}}}});
    // The start is 0.0026 below the corner at (35.5, 220.6) and the end lies on the slanted edge,
    // where x + y = 256.1. The wedge is about 50 wide with an area of only 0.066, yet it must
    // count as a cut.
    const std::array wedge{Point{35.5, 220.60264176163827}, Point{85.35220725567774, 170.74779274432223}};

    EXPECT_TRUE(game.shape().slice(wedge).success());
}

TEST(SliceableShape, TakesAPointThatRoundingHasMovedOffTheFirstVertexForThatVertex)
{
    const PlayedLevel game({squareLevel()});
    // The start could also be read as the far end of edge 3, at a position just under 4. It must
    // come out as 0, with the new point exactly on the corner.
    const std::array<Point, 2> slice{{{-1e-9, 1e-9}, {200, 100}}};

    const ShapeSliceData data = dynamic_cast<SliceableShapeBehavior&>(game.shape()).getSliceData(slice);

    EXPECT_EQ(data.startSlicePosition, 0);
    EXPECT_EQ(data.newPoints[1], Point{});
    EXPECT_THAT(data.newPointIDs, ElementsAre(0, 4, 5, 2, 3));
}

TEST(SliceableShape, DoesNotShowTheRulesASliceInAPieceThatHasJustBeenCutAway)
{
    PlayedLevel game({uLevel()});
    const EventRecorder judged(game.shapeObject(), ShapeSlicingEvent::SHAPE_SLICING);

    // The swipe crosses the base, then the notch, then the right arm from (140, 115) to (187.92,
    // 0). The first cut keeps the larger left part, so that arm is gone before the second crossing
    // could count.
    game.drag({{95, 223}, {195, -17}});
    const std::array cutAway{Point{140, 115}, Point{187.92, 0}};

    EXPECT_THAT(game.answers, ElementsAre("cut 104.58,200 129.58,140"));
    EXPECT_EQ(game.shape().slice(cutAway).sliceFailData, SliceFailure::OutsideShape);
    // The one event belongs to the first cut: a slice outside the shape is refused before the
    // rules are asked.
    EXPECT_EQ(judged.count(), 1);
}

TEST(SliceRules, JudgeASliceAcrossTheSquare)
{
    // The swipe at y = 50 leaves 10000 above and 30000 below, and the piece with the ball is kept
    // even when it is the smaller. Balls have a radius of 10, so one at y = 60 just touches the
    // line and one at 59 is hit. A blocked edge comes before both a hit ball and balls on either
    // side.
    const struct {
        std::vector<BallDesign> balls;
        std::vector<int> unsliceableEdges;
        std::string_view answer;
        double area;
        LevelStatus status = LevelStatus::ACTIVE;
    } cases[] = {{{ballAt({100, 150})}, {0, 2}, "cut", 30000},
                 {{ballAt({100, 20})}, {}, "cut", 10000},
                 {{ballAt({100, 60})}, {}, "cut", 30000},
                 {{ballAt({100, 20}), ballAt({100, 150})}, {}, "Invalid", 40000},
                 {{ballAt({100, 59})}, {}, "Broken", 40000, LevelStatus::LOST},
                 {{ballAt({100, 59})}, {3}, "Blocked", 40000},
                 {{ballAt({100, 20}), ballAt({100, 150})}, {1}, "Blocked", 40000}};

    std::vector<LevelDesign> levels;
    for (const auto& row : cases) {
        levels.push_back(squareLevel(row.balls, row.unsliceableEdges));
        // Levels are played by ID, so each row needs one of its own.
        levels.back().id = std::to_string(levels.size());
    }
    PlayedLevel game(levels);
    for (std::size_t index = 0; index < levels.size(); ++index) {
        SCOPED_TRACE(levels[index].id);
        game.play(levels[index].id);

        game.drag({{-10, 50}, {210, 50}});

        EXPECT_THAT(game.answers, ElementsAre(std::string(cases[index].answer).append(" 0,50 200,50")));
        EXPECT_EQ(game.area(), cases[index].area);
        EXPECT_EQ(game.state().status(), cases[index].status);
    }
}

TEST(SliceRules, FollowTheBallsThatComeAndGo)
{
    PlayedLevel game({squareLevel({ballAt({100, 20}), ballAt({100, 150})})});
    GameSceneGraph& scene = *game.state().sceneGraph;

    // Both balls have this name, and the one at (100, 20) goes. The cut then keeps the lower piece
    // with the other ball.
    scene.removeObject(*scene.getObject("ball"), true);
    game.drag({{-10, 50}, {210, 50}});
    // The new ball at y = 70 and the old one at 150 lie on either side of the next swipe at 100,
    // which is refused only if the newcomer counts.
    scene.createObject(*ModelFactory::getModel<ILevelSetupModel>()->getObject("ball"),
                       Record{{"position", SerializationUtility::serializePoint(game.toStage({100, 70}))},
                              {"scale", point(0.2, 0.2)}});
    game.drag({{-10, 100}, {210, 100}});

    EXPECT_THAT(game.answers, ElementsAre("cut 0,50 200,50", "Invalid 0,100 200,100"));
}

TEST(SliceRules, NameTheEndThatIsBlockedAndCarryTheMarksThroughASlice)
{
    PlayedLevel game({squareLevel({}, {3}), uLevel()});
    const EventRecorder failures(*game.state().sceneGraph->getObject("sliceLine"), SliceFailedEvent::SLICE_FAILED);

    game.drag({{-10, 50}, {210, 50}});
    game.drag({{210, 60}, {-10, 60}});
    game.drag({{20, -20}, {230, 120}});

    ASSERT_EQ(failures.count(), 2);
    // The failure names the end on the marked left edge, be it the swipe's start, as here, or its
    // end, as in the next.
    EXPECT_EQ(failures.events[0].sliceFailure, SliceFailure::Blocked({0, 50}));
    EXPECT_EQ(failures.events[1].sliceFailure, SliceFailure::Blocked({0, 60}));
    // The cut from (50, 0) to (200, 100) puts two points in place of one corner, so the left edge
    // goes from number 3 to 4 and takes its mark along.
    EXPECT_THAT(unsliceableEdgesOf(game), ElementsAre(4));

    game.play("horseshoe");
    EXPECT_THAT(unsliceableEdgesOf(game), IsEmpty());
}

TEST(SliceRules, CanMakeEveryCutUnsliceable)
{
    PlayedLevel game({squareLevel()});
    game.shapeObject().activateBehavior("sliceableEdges", Record{{"newEdgesSliceable", false}});

    game.drag({{210, 50}, {-10, 50}});
    game.drag({{50, 20}, {50, 210}});

    // The first cut keeps the part below y = 50 and marks its new top edge, so the second swipe is
    // blocked where it enters, at (50, 50).
    EXPECT_THAT(game.answers, ElementsAre("cut 200,50 0,50", "Blocked 50,50 50,200"));
    EXPECT_EQ(unsliceableEdgesOf(game).size(), 1);
}
