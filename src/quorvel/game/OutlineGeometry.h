#pragma once

#include "platform/geometry/Point.h"
#include "quorvel/Prelude.h"

#include <optional>
#include <span>
#include <vector>

namespace quorvel {

/// Geometry that allows for rounding. Scaling a level and cutting it both move points by a hair, and a finger that
/// misses a corner by a hair must fare as one that hits it.
class OutlineGeometry {
public:
    /// Things nearer to each other than this touch.
    static constexpr double TOLERANCE = 0.000001;

    /// Whether two points are one place. Whatever decides a slice asks this, and never a test of its own.
    static bool touch(Point first, Point second);

    static double distanceToOutline(Point point, std::span<const Point> outline);

    /// Whatever decides a slice asks this, and never a test of its own.
    static bool isOnOutline(Point point, std::span<const Point> outline);

    /// Where a step from the point towards another starts on the outline, if the point lies on it: at its foot on an
    /// edge that the step crosses, if any, else on the nearest edge, or at a vertex of that edge that the foot touches.
    /// Whatever decides a slice asks this, and never a test of its own.
    static std::optional<Point> placeOnOutline(Point point, Point towards, std::span<const Point> outline);

    /// The index of the edge of the point's place plus the fraction of the way along it, which is 0 at a vertex; -1
    /// for a point that is not on the outline.
    static double edgePosition(Point point, std::span<const Point> outline);

    /// Fills the list with where a movement meets the listed edges of a clockwise outline, in no order. It passes
    /// through a vertex once, at the very vertex. It meets a reflex corner that it only touches twice, so that a
    /// slice is split there, and a convex one never; nor does it meet an edge that it runs along. An end that rests on
    /// the outline meets it once, though beside a corner it touches both edges.
    static void findCrossings(Point from, Point to, std::span<const Point> outline, std::span<const int> edges,
                              std::vector<Point>& crossings);

    /// Whether the line between two places on the outline runs along it: whether the outline from the one to the
    /// other, either way round, lies within a hair of the line.
    static bool runsAlongOutline(Point start, Point end, std::span<const Point> outline);

    /// Whether the line between two points of the outline leaves it, if only by a hair, instead of lying on it but
    /// for rounding, or running along every edge between them as a movement along it would.
    static bool leavesOutline(Point start, Point end, std::span<const Point> outline);

    /// Whether the line meets the outline nowhere but at its own ends.
    static bool isChord(Point start, Point end, std::span<const Point> outline);
};

} // namespace quorvel
