/*
 * Saves, loads and copies a behaviour's configuration by handing each request to its one body
 * configuration.
 */
#include "framework/gameEngine/physics/PhysicsBehaviorConfiguration.h"

namespace framework::inline gameEngine {

Record PhysicsBehaviorConfiguration::serializeToObject(const Value& context) const
{
    return {{"body", body->serializeToObject(context)}};
}

void PhysicsBehaviorConfiguration::deserializeFromObject(const Value& record, const Value& context)
{
    // Loads into the existing body configuration, so whoever already holds a reference to it sees
    // the new values.
    body->deserializeFromObject(record["body"].asRecord(), context);
}

Ref<ICloneable> PhysicsBehaviorConfiguration::clone() const
{
    auto copy = make<PhysicsBehaviorConfiguration>();
    // Replaces the default body that make() has just given the copy.
    copy->body = cloneOf(body);
    return copy;
}

} // namespace framework::inline gameEngine
