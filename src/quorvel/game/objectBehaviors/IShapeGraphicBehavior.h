#pragma once

#include "quorvel/game/objectBehaviors/IShapeBehavior.h"

#include <span>

namespace platform {
class Graphics;
}

namespace quorvel {

/// Fills outlines with a shape's texture.
class IShapeGraphicBehavior : public virtual IShapeBehavior {
public:
    /// The shape itself, into its own graphic.
    virtual void draw() = 0;

    /// A piece of the shape, in place of what the surface held. The offset is where the shape's origin lies on it.
    virtual void draw(Graphics& graphics, std::span<const Point> points, Point offset = {},
                      const Value& shapeData = {}) const = 0;
};

} // namespace quorvel
