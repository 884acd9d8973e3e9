#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/physics/IPhysicsShape.h"

namespace framework::inline gameEngine {

/// The base of every shape. It has no geometry of its own: scale() and getBoundingBox() throw.
class PhysicsShape : public virtual IConfigurable, public virtual IPhysicsShape {
public:
    /// Takes an instance of the shape's configurationType().
    void configure(const Value& configuration) override;

    void scale(double scaleX, double scaleY) override;
    std::optional<Rectangle> getBoundingBox() const override;
};

} // namespace framework::inline gameEngine
