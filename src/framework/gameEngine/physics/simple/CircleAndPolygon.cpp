/*
 * Sorts out which side of a contact is the circle and expresses its movement relative to the
 * polygon, so that checkers can treat the polygon as standing still.
 */
#include "framework/gameEngine/physics/simple/CircleAndPolygon.h"

#include "framework/gameEngine/physics/simple/CircleShape.h"

namespace framework::inline gameEngine {

CircleAndPolygon CircleAndPolygon::of(const Contact& contact)
{
    const bool circleIsFirst = dynamic_cast<const CircleShape*>(contact.shape.shape) != nullptr;
    const ContactShape& circleSide = circleIsFirst ? contact.shape : contact.otherShape;
    const ContactShape& polygonSide = circleIsFirst ? contact.otherShape : contact.shape;
    // The casts to references throw std::bad_cast if the contact is not between a circle and a
    // polygon.
    const auto& circle = dynamic_cast<const CircleShape&>(*circleSide.shape);
    // With the circle's centre at (0, 0) in its body, that body at (10, 5) and the polygon's at
    // (7, 5), the relative centre is (3, 0).
    return {.polygon = dynamic_cast<const PolygonShape&>(*polygonSide.shape),
            .radius = circle.radius(),
            .start = circle.center() + circleSide.startPosition - polygonSide.startPosition,
            .end = circle.center() + circleSide.endPosition - polygonSide.endPosition};
}

} // namespace framework::inline gameEngine
