#include "framework/math/Collisions.h"

#include "framework/math/Intersections.h"
#include "framework/math/MathUtility.h"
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
    const double clearance = Geometry::distanceSquared(point, start) - radius * radius;
    if (clearance <= 0)
        return NO_IMPACT;

    const Point movement = end - start;
    const auto roots = MathUtility::solveQuadratic(Geometry::lengthSquared(movement),
                                                   2 * Geometry::dotProduct(movement, start - point), clearance);
    return roots ? std::fmin(withinStep(roots->front()), withinStep(roots->back())) : NO_IMPACT;
}

double Collisions::circleCircleCollisionTime(double radius, Point start, Point end, double otherRadius,
                                             Point otherStart, Point otherEnd)
{
    return circlePointCollisionTime(radius + otherRadius, otherStart - start, otherEnd - end, {});
}

double Collisions::circleSegmentCollisionTime(double radius, Point start, Point end, Point s0, Point s1,
                                              bool includeEnds)
{
    if (includeEnds)
        throw Error("Not implemented");
    if (s0 == s1)
        return NO_IMPACT;

    const Point normal = Vector::perpendicular(s1 - s0).withLength(radius);
    return std::fmin(crossingTime(start, end, s0 + normal, s1 + normal),
                     crossingTime(start, end, s0 - normal, s1 - normal));
}

} // namespace framework::inline math
