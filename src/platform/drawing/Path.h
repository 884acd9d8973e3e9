#pragma once

#include "platform/geometry/Rectangle.h"

#include <optional>
#include <vector>

namespace platform {

enum class FillRule { EVEN_ODD, NON_ZERO };

/// Outlines made of lines and curves. The pen starts at the origin.
class Path {
public:
    struct Segment {
        enum class Kind { MOVE, LINE, CURVE };

        Kind kind;
        Point end;
        Point control1;
        Point control2;
    };

    void moveTo(Point position);
    void lineTo(Point end);
    void curveTo(Point control, Point end);
    void curveTo(Point control1, Point control2, Point end);

    /// Goes on from the pen around the centre; a positive angle turns clockwise on the screen.
    void arcAround(Point center, double radians);

    /// Adds the outlines of another path, and takes over its pen.
    void append(const Path& other);

    Point pen() const { return _pen; }
    const std::vector<Segment>& segments() const { return _segments; }

    /// Around all that is drawn, control points included; nothing while nothing is.
    const std::optional<Rectangle>& bounds() const { return _bounds; }

    bool isRectangle() const;

private:
    void draw(const Segment& segment);

    std::vector<Segment> _segments;
    std::optional<Rectangle> _bounds;
    Point _pen;
    bool _penDown = false;
};

} // namespace platform
