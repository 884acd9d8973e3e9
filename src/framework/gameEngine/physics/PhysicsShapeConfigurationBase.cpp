/*
 * Handles the settings that shapes of different kinds share. The concrete configurations call
 * these methods first and then deal with their own geometry, so a field added here has to appear
 * in saving, loading and copying alike.
 */
#include "framework/gameEngine/physics/PhysicsShapeConfigurationBase.h"

#include "framework/util/SerializationUtility.h"

namespace framework::inline gameEngine {

Record PhysicsShapeConfigurationBase::serializeToObject(const Value& /*context*/) const
{
    return {{"id", SerializationUtility::serializeText(id)},
            {"type", type},
            {"contactGroup", contactGroup},
            {"contactGroupMask", contactGroupMask},
            {"isSensor", isSensor}};
}

void PhysicsShapeConfigurationBase::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    id = record["id"].textOr("");
    type = record["type"].classOrNull();
    // ALL has every bit set, so a record without a group or mask restricts nothing from its own
    // side.
    contactGroup = record["contactGroup"].bitsOr(ContactFilter::ALL);
    contactGroupMask = record["contactGroupMask"].bitsOr(ContactFilter::ALL);
    isSensor = record["isSensor"].booleanOr(false);
}

// Not virtual: it copies the shared settings only, and a subclass adds its geometry in a
// copyProperties() of its own.
void PhysicsShapeConfigurationBase::copyProperties(const PhysicsShapeConfigurationBase& source)
{
    id = source.id;
    type = source.type;
    contactGroup = source.contactGroup;
    contactGroupMask = source.contactGroupMask;
    isSensor = source.isSensor;
}

Ref<ICloneable> PhysicsShapeConfigurationBase::clone() const
{
    throw Error("Not implemented");
}

} // namespace framework::inline gameEngine
