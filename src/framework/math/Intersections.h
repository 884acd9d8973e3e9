#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Point.h"

#include <optional>
#include <span>
#include <vector>

namespace framework::inline math {

/// Crossings of lines, segments, circles and polygons.
class Intersections {
public:
    /// End points count; parallel and collinear segments give nothing. Whether there is a crossing is decided
    /// without rounding. A crossing at an end point is that very point, and no crossing lies outside the box of
    /// either segment, so one on a vertical or horizontal segment is exactly on it.
    static std::optional<Point> segmentsIntersection(Point a1, Point a2, Point b1, Point b2);
    static bool segmentsIntersect(Point a1, Point a2, Point b1, Point b2);

    /// Nothing for parallel lines.
    static std::optional<Point> linesIntersection(Point a1, Point a2, Point b1, Point b2);

    /// In edge order. A crossing at a vertex is listed once, except at the first vertex: that comes first and last.
    static std::vector<Point> polygonSegmentIntersections(Point s1, Point s2, std::span<const Point> polygon);

    /// True for a segment that lies wholly inside, too.
    static bool polygonIntersectsSegment(Point s1, Point s2, std::span<const Point> polygon);
    static bool polygonsIntersect(std::span<const Point> polygon1, std::span<const Point> polygon2, Point offset1 = {},
                                  Point offset2 = {});

    /// Whether some point of the segment lies in the circle or on it.
    static bool circleIntersectsSegment(Point center, double radius, Point s1, Point s2);

    /// Where the segment meets the circle's boundary, in order from s1. A tangent gives its point twice.
    static std::vector<Point> circleSegmentIntersections(Point center, double radius, Point s1, Point s2);
};

} // namespace framework::inline math
