#include "quorvel/game/OutlineGeometry.h"

#include "framework/math/Geometry.h"
#include "framework/math/Intersections.h"
#include "framework/math/Polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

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

bool bothOnLine(Point first, Point second, Point lineStart, Point lineEnd)
{
    const Point direction = lineEnd - lineStart;
    const auto isOnLine = [&](Point point) {
        return std::abs(Geometry::crossProduct(direction, point - lineStart)) <= TOLERANCE * direction.length();
    };
    return isOnLine(first) && isOnLine(second);
}

bool runsAlong(Point from, Point to, Point edgeStart, Point edgeEnd)
{
    return bothOnLine(edgeStart, edgeEnd, from, to) || bothOnLine(from, to, edgeStart, edgeEnd);
}

/// Where a point lies on the outline.
struct Place {
    double position;
    Point point;
};

/// The point's place on the edge: its foot there, or a vertex of the edge that the foot touches.
Place placeOnEdge(Point point, std::span<const Point> outline, std::size_t edge)
{
    const Point start = outline[edge];
    const Point end = Polygon::edgeEnd(outline, edge);
    const double fraction = nearestFraction(point, start, end);
    const Point foot = start + (end - start) * fraction;
    // Beside a corner a point may touch both edges and not the vertex. The first copy of a doubled vertex stands for
    // both, and across a notch that is narrower than a hair the vertex on the other side is not this point's.
    if (const Point* vertex = Polygon::nearestVertex(foot, outline);
        OutlineGeometry::touch(foot, *vertex) &&
        (OutlineGeometry::touch(*vertex, start) || OutlineGeometry::touch(*vertex, end)))
        return Place{static_cast<double>(vertex - outline.data()), *vertex};
    return Place{static_cast<double>(edge) + fraction, foot};
}

/// In a notch narrower than a hair a point rests on both sides, and a step from it lies on the side by which it goes
/// on: the last that it crosses.
std::optional<Place> placeOf(Point point, std::span<const Point> outline, std::optional<Point> towards = {})
{
    std::optional<std::size_t> chosen;
    std::pair least{true, TOLERANCE};
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        const Point edgeStart = outline[edge];
        const Point edgeEnd = Polygon::edgeEnd(outline, edge);
        const double distance = distanceToSegment(point, edgeStart, edgeEnd);
        if (distance >= TOLERANCE)
            continue;
        const auto crossed =
            towards ? Intersections::segmentsIntersection(point, *towards, edgeStart, edgeEnd) : std::nullopt;
        if (const std::pair rank{!crossed, crossed ? -Geometry::distance(point, *crossed) : distance}; rank < least) {
            least = rank;
            chosen = edge;
        }
    }
    if (!chosen)
        return std::nullopt;
    return placeOnEdge(point, outline, *chosen);
}

/// Where the ends of a movement rest on the outline. In a notch narrower than a hair an end rests on both sides, and
/// lies on the side that the movement crosses; beside a corner it rests on both edges, at one place.
class RestingEnds {
public:
    RestingEnds(Point from, Point to, std::span<const Point> outline) : _outline(outline), _ends{End{from}, End{to}} {}

    /// Whether either end rests on the edge.
    bool restOn(std::size_t edge)
    {
        const Point edgeStart = _outline[edge];
        const Point edgeEnd = Polygon::edgeEnd(_outline, edge);
        const bool isCrossed = Intersections::segmentsIntersect(_ends[0].point, _ends[1].point, edgeStart, edgeEnd);
        bool rests = false;
        for (End& end : _ends) {
            const double distance = distanceToSegment(end.point, edgeStart, edgeEnd);
            if (distance >= TOLERANCE)
                continue;
            rests = true;
            if (!end.edge || std::pair(!isCrossed, distance) < std::pair(!end.isCrossed, end.distance))
                end = {end.point, edge, isCrossed, distance};
        }
        return rests;
    }

    void addPlaces(std::vector<Point>& crossings) const
    {
        for (const End& end : _ends) {
            if (end.edge)
                crossings.push_back(
                    nearestPoint(end.point, _outline[*end.edge], Polygon::edgeEnd(_outline, *end.edge)));
        }
    }

private:
    struct End {
        Point point;
        std::optional<std::size_t> edge;
        bool isCrossed = false;
        double distance = 0;
    };

    std::span<const Point> _outline;
    std::array<End, 2> _ends;
};

