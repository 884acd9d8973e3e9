/*
 * Adds the backup contact checkers to the reading and copying of the base settings, with the base
 * part handled first each time.
 */
#include "quorvel/game/levelBehaviors/ShapePhysicsLevelBehaviorConfiguration.h"

namespace quorvel {

void ShapePhysicsLevelBehaviorConfiguration::deserializeFromObject(const Value& record, const Value& context)
{
    PhysicsLevelBehaviorConfiguration::deserializeFromObject(record, context);
    backupContactCheckers = deserializeContactCheckers(record["backupContactCheckers"]);
}

void ShapePhysicsLevelBehaviorConfiguration::copyProperties(const ShapePhysicsLevelBehaviorConfiguration& source)
{
    PhysicsLevelBehaviorConfiguration::copyProperties(source);
    // Replaces the whole table; rows already held here are not merged with the source's.
    backupContactCheckers = source.backupContactCheckers;
}

Ref<ICloneable> ShapePhysicsLevelBehaviorConfiguration::clone() const
{
    return copyOf(*this);
}

} // namespace quorvel
