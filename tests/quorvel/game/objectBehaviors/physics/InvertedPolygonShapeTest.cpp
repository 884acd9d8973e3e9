/*
 * Checks how an inverted outline finds its edges near a rectangle and how a ball is tested against
 * that outline. The shape sorts its edges into the cells of a grid, which must follow each change
 * of its points and may list too many edges but not too few. The contact checkers are then tried
 * directly, without a world: the overlap test for a ball that is already too far out, and the
 * swept test for one on its way there.
 */
#include "quorvel/game/objectBehaviors/physics/InvertedPolygonShape.h"

#include "framework/math/Intersections.h"
#include "framework/math/Polygon.h"
#include "quorvel/game/objectBehaviors/physics/ContactCheckers.h"
#include "support/framework/Physics.h"

#include <algorithm>
#include <numbers>
#include <random>

using namespace quorvel;

namespace {

using Points = std::vector<Point>;
using Edges = std::vector<int>;

const Points SQUARE{{0, 0}, {300, 0}, {300, 300}, {0, 300}};

Edges edgesIn(const InvertedPolygonShape& shape, const Rectangle& bounds)
{
    Edges edges;
    // The list is written over the front of the vector, which does not shrink, so only an empty
    // one gives exactly the edges found.
    shape.getSegmentsInBounds(bounds, edges);
    return edges;
}

/// A jagged star. On a lattice, many of its edges run along the grid's lines and through the corners of its cells.
Points randomOutline(std::mt19937& random, double lattice, double scale)
{
    const int count = 5 + static_cast<int>(random() % 20);
    Points points;
    for (int index = 0; index < count; ++index) {
        const double angle = 2 * std::numbers::pi * index / count;
        // Dividing by the lattice makes the rounding fall on whole steps: at 50 a point is at most
        // 6 steps out, and its coordinates are multiples of 50.
        const double reach = std::uniform_real_distribution(50.0, 300.0)(random) / lattice;
        points.push_back(Point{std::round(std::cos(angle) * reach), std::round(std::sin(angle) * reach)} * lattice *
                         scale);
    }
    return points;
}

} // namespace

TEST(InvertedPolygonShape, ListsTheEdgesOfTheCellsUnderARectangleInTheOrderMet)
{
    const auto square = polygon<InvertedPolygonShape>(SQUARE);
    // Edges 0 to 3 are the top, right, bottom and left. A rectangle beyond the grid is taken to
    // the nearest cells, so the one at x = -500 finds the left edge. The huge one shows the order,
    // row by row: the first cell gives 0 and 3, the end of the top row gives 1 and the bottom row
    // 2.
    const std::pair<Rectangle, Edges> cases[] = {
        {{60, 10, 180, 10}, {0}}, {{300, 60, 0, 180}, {1}},   {{60, 300, 10, 0}, {2}},
        {{50, 50, 199, 199}, {}}, {{-500, 100, 10, 10}, {3}}, {{-1e300, -1e300, 1e301, 1e301}, {0, 3, 1, 2}},
    };
    for (const auto& [bounds, edges] : cases)
        EXPECT_EQ(edgesIn(*square, bounds), edges) << testing::PrintToString(bounds);

    Edges reused{7, 3, 9};
    EXPECT_EQ(square->getSegmentsInBounds({0, 0, 1, 1}, reused), 2);
    // Two entries are written and the old 9 stays, so a caller must go by the returned count and
    // not by the vector's size.
    EXPECT_EQ(reused, (Edges{0, 3, 9}));
}

TEST(InvertedPolygonShape, ListsADiagonalInEveryCellThatItCrossesFromCornerToCorner)
{
    const auto diagonal = polygon<InvertedPolygonShape>({{0, 0}, {150, 150}, {0, 150}});
    EXPECT_EQ(edgesIn(*diagonal, {10, 10, 1, 1}), (Edges{0, 2}));
    // This spot is inside the diagonal's bounding box but away from its line, so an edge is
    // entered only in cells that it crosses.
    EXPECT_EQ(edgesIn(*diagonal, {110, 10, 1, 1}), Edges{});
}

