/*
 * Finds crossings by first deciding on which side of one segment's line the ends of the other lie,
 * and computing a position only once a crossing is certain. The polygon tests run that segment
 * test edge by edge and add Polygon::pointIsInside for shapes that contain one another without
 * touching edges. The circle functions work from squared distances and a quadratic instead.
 * Nothing is kept between calls.
 */
#include "framework/math/Intersections.h"

#include "framework/math/Geometry.h"
#include "framework/math/MathUtility.h"
#include "framework/math/Orientation.h"
#include "framework/math/Polygon.h"

#include <algorithm>

namespace framework::inline math {

namespace {

/// What two segments have in common along one axis.
struct SharedRange {
    // The higher of the two lower ends and the lower of the two upper ends: 0..4 and 3..9 share
    // 3..4, while 0..1 and 3..9 give low 3 above high 1, which is empty.
    SharedRange(double a1, double a2, double b1, double b2)
        : low(std::max(std::min(a1, a2), std::min(b1, b2))), high(std::min(std::max(a1, a2), std::max(b1, b2)))
    {
    }

    bool isEmpty() const { return low > high; }
    // Needs a range that is not empty, as std::clamp is undefined for low above high.
    double nearest(double value) const { return std::clamp(value, low, high); }

    double low;
    double high;
};

/// A segment of no length counts as vertical, so it is not parallel to a segment that runs any other way.
std::optional<Point> collinearCrossing(Point a1, Point a2, Point b1, Point b2)
{
    // The caller has already found the point on the other segment's line and within its box, so it
    // is the crossing itself. Two segments of no length both count as vertical and give nothing.
    if (a1 == a2 && b1.x != b2.x)
        return a1;
    if (b1 == b2 && a1.x != a2.x)
        return b1;
    return std::nullopt;
}

bool crossesAnEdge(Point s1, Point s2, std::span<const Point> polygon)
{
    for (std::size_t edge = 0; edge < polygon.size(); ++edge) {
        if (Intersections::segmentsIntersect(s1, s2, polygon[edge], Polygon::edgeEnd(polygon, edge)))
            return true;
    }
    return false;
}

} // namespace

std::optional<Point> Intersections::segmentsIntersection(Point a1, Point a2, Point b1, Point b2)
{
    const SharedRange xRange(a1.x, a2.x, b1.x, b2.x);
    const SharedRange yRange(a1.y, a2.y, b1.y, b2.y);
    // The side tests cannot replace this one: for a point segment at (10,10) and a segment from
    // (0,0) to (4,4) all four sides are 0, and only the ranges show that they are apart.
    if (xRange.isEmpty() || yRange.isEmpty())
        return std::nullopt;

    const double a1Side = orientation(b1, b2, a1);
    const double a2Side = orientation(b1, b2, a2);
    const double b1Side = orientation(a1, a2, b1);
    const double b2Side = orientation(a1, a2, b2);
    // Zero between the two sides means that the ends lie on opposite sides of the other line, or
    // that one lies on it. Both segments must pass, since one may straddle the other's line far
    // beyond its ends.
    if (!MathUtility::between(0, a1Side, a2Side) || !MathUtility::between(0, b1Side, b2Side))
        return std::nullopt;

    if (a1Side == 0 && a2Side == 0)
        return collinearCrossing(a1, a2, b1, b2);
    // The end point is returned as it stands, so two polygon edges that share a vertex report
    // equal points, which polygonSegmentIntersections relies on.
    if (a1Side == 0 || a2Side == 0)
        return a1Side == 0 ? a1 : a2;
    if (b1Side == 0 || b2Side == 0)
        return b1Side == 0 ? b1 : b2;

    // Dividing last keeps a crossing at whole coordinates whole.
    const Point crossing = a1 + (a2 - a1) * a1Side / (a1Side - a2Side);
    // Rounding may push the computed point just outside a box; this pulls it back.
    return Point{xRange.nearest(crossing.x), yRange.nearest(crossing.y)};
}

bool Intersections::segmentsIntersect(Point a1, Point a2, Point b1, Point b2)
{
    return segmentsIntersection(a1, a2, b1, b2).has_value();
}

std::optional<Point> Intersections::linesIntersection(Point a1, Point a2, Point b1, Point b2)
{
    // The line through two points that coincide is the vertical one.
    const auto directionOf = [](Point from, Point to) { return from == to ? Point{0, 1} : to - from; };
    const Point aDirection = directionOf(a1, a2);
    const Point bDirection = directionOf(b1, b2);
    const double divisor = Geometry::crossProduct(aDirection, bDirection);
    if (divisor == 0)
        return std::nullopt;
    // The quotient is how many times aDirection leads from a1 to the other line. For (0,0)-(1,0)
    // and (3,-1)-(3,1) it is 6 / 2 = 3, giving (3,0).
    return a1 + aDirection * Geometry::crossProduct(b1 - a1, bDirection) / divisor;
}

std::vector<Point> Intersections::polygonSegmentIntersections(Point s1, Point s2, std::span<const Point> polygon)
{
    std::vector<Point> crossings;
    bool lastEdgeAddedOne = false;
    for (std::size_t edge = 0; edge < polygon.size(); ++edge) {
        const auto crossing = segmentsIntersection(s1, s2, polygon[edge], Polygon::edgeEnd(polygon, edge));
        // Only the edge just before is compared, so a segment that passes through the same place
        // again later lists it again. The flag also guards back() against an empty list.
        lastEdgeAddedOne = crossing && !(lastEdgeAddedOne && *crossing == crossings.back());
        if (lastEdgeAddedOne)
            crossings.push_back(*crossing);
    }
    return crossings;
}

bool Intersections::polygonIntersectsSegment(Point s1, Point s2, std::span<const Point> polygon)
{
    // With no edge crossed the segment stays on one side of the outline, so testing one end is
    // enough.
    return crossesAnEdge(s1, s2, polygon) || Polygon::pointIsInside(s1, polygon);
}

bool Intersections::polygonsIntersect(std::span<const Point> polygon1, std::span<const Point> polygon2, Point offset1,
                                      Point offset2)
{
    if (polygon1.empty() || polygon2.empty())
        return false;

    // Moves polygon1 into the coordinates of polygon2, and its negative does the reverse. The
    // inside tests below find a polygon that lies wholly within the other, where no edges cross.
    const Point shift = offset1 - offset2;
    if (Polygon::pointIsInside(polygon1[0] + shift, polygon2) || Polygon::pointIsInside(polygon2[0] - shift, polygon1))
        return true;

    for (std::size_t edge = 0; edge < polygon1.size(); ++edge) {
        if (crossesAnEdge(polygon1[edge] + shift, Polygon::edgeEnd(polygon1, edge) + shift, polygon2))
            return true;
    }
    return false;
}

bool Intersections::circleIntersectsSegment(Point center, double radius, Point s1, Point s2)
{
    const auto covers = [&](Point point) { return Geometry::distanceSquared(center, point) <= radius * radius; };
    // edgeCandidate falls back to the start even when the end is nearer, so s2 needs a test of its
    // own.
    return covers(Polygon::edgeCandidate(center, s1, s2)) || covers(s1) || covers(s2);
}

std::vector<Point> Intersections::circleSegmentIntersections(Point center, double radius, Point s1, Point s2)
{
    const Point direction = s2 - s1;
    const Point fromCenter = s1 - center;
    // Solves for the fraction of the way from s1 at which the distance is the radius. For radius 5
    // round (0,0) and (-10,0)-(10,0) the terms 400, -400 and 75 give 0.25 and 0.75, so x is -5 and
    // 5. A segment of no length has no roots.
    const auto roots =
        MathUtility::solveQuadratic(Geometry::lengthSquared(direction), 2 * Geometry::dotProduct(direction, fromCenter),
                                    Geometry::lengthSquared(fromCenter) - radius * radius);
    if (!roots)
        return {};

    std::vector<Point> crossings;
    for (const double root : *roots) {
        if (MathUtility::between(root, 0, 1))
            crossings.push_back(s1 + direction * root);
    }
    return crossings;
}

} // namespace framework::inline math
