/*
 * Carries a world's gravity and its table of contact checkers from stored records to
 * PhysicsLevelBehavior::configure(). Reading works row by row, with two shape classes and the
 * function that tests them. The way back is closed, because a table with functions cannot be
 * written.
 */
#include "framework/gameEngine/physics/simple/PhysicsLevelBehaviorConfiguration.h"

#include "framework/util/SerializationUtility.h"

namespace framework::inline gameEngine {

ContactCheckerCollection PhysicsLevelBehaviorConfiguration::deserializeContactCheckers(const Value& rows)
{
    ContactCheckerCollection checkers;
    for (const Value& row : rows.items())
        checkers.add(row["type1"].asClass(), row["type2"].asClass(), row["checker"].function<bool(Contact&)>());
    return checkers;
}

Array PhysicsLevelBehaviorConfiguration::serializeContactCheckers(const ContactCheckerCollection& /*checkers*/)
{
    throw Error("Not implemented");
}

Record PhysicsLevelBehaviorConfiguration::serializeToObject(const Value& /*context*/) const
{
    // Throws before any record is built, so even the gravity of a configuration can't be stored
    // through here.
    const Array rows = serializeContactCheckers(contactCheckers);
    return {{"gravity", SerializationUtility::serializePoint(gravity)}, {"contactCheckers", rows}};
}

void PhysicsLevelBehaviorConfiguration::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    // Without a stored point there is no gravity.
    gravity = SerializationUtility::deserializePoint(record["gravity"]).value_or(Point{});
    contactCheckers = deserializeContactCheckers(record["contactCheckers"]);
}

void PhysicsLevelBehaviorConfiguration::copyProperties(const PhysicsLevelBehaviorConfiguration& source)
{
    gravity = source.gravity;
    contactCheckers = source.contactCheckers;
}

Ref<ICloneable> PhysicsLevelBehaviorConfiguration::clone() const
{
    return copyOf(*this);
}

} // namespace framework::inline gameEngine