/// Where a movement meets an edge: at the very vertex, if it touches one. One along the edge does not meet it, and
/// where an end rests on it is for the ends to say.
std::optional<Point> crossing(Point from, Point to, std::span<const Point> outline, std::size_t edge, RestingEnds& ends)
{
    const Point edgeStart = outline[edge];
    const Point edgeEnd = Polygon::edgeEnd(outline, edge);
    // Along the edge, give or take the rounding of a scaled outline, there is no one place where the two meet; the
    // edges beside it are met at their shared vertices instead.
    if (runsAlong(from, to, edgeStart, edgeEnd))
        return std::nullopt;
    for (const Point vertex : {edgeStart, edgeEnd}) {
        if (distanceToSegment(vertex, from, to) < TOLERANCE)
            return vertex;
    }
    if (ends.restOn(edge))
        return std::nullopt;
    return Intersections::segmentsIntersection(from, to, edgeStart, edgeEnd);
}

/// The nearest point before or after the vertex, by a step of -1 or 1, that lies apart from it. A slice that ends on
/// a vertex doubles it.
Point neighbourApart(std::span<const Point> outline, std::size_t vertex, std::ptrdiff_t step)
{
    const auto count = std::ssize(outline);
    auto index = static_cast<std::ptrdiff_t>(vertex);
    for (std::ptrdiff_t tries = 1; tries < count; ++tries) {
        index = (index + step + count) % count;
        if (!OutlineGeometry::touch(outline[index], outline[vertex]))
            break;
    }
    return outline[index];
}

struct Corner {
    Point before;
    Point vertex;
    Point after;

    Corner(std::span<const Point> outline, std::size_t vertex)
        : before(neighbourApart(outline, vertex, -1)), vertex(outline[vertex]),
          after(neighbourApart(outline, vertex, 1))
    {
    }

    bool isMetBy(Point from, Point to) const { return distanceToSegment(vertex, from, to) < TOLERANCE; }

    /// How often a movement that meets it crosses the outline there.
    int crossingsBy(Point from, Point to) const
    {
        // Along an edge, it meets the outline where it leaves that edge for the next.
        const bool alongBefore = runsAlong(from, to, before, vertex);
        const bool alongAfter = runsAlong(from, to, vertex, after);
        if (alongBefore || alongAfter)
            return alongBefore == alongAfter ? 0 : 1;

        const Point direction = to - from;
        const bool passesBetween = (Geometry::crossProduct(direction, before - vertex) > 0) !=
                                   (Geometry::crossProduct(direction, after - vertex) > 0);
        if (passesBetween)
            return 1;
        // A clockwise outline turns right at a convex corner.
        const bool isConvex = Geometry::crossProduct(vertex - before, after - vertex) > 0;
        return isConvex ? 0 : 2;
    }
};

/// How often a movement crosses the outline at a vertex, if it meets it there.
std::optional<int> crossingsAtVertex(Point from, Point to, std::span<const Point> outline, std::size_t vertex)
{
    const Corner corner(outline, vertex);
    if (!corner.isMetBy(from, to))
        return std::nullopt;
    // The first copy of a doubled vertex answers for both.
    const bool isCopy = OutlineGeometry::touch(outline[(vertex + outline.size() - 1) % outline.size()], corner.vertex);
    return isCopy ? 0 : corner.crossingsBy(from, to);
}

} // namespace

bool OutlineGeometry::touch(Point first, Point second)
{
    return Geometry::distance(first, second) < TOLERANCE;
}

double OutlineGeometry::distanceToOutline(Point point, std::span<const Point> outline)
{
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t edge = 0; edge < outline.size(); ++edge)
        least = std::min(least, distanceToSegment(point, outline[edge], Polygon::edgeEnd(outline, edge)));
    return least;
}

bool OutlineGeometry::isOnOutline(Point point, std::span<const Point> outline)
{
    return distanceToOutline(point, outline) < TOLERANCE;
}

std::optional<Point> OutlineGeometry::placeOnOutline(Point point, Point towards, std::span<const Point> outline)
{
    const auto place = placeOf(point, outline, towards);
    return place ? std::optional(place->point) : std::nullopt;
}

double OutlineGeometry::edgePosition(Point point, std::span<const Point> outline)
{
    const auto place = placeOf(point, outline);
    return place ? place->position : -1;
}

