#pragma once

#include "framework/configuration/IConfiguration.h"
#include "framework/gameEngine/physics/simple/ContactCheckerCollection.h"

namespace framework::inline gameEngine {

class PhysicsLevelBehaviorConfiguration : public virtual IConfiguration {
public:
    Point gravity;
    ContactCheckerCollection contactCheckers;

    /// Reads rows of "type1", "type2" and "checker". Null gives an empty table.
    static ContactCheckerCollection deserializeContactCheckers(const Value& rows);

    /// Both throw: functions have no stored form.
    static Array serializeContactCheckers(const ContactCheckerCollection& checkers);
    Record serializeToObject(const Value& context = {}) const override;

    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    void copyProperties(const PhysicsLevelBehaviorConfiguration& source);
    Ref<ICloneable> clone() const override;
};

} // namespace framework::inline gameEngine
