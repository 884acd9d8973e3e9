/*
 * Takes a circle's geometry from its configuration and rescales it in place.
 */
#include "framework/gameEngine/physics/simple/CircleShape.h"

#include "framework/gameEngine/physics/ShapeConfigurations.h"
#include "platform/object/Class.h"

namespace framework::inline gameEngine {

const Class& CircleShape::configurationType()
{
    return classOf<CircleShapeConfiguration>();
}

void CircleShape::configure(const Value& configuration)
{
    PhysicsShape::configure(configuration);
    // The configuration must be of the class that configurationType() names.
    const auto circle = configuration.asObject<CircleShapeConfiguration>();
    _center = circle->center;
    _radius = circle->radius;
}

void CircleShape::scale(double scaleX, double scaleY)
{
    // The factors apply to the current values: scaling by 2 and then by 3 gives 6 times the
    // original size.
    _center = {_center.x * scaleX, _center.y * scaleY};
    _radius *= scaleX;
}

} // namespace framework::inline gameEngine
