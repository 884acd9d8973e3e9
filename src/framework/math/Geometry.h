#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Matrix.h"

namespace framework::inline math {

/// Products, distances, angles (in radians) and transforms.
class Geometry {
public:
    /// A line whose ends differ by less than this in x counts as vertical, in y as horizontal.
    static constexpr double EPSILON = 0.000001;
    static constexpr double DEGREES_PER_RADIAN = 57.295779513;
    static constexpr double RADIANS_PER_DEGREE = 0.01745329251;
    static constexpr double FULL_CIRCLE_ANGLE = 6.28318530717;

    static constexpr double dotProduct(Point u, Point v) { return u.x * v.x + u.y * v.y; }
    static constexpr double crossProduct(Point u, Point v) { return u.x * v.y - u.y * v.x; }
    static constexpr double lengthSquared(Point v) { return dotProduct(v, v); }
    static constexpr double distanceSquared(Point p, Point q) { return lengthSquared(q - p); }
    static double distance(Point p, Point q) { return (q - p).length(); }

    static double scalarDotProduct(double x1, double y1, double x2, double y2);
    static double scalarCrossProduct(double x1, double y1, double x2, double y2);
    static double scalarDistance(double dx, double dy);
    static double scalarDistanceSquared(double dx, double dy);

    /// The foot of the perpendicular from p on the line through a and b. It may lie beyond either end.
    static Point nearestSegmentPoint(Point a, Point b, Point p);

    /// Where p lies along the line, 0 at a and 1 at b, judged by x alone (by y on a vertical line).
    /// When a and b coincide: 0 for that very point and NaN for any other.
    static double distanceRatio(Point a, Point b, Point p);

    /// Whether p lies in the box that has a and b for corners, edges included.
    static bool boxContains(Point a, Point b, Point p);

    /// Whether two rectangles overlap or touch.
    static bool rectanglesMeet(const Rectangle& first, const Rectangle& second);

    /// From 0 up to the full circle.
    static double normalizeAngle(double angle);

    /// The signed shortest turn.
    static double theta(double from, double to);

    /// The size of the shortest turn.
    static double delta(double from, double to);

    static void copyMatrix(const Matrix& source, Matrix& target) { target = source; }
    static bool isIdentityMatrix(const Matrix& matrix) { return matrix == Matrix{}; }
    static Point transformPoint(Point point, const Matrix& matrix) { return matrix.map(point); }

    /// Not finite for a matrix that flattens the plane.
    static Point untransformPoint(Point point, const Matrix& matrix);

    static void transformRectangle(Rectangle& rectangle, const Matrix& matrix);
    static void unionRectangleWithPoint(Rectangle& rectangle, Point point);
    static void unionRectangleWithRectangle(Rectangle& rectangle, const Rectangle& other);
};

} // namespace framework::inline math
