/*
 * Measures outlines and places points relative to them, treating the list as a ring through
 * edgeEnd(). Nearest-edge queries run through NearestEdgeSearch, which in turn calls
 * edgeCandidate() for each edge it cannot rule out. The inside test counts how often the outline
 * passes below the point, with nextPointSide() settling the cases where a vertex lies straight
 * below.
 */
#include "framework/math/Polygon.h"

#include "framework/math/Geometry.h"
#include "framework/math/MathUtility.h"
#include "framework/math/NearestEdgeSearch.h"

#include <algorithm>

namespace framework::inline math {

namespace {

/// An edge that starts on the vertical through p is left to the edge that ends there.
bool crossesBelow(Point p, std::span<const Point> points, std::size_t edge)
{
    const Point a = points[edge];
    const Point b = Polygon::edgeEnd(points, edge);
    // The first two checks also rule out a vertical edge, so the division below never has a zero
    // divisor.
    if (a.x == p.x || !MathUtility::between(p.x, a.x, b.x) || (a.y < p.y && b.y < p.y))
        return false;

    const double crossingY = a.y + (p.x - a.x) * (b.y - a.y) / (b.x - a.x);
    // An outline that touches the vertical at b and goes back does not cross it. With p (2,0), a
    // (0,4) and b (2,6), a next point (0,8) cancels the crossing and (4,8) lets it count.
    const bool turnsBack = b.x == p.x && MathUtility::sign(a.x - p.x) == Polygon::nextPointSide(points, edge + 1, p.x);
    return crossingY > p.y && !turnsBack;
}

} // namespace

double Polygon::area(std::span<const Point> points)
{
    double sum = 0;
    for (std::size_t edge = 0; edge < points.size(); ++edge)
        sum += Geometry::crossProduct(points[edge], edgeEnd(points, edge));
    return sum * 0.5;
}

std::optional<Rectangle> Polygon::bounds(std::span<const Point> points)
{
    if (points.empty())
        return std::nullopt;
    const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &Point::x);
    const auto [topmost, bottommost] = std::ranges::minmax(points, {}, &Point::y);
    return Rectangle::fromEdges(leftmost.x, topmost.y, rightmost.x, bottommost.y);
}

const Point* Polygon::nearestVertex(Point p, std::span<const Point> points)
{
    const auto distanceSquared = [p](Point vertex) { return Geometry::distanceSquared(p, vertex); };
    // The pointer leads into the caller's own points and lasts only as long as they do.
    return points.empty() ? nullptr : &*std::ranges::min_element(points, {}, distanceSquared);
}

Point Polygon::edgeCandidate(Point p, Point start, Point end)
{
    const Point foot = Geometry::nearestSegmentPoint(start, end, p);
    // The foot is on the line already, so the box decides whether it is between the ends. For
    // (0,0)-(10,0) and p (12,3) the foot (12,0) fails and the start is offered.
    return Geometry::boxContains(start, end, foot) ? foot : start;
}

std::optional<Point> Polygon::nearestEdgePoint(Point p, std::span<const Point> points, bool closed)
{
    NearestEdgeSearch search(p, points);
    search.considerAll(closed);
    return search.point();
}

bool Polygon::pointIsInside(Point p, std::span<const Point> points)
{
    bool inside = false;
    for (std::size_t edge = 0; edge < points.size(); ++edge) {
        const Point a = points[edge];
        const Point b = edgeEnd(points, edge);
        // crossesBelow() passes over vertical edges, so a point on one must be caught here.
        if (a.x == p.x && b.x == p.x && MathUtility::between(p.y, a.y, b.y))
            return true;
        if (crossesBelow(p, points, edge))
            inside = !inside;
    }
    return inside;
}

int Polygon::nextPointSide(std::span<const Point> points, std::size_t start, double x)
{
    for (std::size_t step = 0; step < points.size(); ++step) {
        // The modulo lets start equal the number of points, as it does when crossesBelow() asks
        // from the last edge.
        if (const int side = MathUtility::sign(points[(start + step) % points.size()].x - x))
            return side;
    }
    return 0;
}

} // namespace framework::inline math