TEST(InvertedPolygonShape, ItsBoxAndGridFollowEveryChangeOfItsPoints)
{
    const auto shape = polygon<InvertedPolygonShape>({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    // The box reaches 100 beyond the points on each side, and scaling the shape does not scale
    // this margin: 400 by 300 gives 500 and 400 as the far edges.
    EXPECT_EQ(shape->getBoundingBox(), Rectangle::fromEdges(-100, -100, 300, 200));
    shape->scale(2, 3);
    EXPECT_EQ(shape->getBoundingBox(), Rectangle::fromEdges(-100, -100, 500, 400));
    EXPECT_EQ(edgesIn(*shape, {390, 100, 1, 1}), Edges{1});

    // Neither outline encloses an area, and both must give an empty list rather than edges left
    // from before.
    for (const Points& flat : {Points{{0, 5}, {90, 5}}, Points{}}) {
        shape->setPoints(flat);
        EXPECT_EQ(edgesIn(*shape, {0, 0, 100, 100}), Edges{});
    }
    EXPECT_FALSE(shape->getBoundingBox());
}

TEST(InvertedPolygonShape, NeverMissesAnEdgeThatMeetsTheRectangle)
{
    std::mt19937 random(1);
    std::uniform_real_distribution fraction(0.0, 1.0);
    for (int round = 0; round < 240; ++round) {
        // Three lattices and two scales make six mixtures of 40 rounds each. The factor 1 + 1e-15
        // moves points off the grid's lines by no more than a rounding error.
        const Points points =
            randomOutline(random, std::array{50.0, 25.0, 0.001}[round % 3], round % 2 ? 1 : 1 + 1e-15);
        const auto shape = polygon<InvertedPolygonShape>(points);
        for (std::size_t probed = 0; probed < points.size(); ++probed) {
            // The box is centred on an edge, at its start, its middle or a random place, and
            // reaches between 1e-11 and 60 to each side.
            const double along = std::array{0.0, 0.5, fraction(random)}[random() % 3];
            const Point center = points[probed] + (Polygon::edgeEnd(points, probed) - points[probed]) * along;
            const Rectangle box = Rectangle::at(center).grown(std::array{1e-11, 1.0, 25.0, 60.0}[random() % 4]);
            const Points corners{
                box.topLeft(), {box.right(), box.top()}, {box.right(), box.bottom()}, {box.left(), box.bottom()}};

            const Edges listed = edgesIn(*shape, box);
            for (int edge = 0; edge < std::ssize(points); ++edge) {
                const bool meets =
                    Intersections::polygonIntersectsSegment(points[edge], Polygon::edgeEnd(points, edge), corners);
                // The check is one-sided: edges that miss the box may be listed, but one that
                // meets it must be there exactly once.
                ASSERT_TRUE(!meets || std::ranges::count(listed, edge) == 1) << "round " << round << ", edge " << edge;
            }
        }
    }
}

TEST(ContactCheckers, TheOverlapNormalBringsABallBackInside)
{
    // A ball centred on an edge has no direction of its own, so the normal must come from the
    // edge, whose outer side depends on which way round the outline runs.
    const Points anticlockwise(SQUARE.rbegin(), SQUARE.rend());
    const Points repeatedCorner{{0, 0}, {0, 0}, {300, 0}, {300, 300}, {0, 300}};
    const Points notched{{0, 0}, {300, 0}, {300, 150}, {150, 150}, {150, 300}, {0, 300}};
    const struct {
        const char* name;
        Points outline;
        Point center;
        // The normal is as long as the overlap, and taking it from the position brings the ball
        // back: at y = 30 it is 50 - 30 = 20. Outside, the distance is added, 10 + 50 = 60. From
        // (132, 126) the inner corner is (18, 24) away, a length of 30, which shortened to 20
        // gives (12, 16).
        std::optional<Point> normal;
    } cases[] = {
        {"overlapping", SQUARE, {150, 30}, Point{0, -20}},
        {"touching", SQUARE, {150, 50}, {}},
        {"touching when rounded", SQUARE, {150, 49.9999996}, {}},
        {"a millionth in", SQUARE, {150, 49.999999}, Point{0, -0.000001}},
        {"in the middle", SQUARE, {150, 150}, {}},
        {"equally near two edges", SQUARE, {30, 30}, Point{0, -20}},
        {"against an inner corner", notched, {132, 126}, Point{12, 16}},
        {"outside", SQUARE, {150, -10}, Point{0, -60}},
        {"too far out for millionths", SQUARE, {5300, 150}, Point{5050, 0}},
        {"on the top edge", SQUARE, {150, 0}, Point{0, -50}},
        {"on the bottom edge", SQUARE, {150, 300}, Point{0, 50}},
        {"on an edge when rounded", SQUARE, {300.0000004, 150}, Point{50, 0}},
        {"on an anticlockwise edge", anticlockwise, {150, 0}, Point{0, -50}},
        {"on an edge of no length", repeatedCorner, {0, 0}, Point{0, -50}},
        {"nowhere", SQUARE, {NAN, 0}, {}},
        {"no outline", {}, {0, 0}, {}},
    };
    const auto ball = circle(50);
    // With the outline away from zero, a checker that ignored its position would fail.
    const Point origin{16, 32};
    const ContactChecker checker = &ContactCheckers::checkOverlapCircleInvertedPolygonContact;
    for (const auto& [name, outline, center, normal] : cases) {
        const auto shape = polygon<InvertedPolygonShape>(outline);
        const ContactShape ballSide{ball.get(), {}, origin + center};
        const ContactShape outlineSide{shape.get(), {}, origin};
        EXPECT_TRUE(finds(checker, {ballSide, outlineSide}, {normal})) << name;
        // Swapping the two sides must not turn the normal round: it is given as the ball sees it
        // either way.
        EXPECT_TRUE(finds(checker, {outlineSide, ballSide}, {normal})) << name;
    }
}

TEST(ContactCheckers, TheSweptTestTakesEveryOutlineAsClosed)
{
    const auto ball = circle(50);
    const auto open = polygon<InvertedPolygonShape>(SQUARE, false);
    const ContactChecker checker = &ContactCheckers::checkPreciseCircleInvertedPolygonContact;
    // The ball goes from x = 100 to 0 and touches the left edge when its centre is at 50, halfway,
    // hence 0.5. That edge is the one that closes the open outline, and the normal has its length,
    // 300.
    EXPECT_TRUE(finds(checker, {{ball.get(), {100, 150}, {0, 150}}, {open.get()}}, {Point{-300, 0}, 0.5}));
    // Stopping at x = 60 leaves the ball 10 short of the edge.
    EXPECT_TRUE(finds(checker, {{ball.get(), {100, 150}, {60, 150}}, {open.get()}}, {}));
}

TEST(ContactCheckers, OfEquallyNearEdgesTheOneListedFirstGivesThePoint)
{
    // The three edges are each 150 away, so their order in the list decides and not their numbers:
    // edge 2 gives (150, 300).
    EXPECT_EQ(ContactCheckers::nearestSegmentPoint({150, 150}, SQUARE, Edges{2, 0, 1}), (Point{150, 300}));
    EXPECT_EQ(ContactCheckers::nearestSegmentPoint({310, 0}, SQUARE, Edges{0}), (Point{0, 0}));
}
