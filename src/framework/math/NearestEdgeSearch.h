#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Point.h"

#include <optional>
#include <span>

namespace framework::inline math {

/// Finds, among the edges of an outline that it is shown, the first whose Polygon::edgeCandidate() is nearest.
class NearestEdgeSearch {
public:
    NearestEdgeSearch(Point target, std::span<const Point> points) : _target(target), _points(points) {}

    void consider(std::size_t edge);

    /// Every edge in order. An open outline lacks the one from its last point to its first.
    void considerAll(bool closed = true);

    /// Nothing before the first edge.
    std::optional<Point> point() const { return _nearest; }

    /// The unit vector square to the edge of point() that leads out of the outline, whichever way round that runs.
    Point outwardNormal() const;

private:
    Point _target;
    std::span<const Point> _points;
    std::optional<Point> _nearest;
    std::size_t _nearestEdge = 0;
    double _distanceSquared = 0;
};

} // namespace framework::inline math
