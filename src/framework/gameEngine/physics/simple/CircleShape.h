/*
 * A circle held as a centre and a radius in body space, which contact checkers combine with the
 * body's position.
 */
#pragma once

#include "framework/gameEngine/physics/simple/PhysicsShape.h"

namespace framework::inline gameEngine {

class CircleShape : public PhysicsShape {
public:
    static const Class& configurationType();

    Point center() const { return _center; }
    double radius() const { return _radius; }
    void setCenter(Point center) { _center = center; }
    void setRadius(double radius) { _radius = radius; }

    void configure(const Value& configuration) override;

    /// The radius follows scaleX alone.
    void scale(double scaleX, double scaleY) override;
    // A centre of (2, 3) and a radius of 1 give a box from (1, 2) to (3, 4), still relative to the
    // body.
    std::optional<Rectangle> getBoundingBox() const override { return Rectangle::at(_center).grown(_radius); }

private:
    // Relative to the body's position, so a circle may lie off its body's centre.
    Point _center;
    double _radius = 0;
};

} // namespace framework::inline gameEngine
