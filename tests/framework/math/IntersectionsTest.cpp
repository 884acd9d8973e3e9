/*
 * Checks crossings of segments, lines, polygons and circles. Hand-picked cases fix the rules:
 * touching ends count as a crossing, running along each other does not. A random test then
 * compares segmentsIntersection with a second decision made in whole numbers, on segments that are
 * almost degenerate. For that, AwkwardSegments supplies the input, crossExactly says whether there
 * is a crossing, and liesOn checks where it was put.
 */
#include "framework/math/Intersections.h"

#include "framework/math/Geometry.h"
#include "support/Testing.h"

#include <random>

using namespace framework;

namespace {

using Points = std::vector<Point>;

const Points SQUARE{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

/// In whole numbers, which is exact for coordinates from 1 to 512.
int exactSide(Point a, Point b, Point p)
{
    // From 1 up, neighbouring doubles are at least 2^-52 apart, so scaling by 2^52 leaves whole
    // numbers. Below 512 they stay under 2^61 and each product under 2^122, which fits into 128
    // bits with room for the subtraction.
    __extension__ using Wide = __int128;
    const auto whole = [](double coordinate) { return static_cast<Wide>(std::ldexp(coordinate, 52)); };
    const Wide cross =
        (whole(b.x) - whole(a.x)) * (whole(p.y) - whole(a.y)) - (whole(b.y) - whole(a.y)) * (whole(p.x) - whole(a.x));
    return static_cast<int>(cross > 0) - static_cast<int>(cross < 0);
}

// Each segment must have its ends on different sides of the other's line. Being on the line is a
// side of its own (0), so 0 against 1 is a touch and counts, while collinear segments give 0
// against 0 and do not.
bool crossExactly(Point a1, Point a2, Point b1, Point b2)
{
    return exactSide(a1, a2, b1) != exactSide(a1, a2, b2) && exactSide(b1, b2, a1) != exactSide(b1, b2, a2);
}

bool liesOn(Point start, Point end, Point p)
{
    // The cross product divided by the length is the distance from the line. Rounding may move a
    // crossing off the line by a hair, but not out of the segment's box, which is tested without
    // tolerance.
    const double offLine = Geometry::crossProduct(end - start, p - start) / Geometry::distance(start, end);
    return Geometry::boxContains(start, end, p) && std::abs(offLine) < 1e-10;
}

/// Segments that touch, run side by side or follow an axis, but for a few units in the last place.
class AwkwardSegments {
public:
    std::array<Point, 4> next()
    {
        const Point a1 = anywhere();
        const Point other = anywhere();
        // One choice in three each: any direction, vertical, horizontal. The nudge then tilts some
        // of the upright and level ones by the smallest possible amount.
        const Point a2 = nudged(std::array{other, Point{a1.x, other.y}, Point{other.x, a1.y}}[_random() % 3]);
        // Half of these points lie somewhere along the first segment and a quarter at each of its
        // ends, all moved by at most one unit in the last place.
        const auto near = [&] {
            const Point along = a1 + (a2 - a1) * std::uniform_real_distribution(0.0, 1.0)(_random);
            return nudged(std::array{along, along, a1, a2}[_random() % 4]);
        };
        // A braced list is evaluated from left to right, so the random draws keep their order.
        // Both points are near the first segment in a third of the rounds, which yields the almost
        // collinear pairs.
        return {a1, a2, _random() % 3 ? near() : anywhere(), _random() % 2 ? near() : anywhere()};
    }

private:
    Point anywhere() { return {_coordinate(_random), _coordinate(_random)}; }
    Point nudged(Point point) { return {nudged(point.x), nudged(point.y)}; }
    // The step is -1, 0 or 1 and serves only as a direction: nextafter moves to the neighbouring
    // double, or stays put for 0.
    double nudged(double value) { return std::nextafter(value, value + static_cast<int>(_random() % 3) - 1); }

    // The fixed seed repeats the same segments on each run, so a reported round can be found
    // again.
    std::mt19937 _random{1};
    // Leaves a margin inside the range from 1 to 512 that exactSide needs, so nudging cannot leave
    // it.
    std::uniform_real_distribution<> _coordinate{2, 500};
};

} // namespace

TEST(Intersections, SegmentsCrossAtEndPointsButNeverAlongEachOther)
{
    const struct {
        const char* name;
        Point a1, a2, b1, b2;
        std::optional<Point> crossing;
    } cases[] = {
        {"diagonals", {0, 0}, {10, 10}, {0, 10}, {10, 0}, Point{5, 5}},
        {"a third of the way", {0, 0}, {147, 294}, {49, 0}, {49, 300}, Point{49, 98}},
        {"shared end", {0.1, 0.7}, {3.3, 1.1}, {3.3, 1.1}, {9, -4}, Point{3.3, 1.1}},
        {"boxes touch at a corner", {0, 0}, {1, 1}, {1, 1}, {3, 2}, Point{1, 1}},
        {"end on the other", {0, 0}, {10, 0}, {0.3, 0}, {7, 5}, Point{0.3, 0}},
        {"no length, on the other", {2, 1}, {2, 1}, {0, 0}, {4, 2}, Point{2, 1}},
        {"no length, beside the other", {2, 2}, {2, 2}, {0, 0}, {4, 2}, {}},
        {"stops short", {0, 0}, {4, 4}, {0, 10}, {10, 0}, {}},
        {"parallel", {0, 0}, {10, 10}, {1, 0}, {11, 10}, {}},
        {"collinear", {0, 0}, {10, 10}, {5, 5}, {15, 15}, {}},
        {"both vertical", {1, 0}, {1, 10}, {1, 5}, {1, 15}, {}},
        {"not a number", {0, 0}, {NAN, 10}, {0, 10}, {10, 0}, {}},
        {"past a steep edge", {100, 40}, {130, 85}, {110.00000000000001, 190}, {110, 80}, {}},
    };
    for (const auto& [name, a1, a2, b1, b2, crossing] : cases) {
        EXPECT_EQ(Intersections::segmentsIntersection(a1, a2, b1, b2), crossing) << name;
        // Swapping the segments and their directions must give the same point to the last bit,
        // even where the ratio is a rounded third.
        EXPECT_EQ(Intersections::segmentsIntersection(b2, b1, a2, a1), crossing) << name;
    }
}

TEST(Intersections, FindsTheCrossingOfAnEdgeThatIsVerticalButForRounding)
{
    const auto crossing =
        Intersections::segmentsIntersection({100, 90}, {130, 170}, {110.00000000000001, 190}, {110, 80});
    // At x = 110 a third of the rise from 90 to 170 is done. A missing crossing becomes the origin
    // and fails here.
    EXPECT_TRUE(isNear(crossing.value_or(Point{}), {110, 90 + 80.0 / 3}));
}

TEST(Intersections, DecidesNearlyDegenerateCrossingsExactlyAndPutsThemOnBothSegments)
{
    AwkwardSegments segments;
    int crossings = 0;
    for (int round = 0; round < 50'000; ++round) {
        const auto [a1, a2, b1, b2] = segments.next();
        // crossExactly sees no sides for a segment of no length and would deny a crossing that the
        // table above expects, so such pairs are left out.
        if (b1 == b2)
            continue;
        const auto crossing = Intersections::segmentsIntersection(a1, a2, b1, b2);
        ASSERT_EQ(crossing.has_value(), crossExactly(a1, a2, b1, b2)) << round;
        if (!crossing)
            continue;
        ++crossings;
        ASSERT_TRUE(liesOn(a1, a2, *crossing) && liesOn(b1, b2, *crossing)) << round;
        // If b1 lies exactly on the first line, the crossing must be b1 itself and not a rounded
        // neighbour.
        ASSERT_TRUE(exactSide(a1, a2, b1) != 0 || *crossing == b1) << round;
    }
    // Guards against a test that passes because hardly any segments met.
    EXPECT_GT(crossings, 10'000);
}

TEST(Intersections, LinesCrossBeyondTheirPointsUnlessParallel)
{
    EXPECT_EQ(Intersections::linesIntersection({0, 0}, {1, 1}, {7, 0}, {7, 1}), (Point{7, 7}));
    EXPECT_EQ(Intersections::linesIntersection({0, 0}, {1, 1}, {0, 10}, {1, 9}), (Point{5, 5}));
    EXPECT_FALSE(Intersections::linesIntersection({0, 0}, {1, 1}, {3, 0}, {5, 2}));
    EXPECT_FALSE(Intersections::linesIntersection({0, 0}, {0, 1}, {3, 0}, {3, 2}));
}

TEST(Intersections, ListsACrossedVertexOnceUnlessItIsTheFirst)
{
    // The points come in the order of the polygon's edges, not along the segment: the right edge
    // precedes the left one.
    EXPECT_EQ(Intersections::polygonSegmentIntersections({-5, 5}, {15, 5}, SQUARE), (Points{{10, 5}, {0, 5}}));
    // Both corners lie on two edges. (10, 10) is found on neighbouring edges and listed once; (0,
    // 0) is found on the first and on the closing edge, so it comes twice.
    EXPECT_EQ(Intersections::polygonSegmentIntersections({-1, -1}, {11, 11}, SQUARE),
              (Points{{0, 0}, {10, 10}, {0, 0}}));
}

TEST(Intersections, APolygonMeetsWhatCrossesItAndWhatLiesInside)
{
    EXPECT_TRUE(Intersections::polygonIntersectsSegment({2, 2}, {3, 3}, SQUARE));
    EXPECT_TRUE(Intersections::polygonIntersectsSegment({-2, 2}, {3, 3}, SQUARE));
    EXPECT_FALSE(Intersections::polygonIntersectsSegment({-2, 2}, {-3, 3}, SQUARE));

    const Points small{{4, 4}, {6, 4}, {5, 6}};
    const Points bar{{-5, 4}, {15, 4}, {15, 6}, {-5, 6}};
    EXPECT_TRUE(Intersections::polygonsIntersect(small, SQUARE));
    // Without the shifts the triangle is inside as well; 50 and 51 move it by just 1 against the
    // square.
    EXPECT_TRUE(Intersections::polygonsIntersect(SQUARE, small, {50, 0}, {51, 0}));
    // No corner of either shape lies in the other, so the crossing edges have to be noticed.
    EXPECT_TRUE(Intersections::polygonsIntersect(bar, SQUARE));
    // Shifted 8 apart, the bar clears the square.
    EXPECT_FALSE(Intersections::polygonsIntersect(bar, SQUARE, {0, 4}, {0, -4}));
    EXPECT_FALSE(Intersections::polygonsIntersect({}, SQUARE));
}

TEST(Intersections, SegmentsAgainstACircle)
{
    // The circle counts as filled, so a segment within it meets it without any crossing. A tangent
    // lists its point twice.
    const struct {
        Point s1, s2;
        bool meets;
        Points crossings;
    } cases[] = {
        {{-8, 0}, {8, 0}, true, {{-4, 0}, {4, 0}}},
        {{0, 0}, {0, 8}, true, {{0, 4}}},
        {{-8, 4}, {8, 4}, true, {{0, 4}, {0, 4}}},
        {{10, 0}, {2, 0}, true, {{4, 0}}},
        {{1, 1}, {1, 1}, true, {}},
        {{5, 0}, {9, 0}, false, {}},
    };
    for (const auto& [s1, s2, meets, crossings] : cases) {
        EXPECT_EQ(Intersections::circleIntersectsSegment({}, 4, s1, s2), meets);
        EXPECT_EQ(Intersections::circleSegmentIntersections({}, 4, s1, s2), crossings);
    }
}
