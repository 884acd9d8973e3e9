#pragma once

#include "framework/gameEngine/physics/Contact.h"
#include "framework/gameEngine/physics/simple/PolygonShape.h"

namespace framework::inline gameEngine {

/// A contact between a circle and a polygon, on whichever sides they are, seen from the polygon's body space.
struct CircleAndPolygon {
    static CircleAndPolygon of(const Contact& contact);

    const PolygonShape& polygon;
    double radius;
    /// The circle's centre before and after the step's movement.
    Point start;
    Point end;
};

} // namespace framework::inline gameEngine
