#pragma once

#include "platform/drawing/Path.h"
#include "platform/geometry/Matrix.h"
#include "platform/object/Object.h"

#include <cstdint>

namespace platform {

class BitmapData;

/// The bitmap does not repeat: beyond it, the fill extends its edge pixels.
struct BitmapFill {
    Ref<const BitmapData> bitmap;
    /// From the bitmap's pixels to the drawing's coordinates.
    Matrix matrix;
    bool smoothing = false;
};

/// How a Path is put on a Canvas: filled, or stroked with round ends and corners.
struct Brush {
    std::uint32_t color = 0;
    double alpha = 1;
    /// Takes the place of the colour when it has a bitmap.
    BitmapFill bitmapFill;
    std::optional<double> strokeThickness;
    FillRule fillRule = FillRule::EVEN_ODD;

    /// What the brush covers along a path.
    std::optional<Rectangle> boundsOf(const Path& path) const
    {
        return path.bounds() ? std::optional(path.bounds()->grown(strokeThickness.value_or(0) / 2)) : std::nullopt;
    }
};

} // namespace platform
