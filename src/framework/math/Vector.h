#pragma once

#include "framework/math/Geometry.h"

namespace framework::inline math {

/// Points taken as vectors.
class Vector {
public:
    static constexpr Point perpendicular(Point v) { return {-v.y, v.x}; }

    /// The projection onto the axis. An axis of no length counts as vertical.
    static Point component(Point v, Point axis) { return Geometry::nearestSegmentPoint({}, axis, v); }

    /// The mirror image about the axis.
    static Point reflect(Point v, Point axis) { return component(v, axis) * 2 - v; }

    static constexpr void scale(Point& v, double factor) { v *= factor; }
};

} // namespace framework::inline math
