#pragma once

#include "framework/ui/layout/LayoutDirection.h"
#include "platform/geometry/Rectangle.h"

namespace framework::inline ui {

/// Reads and writes geometry along one direction, so that a layout rule is written once for both.
class Axis {
public:
    constexpr explicit Axis(LayoutDirection direction) : _horizontal(direction == LayoutDirection::HORIZONTAL) {}

    constexpr double along(Point point) const { return _horizontal ? point.x : point.y; }
    constexpr double across(Point point) const { return _horizontal ? point.y : point.x; }

    constexpr Point point(double along, double across) const
    {
        return _horizontal ? Point{along, across} : Point{across, along};
    }

    constexpr double nearEdge(const Rectangle& bounds) const { return along(bounds.topLeft()); }
    constexpr double farEdge(const Rectangle& bounds) const { return nearEdge(bounds) + length(bounds); }
    constexpr double length(const Rectangle& bounds) const { return along({bounds.width, bounds.height}); }
    constexpr double breadth(const Rectangle& bounds) const { return across({bounds.width, bounds.height}); }

    /// 0 is the near edge and 1 the far one.
    constexpr double atFraction(const Rectangle& bounds, double fraction) const
    {
        return nearEdge(bounds) + fraction * length(bounds);
    }

private:
    bool _horizontal;
};

} // namespace framework::inline ui
