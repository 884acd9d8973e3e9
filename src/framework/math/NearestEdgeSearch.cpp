/*
 * Keeps the best candidate point, its edge and its squared distance while edges are offered one at
 * a time. outwardNormal() then works from the remembered edge, so it is meaningful once an edge
 * has been considered.
 */
#include "framework/math/NearestEdgeSearch.h"

#include "framework/math/Polygon.h"
#include "framework/math/Vector.h"

#include <algorithm>

namespace framework::inline math {

namespace {

double gapToRange(double value, double a, double b)
{
    // 0 within the range, else the distance to its nearer end: 7 against 2..5 gives 2.
    return std::max({std::min(a, b) - value, value - std::max(a, b), 0.0});
}

} // namespace

void NearestEdgeSearch::consider(std::size_t edge)
{
    const Point start = _points[edge];
    const Point end = Polygon::edgeEnd(_points, edge);
    const double gap = std::max(gapToRange(_target.x, start.x, end.x), gapToRange(_target.y, start.y, end.y));
    // A candidate lies in the edge's box, so it is at least gap away and a farther box can be
    // skipped. _nearest is checked first because _distanceSquared starts at 0.
    if (_nearest && gap * gap > _distanceSquared)
        return;

    const Point candidate = Polygon::edgeCandidate(_target, start, end);
    const double distanceSquared = Geometry::distanceSquared(_target, candidate);
    // Strictly less, so the earlier edge wins a tie.
    if (!_nearest || distanceSquared < _distanceSquared) {
        _nearest = candidate;
        _nearestEdge = edge;
        _distanceSquared = distanceSquared;
    }
}

void NearestEdgeSearch::considerAll(bool closed)
{
    for (std::size_t edge = 0; edge < Polygon::edgeCount(_points, closed); ++edge)
        consider(edge);
}

Point NearestEdgeSearch::outwardNormal() const
{
    const double outward = Polygon::area(_points) < 0 ? 1 : -1;

    // A repeated point makes an edge without a direction; the next edge that has one stands in for it.
    for (std::size_t step = 0; step < _points.size(); ++step) {
        const std::size_t edge = (_nearestEdge + step) % _points.size();
        const Point direction = Polygon::edgeEnd(_points, edge) - _points[edge];
        if (direction.length() > 0)
            return Vector::perpendicular(direction) / direction.length() * outward;
    }
    // Reached when there are no points or all of them coincide.
    return {1, 0};
}

} // namespace framework::inline math
