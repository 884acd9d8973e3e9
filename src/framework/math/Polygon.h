#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Rectangle.h"

#include <optional>
#include <span>

namespace framework::inline math {

/// Polygons as lists of points: edge i runs from point i to the next, and the last point joins the first.
class Polygon {
public:
    /// An open outline lacks the edge from its last point to its first.
    static std::size_t edgeCount(std::span<const Point> points, bool closed)
    {
        return closed || points.empty() ? points.size() : points.size() - 1;
    }

    static Point edgeEnd(std::span<const Point> points, std::size_t edge)
    {
        return points[edge + 1 < points.size() ? edge + 1 : 0];
    }

    /// Positive for an outline that runs clockwise on the screen.
    static double area(std::span<const Point> points);
    static std::optional<Rectangle> bounds(std::span<const Point> points);

    /// The first of the nearest among the polygon's own points; null when it has none.
    static const Point* nearestVertex(Point p, std::span<const Point> points);

    /// What an edge offers as its point nearest to p: the foot of the perpendicular if that lies on the edge, else
    /// its start, even where its end is nearer.
    static Point edgeCandidate(Point p, Point start, Point end);

    /// The first of the nearest edge candidates. The last point of an open outline is therefore never offered.
    static std::optional<Point> nearestEdgePoint(Point p, std::span<const Point> points, bool closed = true);

    /// Counts crossings straight down from p. Points on top and vertical edges are inside, on bottom edges outside.
    static bool pointIsInside(Point p, std::span<const Point> points);

    /// The side of x (-1 or 1) of the first point off it, going round from start; 0 when every point has that x.
    static int nextPointSide(std::span<const Point> points, std::size_t start, double x);
};

} // namespace framework::inline math
