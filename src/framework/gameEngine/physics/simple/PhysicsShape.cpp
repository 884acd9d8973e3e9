/*
 * Reads the settings that shapes of every kind share, and leaves geometry to the derived classes,
 * whose configure() calls this one before reading its own part.
 */
#include "framework/gameEngine/physics/simple/PhysicsShape.h"

#include "framework/gameEngine/physics/IPhysicsShapeConfiguration.h"

namespace framework::inline gameEngine {

void PhysicsShape::configure(const Value& configuration)
{
    const auto common = configuration.asObject<IPhysicsShapeConfiguration>();
    id = common->id;
    // Group and mask must be set before PhysicsBody::addShape(), which merges them into the body's
    // filter at that moment.
    contactGroup = common->contactGroup;
    contactGroupMask = common->contactGroupMask;
    isSensor = common->isSensor;
}

void PhysicsShape::scale(double /*scaleX*/, double /*scaleY*/)
{
    throw Error("Not implemented");
}

std::optional<Rectangle> PhysicsShape::getBoundingBox() const
{
    throw Error("Not implemented");
}

} // namespace framework::inline gameEngine
