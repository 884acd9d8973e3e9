/*
 * Finds where a ball meets the level's outline and writes the contact's normal. The swept check
 * goes straight to the framework's sweep. The overlap check narrows the edges down through the
 * outline's grid while the ball's centre is inside, and turns the nearest edge point into the push
 * that brings the ball back.
 */
#include "quorvel/game/objectBehaviors/physics/ContactCheckers.h"

#include "framework/gameEngine/physics/simple/CircleAndPolygon.h"
#include "framework/gameEngine/physics/simple/PreciseContactCheckers.h"
#include "framework/math/NearestEdgeSearch.h"
#include "framework/math/Polygon.h"
#include "platform/object/Numbers.h"
#include "quorvel/game/objectBehaviors/physics/InvertedPolygonShape.h"

#include <cmath>

namespace quorvel {

namespace {

/// The answer holds until the next call.
std::span<const int> edgesUnder(const Rectangle& box, const InvertedPolygonShape& outline)
{
    static std::vector<int> segments;
    // The buffer outlives the call and may hold leftovers beyond the count, hence the cut below.
    segments.reserve(outline.points().size());
    const int count = outline.getSegmentsInBounds(box, segments);
    return std::span(segments).first(count);
}

NearestEdgeSearch searchAmong(std::span<const int> edges, Point target, std::span<const Point> points)
{
    NearestEdgeSearch search(target, points);
    for (const int edge : edges)
        search.consider(edge);
    return search;
}

/// A bounce leaves a ball touching the outline but for rounding, and that must not count as another contact.
double roundToMillionths(double distance)
{
    constexpr double MILLIONTH = 0.000001;
    const std::optional<int> millionths = toInteger(roundHalfUp(distance / MILLIONTH));
    return millionths ? *millionths * MILLIONTH : distance;
}

} // namespace

bool ContactCheckers::checkPreciseCircleInvertedPolygonContact(Contact& contact)
{
    return PreciseContactCheckers::sweepCircleAgainstOutline(contact, true);
}

bool ContactCheckers::checkOverlapCircleInvertedPolygonContact(Contact& contact)
{
    const auto [polygon, radius, start, center] = CircleAndPolygon::of(contact);
    const auto& outline = dynamic_cast<const InvertedPolygonShape&>(polygon);
    const bool inside = Polygon::pointIsInside(center, outline.points());

    NearestEdgeSearch search(center, outline.points());
    // From inside, an edge farther off than the radius cannot touch the ball, so its box holds
    // enough edges. From outside, the nearest edge may be at any distance.
    if (inside)
        search = searchAmong(edgesUnder(Rectangle::at(center).grown(radius), outline), center, outline.points());
    else
        search.considerAll();
    const std::optional<Point> nearest = search.point();
    if (!nearest)
        return false;

    const Point offset = center - *nearest;
    const double distance = roundToMillionths(offset.length());
    if (!std::isfinite(distance) || (inside && distance >= radius))
        return false;

    // With radius 10 and the centre 4 inside, the depth is -6: the offset points inwards, so the
    // normal points outwards with length 6. With the centre 4 outside, the depth is 14, which
    // covers the way back plus the radius. A centre on the edge gives no direction, so the edge's
    // own normal serves.
    const double depth = inside ? distance - radius : distance + radius;
    contact.normal = distance > 0 ? offset * depth / distance : search.outwardNormal() * radius;
    return true;
}

std::optional<Point> ContactCheckers::nearestSegmentPoint(Point p, std::span<const Point> points,
                                                          std::span<const int> segments)
{
    return searchAmong(segments, p, points).point();
}

} // namespace quorvel
