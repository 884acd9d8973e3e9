#pragma once

#include "platform/geometry/Rectangle.h"

namespace platform {

/// Whole pixels, from the left and top edges up to but not including the right and bottom ones.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Every pixel that the rectangle touches.
    static PixelRect around(const Rectangle& rectangle);

    /// Each edge goes to the nearest pixel boundary, halves upward.
    static PixelRect nearest(const Rectangle& rectangle);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Rectangle toRectangle() const;

    PixelRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    PixelRect intersected(const PixelRect& other) const;

    /// An empty rectangle adds nothing.
    PixelRect united(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

} // namespace platform
