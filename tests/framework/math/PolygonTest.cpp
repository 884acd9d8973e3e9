/*
 * Checks area, bounds, nearest points and the inside test on small polygons. The expectations also
 * fix what is not obvious from geometry: which of several equally near points wins, what an edge
 * offers when the foot falls outside it, and which parts of the outline belong to the inside.
 */
#include "framework/math/Polygon.h"

#include "support/Testing.h"

using namespace framework;

namespace {

using Points = std::vector<Point>;

const Points SQUARE{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

} // namespace

TEST(Polygon, MeasuresAreaBoundsAndTheNearestVertex)
{
    EXPECT_EQ(Polygon::area(SQUARE), 100);
    // The sign tells the direction of travel, so reversing the points negates the area.
    EXPECT_EQ(Polygon::area(Points(SQUARE.rbegin(), SQUARE.rend())), -100);
    EXPECT_EQ(Polygon::bounds(Points{{3, -2}, {-1, 4}, {0, 7}}), (Rectangle{-1, -2, 4, 9}));
    // (10, 0) and (10, 10) are equally near and the first wins. The result points into the polygon
    // passed in, so that has to outlive it.
    EXPECT_EQ(Polygon::nearestVertex({12, 5}, SQUARE), &SQUARE[1]);

    EXPECT_EQ(Polygon::area({}), 0);
    EXPECT_FALSE(Polygon::bounds({}));
    EXPECT_FALSE(Polygon::nearestVertex({}, {}));
}

TEST(Polygon, AnEdgeOffersItsFootOrElseItsStart)
{
    const Points line{{0, 0}, {1, 0}};
    // An edge whose foot falls outside it offers its start, not its nearer end: on the line, (3,
    // 0) gets (0, 0) rather than (1, 0). From (-1, 5) the closing edge gives (0, 5); left open,
    // the best start is (0, 0). One point makes an edge only when closed.
    const struct {
        Points points;
        bool closed;
        Point p;
        std::optional<Point> nearest;
    } cases[] = {
        {SQUARE, true, {5, 5}, Point{5, 0}},
        {SQUARE, true, {12, 5}, Point{10, 5}},
        {SQUARE, true, {12, 12}, Point{10, 10}},
        {SQUARE, true, {-1, 5}, Point{0, 5}},
        {SQUARE, false, {-1, 5}, Point{0, 0}},
        {line, false, {0.5, 2}, Point{0.5, 0}},
        {line, false, {3, 0}, Point{0, 0}},
        {line, false, {-3, 0}, Point{0, 0}},
        {{{1, 2}}, true, {5, 5}, Point{1, 2}},
        {{{1, 2}}, false, {5, 5}, {}},
        {{}, false, {5, 5}, {}},
    };
    for (const auto& [points, closed, p, nearest] : cases)
        EXPECT_EQ(Polygon::nearestEdgePoint(p, points, closed), nearest) << p.x << ", " << p.y;
}

TEST(Polygon, TellsInsideFromOutsideOnEdgesAndInLineWithVertices)
{
    // The outline is not treated evenly: of the square's edges the one at y = 0 is inside and the
    // one at y = 10 is not, though its corners are. Points such as (5, -1) and (5, 2) share their
    // x with a vertex or an upright edge, which must not tip the result.
    const struct {
        const char* name;
        Points polygon, inside, outside;
    } cases[] = {
        {"square",
         SQUARE,
         {{5, 5}, {5, 0}, {0, 5}, {10, 5}, {0, 0}, {10, 0}, {10, 10}, {0, 10}},
         {{5, 10}, {5, -1}, {5, 11}, {0, -1}}},
        {"diamond", {{5, 0}, {10, 5}, {5, 10}, {0, 5}}, {{5, 5}, {5, 0}}, {{5, 10}, {0, 5}, {10, 5}, {5, -1}, {5, 11}}},
        {"triangle", {{0, 0}, {5, 8}, {0, 10}}, {{2, 6}}, {{5, 2}}},
        {"step", {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}}, {{5, 2}}, {{5, -1}, {7, 7}}},
        {"one point", {{1, 2}}, {{1, 2}}, {{1, 1}}},
        {"empty", {}, {}, {{0, 0}}},
    };
    for (const auto& [name, polygon, inside, outside] : cases) {
        for (const Point p : inside)
            EXPECT_TRUE(Polygon::pointIsInside(p, polygon)) << name << ": " << p.x << ", " << p.y;
        for (const Point p : outside)
            EXPECT_FALSE(Polygon::pointIsInside(p, polygon)) << name << ": " << p.x << ", " << p.y;
    }
}
