#pragma once

#include "platform/geometry/Point.h"

#include <optional>

namespace platform {

/// A rectangle of no size is still a rectangle at its position; "none" is an empty std::optional.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rectangle at(Point position) { return {position.x, position.y, 0, 0}; }

    static constexpr Rectangle fromEdges(double left, double top, double right, double bottom)
    {
        return {left, top, right - left, bottom - top};
    }

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width * 0.5, y + height * 0.5}; }

    /// Each of these moves one edge and leaves the other three.
    void setLeft(double left);
    void setTop(double top);
    void setRight(double right) { width = right - x; }
    void setBottom(double bottom) { height = bottom - y; }

    /// The left and top edges belong to the rectangle, the right and bottom ones do not.
    bool contains(Point point) const;

    Rectangle united(Point point) const { return united(at(point)); }
    Rectangle united(const Rectangle& other) const;
    constexpr Rectangle moved(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }

    constexpr Rectangle grown(double margin) const
    {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr bool operator==(const Rectangle&) const = default;
};

/// The smallest rectangle around those that are there.
std::optional<Rectangle> unite(const std::optional<Rectangle>& first, const std::optional<Rectangle>& second);

} // namespace platform
