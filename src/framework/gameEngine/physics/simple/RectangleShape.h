/*
 * A physics shape whose bounding box is its own rectangle, so getBoundingBox() gives a value even
 * before configure() has run.
 */
#pragma once

#include "framework/gameEngine/physics/simple/PhysicsShape.h"

namespace framework::inline gameEngine {

/// A rectangle along the axes.
class RectangleShape : public PhysicsShape {
public:
    static const Class& configurationType();

    Rectangle bounds;

    void configure(const Value& configuration) override;
    void scale(double scaleX, double scaleY) override;
    std::optional<Rectangle> getBoundingBox() const override { return bounds; }
};

} // namespace framework::inline gameEngine
