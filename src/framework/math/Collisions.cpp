/*
 * Finds when a moving circle meets a point, another circle or a segment, as a fraction of the step
 * from start to end. A time lies above 0 and goes up to 1; anything else is NO_IMPACT. Where two
 * times are possible, std::fmin() picks the earlier.
 */
#include "framework/math/Collisions.h"

#include "framework/math/Intersections.h"
#include "framework/math/Vector.h"

#include <cmath>

namespace framework::inline math {

namespace {

double withinStep(double time)
{
    return time > 0 && time <= 1 ? time : Collisions::NO_IMPACT;
}

double crossingTime(Point start, Point end, Point s0, Point s1)
{
    const std::optional<Point> crossing = Intersections::segmentsIntersection(start, end, s0, s1);
    return crossing ? withinStep(Geometry::distanceRatio(start, end, *crossing)) : Collisions::NO_IMPACT;
}

} // namespace

double Collisions::circlePointCollisionTime(double radius, Point start, Point end, Point point)
{
    if (start == end)
        return NO_IMPACT;
    const double clearance = Geometry::distanceSquared(point, start) - radius * radius;
    // A circle that touches or covers the point at the start has no impact.
    if (clearance <= 0)
        return NO_IMPACT;

    // Not MathUtility::solveQuadratic(), which multiplies by 1 / 2a and so rounds the times differently.
    const Point movement = end - start;
    // Radius 1, moving from (0, 0) to (4, 0) towards (3, 0): clearance is 8, a 16, b -24 and the
    // discriminant 64, so the times are 0.5 and 1, and 0.5 is returned.
    const double a = Geometry::lengthSquared(movement);
    const double b = 2 * Geometry::dotProduct(movement, start - point);
    const double discriminant = b * b - 4 * a * clearance;
    if (discriminant < 0)
        return NO_IMPACT;
    const double root = std::sqrt(discriminant);
    return std::fmin(withinStep((-b - root) / (2 * a)), withinStep((-b + root) / (2 * a)));
}

double Collisions::circleCircleCollisionTime(double radius, Point start, Point end, double otherRadius,
                                             Point otherStart, Point otherEnd)
{
    // Seen from the first circle, the other centre moves relative to the origin, and the circles
    // touch when it is the sum of the radii away.
    return circlePointCollisionTime(radius + otherRadius, otherStart - start, otherEnd - end, {});
}

double Collisions::circleSegmentCollisionTime(double radius, Point start, Point end, Point s0, Point s1,
                                              bool includeEnds)
{
    if (includeEnds)
        throw Error("Not implemented");
    if (s0 == s1)
        return NO_IMPACT;

    // The circle touches the line when its centre is one radius away, so the path is tested
    // against the segment shifted to either side. For radius 1, a segment on the x axis and a path
    // from (5, 3) to (5, -5), the crossings are at 0.25 and 0.5.
    const Point normal = Vector::perpendicular(s1 - s0).withLength(radius);
    return std::fmin(crossingTime(start, end, s0 + normal, s1 + normal),
                     crossingTime(start, end, s0 - normal, s1 - normal));
}

} // namespace framework::inline math
