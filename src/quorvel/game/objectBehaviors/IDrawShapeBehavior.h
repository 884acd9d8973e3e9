#pragma once

#include "framework/util/IBehavior.h"
#include "platform/geometry/Point.h"
#include "quorvel/Prelude.h"

#include <span>

namespace platform {
class BitmapData;
class Graphics;
} // namespace platform

namespace quorvel {

/// Draws over a shape, or over a piece of it, once that has been filled.
class IDrawShapeBehavior : public virtual IBehavior {
public:
    /// The shape data is that of a piece, and null for the shape itself.
    virtual void drawShape(Graphics& graphics, std::span<const Point> points, const BitmapData& fill, Point fillOffset,
                           const Value& shapeData) const = 0;
};

} // namespace quorvel
