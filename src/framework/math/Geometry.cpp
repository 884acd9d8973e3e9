/*
 * Answers small plane questions with pure functions that hold no state. The scalar variants pack
 * their numbers into points, and the rectangle ones overwrite the rectangle they are given. The
 * line functions sort out near-vertical lines by EPSILON before they divide. The angle functions
 * fold with fmod first, so angles many turns apart still work.
 */
#include "framework/math/Geometry.h"

#include "framework/math/MathUtility.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace framework::inline math {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

} // namespace

double Geometry::scalarDotProduct(double x1, double y1, double x2, double y2)
{
    return dotProduct({x1, y1}, {x2, y2});
}

double Geometry::scalarCrossProduct(double x1, double y1, double x2, double y2)
{
    return crossProduct({x1, y1}, {x2, y2});
}

double Geometry::scalarDistance(double dx, double dy)
{
    return Point{dx, dy}.length();
}

double Geometry::scalarDistanceSquared(double dx, double dy)
{
    return lengthSquared({dx, dy});
}

Point Geometry::nearestSegmentPoint(Point a, Point b, Point p)
{
    const Point direction = b - a;
    if (std::abs(direction.x) < EPSILON)
        return {a.x, p.y};
    if (std::abs(direction.y) < EPSILON)
        return {p.x, a.y};

    const double slope = direction.y / direction.x;
    // The perpendicular has slope -1/slope, and equating the two lines gives x. For a (0,0), b
    // (2,2) and p (2,0) that is 2 / 2 = 1, so the foot is (1,1).
    const double inverseSlope = 1 / slope;
    const double x = (-a.y + slope * a.x + p.y + p.x * inverseSlope) / (slope + inverseSlope);
    return {x, slope * x + a.y - slope * a.x};
}

double Geometry::distanceRatio(Point a, Point b, Point p)
{
    // Comes first because coinciding points would take the vertical branch and divide by zero.
    if (a == b)
        return p == a ? 0 : NOT_A_NUMBER;
    if (std::abs(a.x - b.x) < EPSILON)
        return (p.y - a.y) / (b.y - a.y);
    return (p.x - a.x) / (b.x - a.x);
}

bool Geometry::boxContains(Point a, Point b, Point p)
{
    return MathUtility::between(p.x, a.x, b.x) && MathUtility::between(p.y, a.y, b.y);
}

bool Geometry::rectanglesMeet(const Rectangle& first, const Rectangle& second)
{
    return first.left() <= second.right() && second.left() <= first.right() && first.top() <= second.bottom() &&
           second.top() <= first.bottom();
}

double Geometry::normalizeAngle(double angle)
{
    // fmod keeps the sign of the angle, so -1 stays -1 and needs a full circle added, giving about
    // 5.283.
    const double remainder = std::fmod(angle, FULL_CIRCLE_ANGLE);
    return remainder < 0 ? remainder + FULL_CIRCLE_ANGLE : remainder;
}

double Geometry::theta(double from, double to)
{
    // From 0.1 to 6.2 the turn is 6.1, more than half a circle, so the result is about -0.183.
    const double turn = std::fmod(to - from, FULL_CIRCLE_ANGLE);
    if (turn > std::numbers::pi)
        return turn - FULL_CIRCLE_ANGLE;
    return turn < -std::numbers::pi ? turn + FULL_CIRCLE_ANGLE : turn;
}

double Geometry::delta(double from, double to)
{
    const double turn = normalizeAngle(to - from);
    return turn > std::numbers::pi ? FULL_CIRCLE_ANGLE - turn : turn;
}

Point Geometry::untransformPoint(Point point, const Matrix& matrix)
{
    // Solved directly: going through the inverted matrix would round twice.
    const Point moved = point - Point{matrix.tx, matrix.ty};
    // Cramer's rule: with axes (2,0) and (0,4) and moved (4,8), the products 16 and 16 over 8 give
    // (2,2).
    const Point xAxis{matrix.a, matrix.b};
    const Point yAxis{matrix.c, matrix.d};
    return Point{crossProduct(moved, yAxis), crossProduct(xAxis, moved)} / crossProduct(xAxis, yAxis);
}

void Geometry::transformRectangle(Rectangle& rectangle, const Matrix& matrix)
{
    rectangle = matrix.map(rectangle);
}

void Geometry::unionRectangleWithPoint(Rectangle& rectangle, Point point)
{
    rectangle = rectangle.united(point);
}

void Geometry::unionRectangleWithRectangle(Rectangle& rectangle, const Rectangle& other)
{
    rectangle = rectangle.united(other);
}

} // namespace framework::inline math
