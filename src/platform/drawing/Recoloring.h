#pragma once

#include "platform/geometry/ColorTransform.h"

#include <span>

namespace platform {

class BitmapData;

/// Writes the bitmap's pixels, transformed and premultiplied, to the start of the result. Clear pixels stay clear.
void recolor(const BitmapData& bitmap, const ColorTransform& transform, std::span<std::uint32_t> result);

} // namespace platform
