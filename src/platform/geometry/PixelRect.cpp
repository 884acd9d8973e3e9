/*
 * Converts fractional rectangles to whole pixels and combines the results. Each edge is limited
 * and rounded by itself, and the size follows from the edges.
 */
#include "platform/geometry/PixelRect.h"

#include "platform/object/Numbers.h"

#include <algorithm>

namespace platform {

namespace {

/// Far beyond any surface, yet small enough that sums of a few edges cannot overflow.
double limited(double edge)
{
    // This is 268435456, so even seven such edges add up to less than the largest 32-bit int.
    constexpr double LIMIT = 1 << 28;
    return std::clamp(edge, -LIMIT, LIMIT);
}

} // namespace

PixelRect PixelRect::around(const Rectangle& rectangle)
{
    // Rounds outward: edges at 1.2 and 3.5 become 1 and 4.
    return {floorToInteger(limited(rectangle.left())), floorToInteger(limited(rectangle.top())),
            ceilToInteger(limited(rectangle.right())), ceilToInteger(limited(rectangle.bottom()))};
}

PixelRect PixelRect::nearest(const Rectangle& rectangle)
{
    // Rectangles that share an edge still share it afterwards, though a size may change: edges at
    // 0.4 and 1.6 become 0 and 2.
    return {roundToInteger(limited(rectangle.left())), roundToInteger(limited(rectangle.top())),
            roundToInteger(limited(rectangle.right())), roundToInteger(limited(rectangle.bottom()))};
}

Rectangle PixelRect::toRectangle() const
{
    return Rectangle::fromEdges(left, top, right, bottom);
}

PixelRect PixelRect::intersected(const PixelRect& other) const
{
    const PixelRect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom)};
    // Rectangles that do not meet would give crossed edges; returning the default one makes all
    // empty results equal.
    return common.empty() ? PixelRect{} : common;
}

PixelRect PixelRect::united(const PixelRect& other) const
{
    // The position of an empty rectangle must not stretch the result. If both are empty, the other
    // one is returned.
    if (empty() || other.empty())
        return empty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

} // namespace platform
