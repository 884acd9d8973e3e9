#include "quorvel/game/OutlineGeometry.h"

#include "framework/math/Geometry.h"
#include "framework/math/Intersections.h"
#include "framework/math/Polygon.h"

#include <algorithm>
#include <limits>

namespace quorvel {

namespace {

constexpr double TOLERANCE = OutlineGeometry::TOLERANCE;

/// How far from where it should be a computed crossing may lie.
constexpr double ROUNDING_ERROR = 1e-9;

/// The fraction of the way along a segment at which it comes nearest to the point.
double nearestFraction(Point point, Point start, Point end)
{
    if (start == end)
        return 0;
    const double along = Geometry::dotProduct(point - start, end - start) / Geometry::distanceSquared(start, end);
    return std::clamp(along, 0.0, 1.0);
}

Point nearestPoint(Point point, Point start, Point end)
{
    return start + (end - start) * nearestFraction(point, start, end);
}

double distanceToSegment(Point point, Point start, Point end)
{
    return Geometry::distance(point, nearestPoint(point, start, end));
}

bool touch(Point first, Point second)
{
    return Geometry::distance(first, second) < TOLERANCE;
}

bool bothOnLine(Point first, Point second, Point lineStart, Point lineEnd)
{
    const Point direction = lineEnd - lineStart;
    const auto isOnLine = [&](Point point) {
        return std::abs(Geometry::crossProduct(direction, point - lineStart)) <= TOLERANCE * direction.length();
    };
    return isOnLine(first) && isOnLine(second);
}

} // namespace

double OutlineGeometry::distanceToOutline(Point point, std::span<const Point> outline)
{
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t edge = 0; edge < outline.size(); ++edge)
        least = std::min(least, distanceToSegment(point, outline[edge], Polygon::edgeEnd(outline, edge)));
    return least;
}

double OutlineGeometry::edgePosition(Point point, std::span<const Point> outline)
{
    if (const Point* vertex = Polygon::nearestVertex(point, outline); vertex && touch(point, *vertex))
        return static_cast<double>(vertex - outline.data());

    double position = -1;
    double least = TOLERANCE;
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        const Point end = Polygon::edgeEnd(outline, edge);
        if (const double distance = distanceToSegment(point, outline[edge], end); distance < least) {
            least = distance;
            position = static_cast<double>(edge) + nearestFraction(point, outline[edge], end);
        }
    }
    return position;
}

std::optional<Point> OutlineGeometry::crossing(Point from, Point to, Point edgeStart, Point edgeEnd)
{
    if (bothOnLine(edgeStart, edgeEnd, from, to) || bothOnLine(from, to, edgeStart, edgeEnd))
        return std::nullopt;
    for (const Point vertex : {edgeStart, edgeEnd}) {
        if (distanceToSegment(vertex, from, to) < TOLERANCE)
            return vertex;
    }
    for (const Point end : {from, to}) {
        if (const Point onEdge = nearestPoint(end, edgeStart, edgeEnd); touch(end, onEdge))
            return onEdge;
    }
    return Intersections::segmentsIntersection(from, to, edgeStart, edgeEnd);
}

bool OutlineGeometry::isChord(Point start, Point end, std::span<const Point> outline)
{
    const auto isBetweenEnds = [&](const std::optional<Point>& met, double margin) {
        return met && std::min(Geometry::distance(*met, start), Geometry::distance(*met, end)) >= margin;
    };
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        const Point edgeEnd = Polygon::edgeEnd(outline, edge);
        if (isBetweenEnds(crossing(start, end, outline[edge], edgeEnd), TOLERANCE))
            return false;

        // Near its tip a notch is narrower than the tolerance, and a line from one side can still cross the other.
        if (isBetweenEnds(Intersections::segmentsIntersection(start, end, outline[edge], edgeEnd), ROUNDING_ERROR))
            return false;
    }
    return true;
}

} // namespace quorvel
