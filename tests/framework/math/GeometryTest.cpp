/*
 * Checks the plane geometry helpers: feet on lines, angles, matrices, rectangles and vectors.
 * Results that pass through roots, sines or divisions are compared with a tolerance, the others
 * exactly. Inputs without a direction, a size or an inverse are included, because each has its own
 * agreed result.
 */
#include "framework/math/Geometry.h"

#include "framework/math/Vector.h"
#include "support/Testing.h"

#include <numbers>

using namespace framework;
using std::numbers::pi;

TEST(Geometry, TheFootOnALineIsNotLimitedToTheSegment)
{
    // The ratio places the foot along a to b. For (1, 1) to (3, 2) and p (4, 5) it is (3 * 2 + 4 *
    // 1) / 5 = 2, one whole length past b. A segment of no length gives its own point and 0.
    const struct {
        Point a, b, p, foot;
        double ratio;
    } cases[] = {
        {{0, 0}, {4, 4}, {0, 4}, {2, 2}, 0.5},    {{1, 1}, {3, 2}, {4, 5}, {5, 3}, 2},
        {{0, 2}, {4, 2}, {-2, 9}, {-2, 2}, -0.5}, {{1, 0}, {1.0000005, 8}, {7, 2}, {1, 2}, 0.25},
        {{1, 1}, {1, 1}, {7, 1}, {1, 1}, 0},
    };
    for (const auto& [a, b, p, foot, ratio] : cases) {
        EXPECT_TRUE(isNear(Geometry::nearestSegmentPoint(a, b, p), foot));
        EXPECT_DOUBLE_EQ(Geometry::distanceRatio(a, b, foot), ratio);
    }
    EXPECT_TRUE(std::isnan(Geometry::distanceRatio({1, 1}, {1, 1}, {1, 2})));
}

TEST(Geometry, AnglesTakeTheShortWayRound)
{
    // Compared exactly, so a full turn has to be this constant; 2 * pi would differ in the last
    // digits.
    EXPECT_EQ(Geometry::normalizeAngle(-0.5), 6.28318530717 - 0.5);
    EXPECT_EQ(Geometry::theta(0, 3 * pi / 2), 3 * pi / 2 - 6.28318530717);
    EXPECT_NEAR(Geometry::theta(3 * pi / 2, 0), pi / 2, 1e-9);
    // Half a turn is the limit and keeps its positive sign.
    EXPECT_EQ(Geometry::theta(0, pi), pi);
    EXPECT_NEAR(Geometry::delta(0, 3 * pi / 2), pi / 2, 1e-9);
}

TEST(Geometry, UntransformingUndoesEveryInvertibleMatrix)
{
    const Point point{3, -7};
    for (const Matrix& matrix : {Matrix{2, 0.5, -1, 3, 10, 20}, Matrix{0, 1, -1, 0, 5, 6}, Matrix::rotation(pi / 2)})
        EXPECT_TRUE(isNear(Geometry::untransformPoint(Geometry::transformPoint(point, matrix), matrix), point));
    // The determinant is 1 * 4 - 2 * 2 = 0, so there is no inverse and the result is not finite.
    EXPECT_FALSE(std::isfinite(Geometry::untransformPoint(point, {1, 2, 2, 4, 0, 0}).x));
}

TEST(Geometry, RectanglesGrowAroundTheirCornersAndAroundRectanglesOfNoSize)
{
    const double diagonal = std::numbers::sqrt2;
    Rectangle square{0, 0, 1, 1};
    Geometry::transformRectangle(square, Matrix::rotation(pi / 4));
    // The corners turn to (0, 0), (0.71, 0.71), (0, 1.41) and (-0.71, 0.71), and the box has to
    // hold all four.
    EXPECT_TRUE(isNear(square, {-diagonal / 2, 0, diagonal, diagonal}));

    Rectangle grown{0, 0, 1, 1};
    // A rectangle of no size still counts as a point: x then runs from -3 to 1 and y from 0 to 5.
    Geometry::unionRectangleWithRectangle(grown, {-3, 5, 0, 0});
    EXPECT_EQ(grown, (Rectangle{-3, 0, 4, 5}));
}

TEST(Vector, ProjectsAndReflectsAboutAnAxis)
{
    EXPECT_EQ(Vector::perpendicular({1, 0}), (Point{0, 1}));
    EXPECT_EQ(Vector::component({3, 4}, {0, 0}), (Point{0, 4}));
    EXPECT_EQ(Vector::reflect({1, 1}, {1, 0}), (Point{1, -1}));
    // The axis gives a direction only; its length of more than 1 must not scale the result.
    EXPECT_TRUE(isNear(Vector::reflect({3, 0}, {2, 2}), {0, 3}));
}
