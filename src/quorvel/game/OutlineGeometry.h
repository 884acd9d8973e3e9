#pragma once

#include "platform/geometry/Point.h"
#include "quorvel/Prelude.h"

#include <span>

namespace quorvel {

/// Geometry that allows for rounding. Scaling a level and cutting it both move points by a hair, and a finger that
/// misses a corner by a hair must fare as one that hits it.
class OutlineGeometry {
public:
    /// Things nearer to each other than this touch.
    static constexpr double TOLERANCE = 0.000001;

    static double distanceToOutline(Point point, std::span<const Point> outline);

    /// The index of the point's edge plus the fraction of the way along it, which is 0 at a vertex; -1 for a point that
    /// is not on the outline.
    static double edgePosition(Point point, std::span<const Point> outline);

    /// Where a movement meets an edge: at the very vertex, if it touches one. One along the edge does not meet it.
    static std::optional<Point> crossing(Point from, Point to, Point edgeStart, Point edgeEnd);

    /// Whether the line meets the outline nowhere but at its own ends.
    static bool isChord(Point start, Point end, std::span<const Point> outline);
};

} // namespace quorvel
