#pragma once

#include "platform/geometry/PixelRect.h"

#include <array>
#include <span>

namespace platform {

/// The pixels that need repainting, as a few rectangles that do not overlap.
class Damage {
public:
    void add(PixelRect area);
    void clear() { _count = 0; }
    std::span<const PixelRect> areas() const { return {_areas.data(), _count}; }

private:
    std::array<PixelRect, 8> _areas;
    std::size_t _count = 0;
};

} // namespace platform
