/*
 * Extends the base physics settings with a second table of contact checkers.
 */
#pragma once

#include "framework/gameEngine/physics/simple/PhysicsLevelBehaviorConfiguration.h"
#include "quorvel/Prelude.h"

namespace quorvel {

class ShapePhysicsLevelBehaviorConfiguration : public PhysicsLevelBehaviorConfiguration {
public:
    ContactCheckerCollection backupContactCheckers;

    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    // Hides the base's method of the same name, and calls it for the inherited settings.
    void copyProperties(const ShapePhysicsLevelBehaviorConfiguration& source);
    Ref<ICloneable> clone() const override;
};

} // namespace quorvel