void OutlineGeometry::findCrossings(Point from, Point to, std::span<const Point> outline, std::span<const int> edges,
                                    std::vector<Point>& crossings)
{
    crossings.clear();
    RestingEnds ends(from, to, outline);
    for (const int edge : edges) {
        const Point start = outline[edge];
        if (const auto count = crossingsAtVertex(from, to, outline, edge)) {
            crossings.insert(crossings.end(), *count, start);
            continue;
        }
        // Both edges of a vertex meet the movement there. The one that leaves it answers for it, when it is listed.
        const std::size_t next = (edge + 1) % outline.size();
        if (const auto count = crossingsAtVertex(from, to, outline, next)) {
            if (std::ranges::find(edges, static_cast<int>(next)) == edges.end())
                crossings.insert(crossings.end(), *count, outline[next]);
            continue;
        }
        if (const auto met = crossing(from, to, outline, edge, ends))
            crossings.push_back(*met);
    }
    ends.addPlaces(crossings);
}

bool OutlineGeometry::runsAlongOutline(Point start, Point end, std::span<const Point> outline)
{
    const double startPosition = edgePosition(start, outline);
    const double endPosition = edgePosition(end, outline);
    if (startPosition < 0 || endPosition < 0)
        return false;
    const std::size_t count = outline.size();
    // The vertices after the one place and before the other.
    const auto isFlatOnwards = [&](double from, double to) {
        const double stop = to < from ? to + static_cast<double>(count) : to;
        for (auto vertex = static_cast<std::size_t>(from) + 1; static_cast<double>(vertex) < stop; ++vertex) {
            if (distanceToSegment(outline[vertex % count], start, end) >= TOLERANCE)
                return false;
        }
        return true;
    };
    return isFlatOnwards(startPosition, endPosition) || isFlatOnwards(endPosition, startPosition);
}

bool OutlineGeometry::leavesOutline(Point start, Point end, std::span<const Point> outline)
{
    if (distanceToOutline((start + end) / 2, outline) <= ROUNDING_ERROR)
        return false;
    const double startPosition = edgePosition(start, outline);
    const double endPosition = edgePosition(end, outline);
    if (startPosition < 0 || endPosition < 0)
        return true;
    const std::size_t count = outline.size();
    // The edges from the one place to the other, which a movement along the line would not meet, lie on it.
    const auto isAlongOnwards = [&](double from, double to) {
        const double stop = std::ceil(to <= from ? to + static_cast<double>(count) : to);
        for (auto edge = static_cast<std::size_t>(from); static_cast<double>(edge) < stop; ++edge) {
            if (!bothOnLine(outline[edge % count], Polygon::edgeEnd(outline, edge % count), start, end))
                return false;
        }
        return true;
    };
    return !isAlongOnwards(startPosition, endPosition) && !isAlongOnwards(endPosition, startPosition);
}

bool OutlineGeometry::isChord(Point start, Point end, std::span<const Point> outline)
{
    const auto isBetweenEnds = [&](const std::optional<Point>& met, double margin) {
        return met && std::min(Geometry::distance(*met, start), Geometry::distance(*met, end)) >= margin;
    };
    // An edge that an end lies on meets the line there, though at a slant its crossing may be computed a little away.
    const std::size_t count = outline.size();
    const std::array positions{edgePosition(start, outline), edgePosition(end, outline)};
    const auto isEdgeOfAnEnd = [&](std::size_t edge) {
        return std::ranges::any_of(positions, [&](double position) {
            const auto own = static_cast<std::size_t>(std::max(position, 0.0));
            return position >= 0 &&
                   (edge == own || (position == static_cast<double>(own) && edge == (own + count - 1) % count));
        });
    };
    // The line's own ends rest on the outline.
    RestingEnds ends(start, end, outline);
    for (std::size_t edge = 0; edge < count; ++edge) {
        const Point edgeEnd = Polygon::edgeEnd(outline, edge);
        if (isBetweenEnds(crossing(start, end, outline, edge, ends), TOLERANCE))
            return false;

        // Near its tip a notch is narrower than the tolerance, and a line from one side can still cross the other.
        if (!isEdgeOfAnEnd(edge) &&
            isBetweenEnds(Intersections::segmentsIntersection(start, end, outline[edge], edgeEnd), ROUNDING_ERROR))
            return false;
    }
    return true;
}

} // namespace quorvel
