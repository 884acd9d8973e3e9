#pragma once

#include "framework/gameEngine/physics/IPhysicsShapeConfiguration.h"

namespace framework::inline gameEngine {

class PhysicsShapeConfigurationBase : public virtual IPhysicsShapeConfiguration {
public:
    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    void copyProperties(const PhysicsShapeConfigurationBase& source);

    /// Throws: only the configuration of a kind of shape can be cloned.
    Ref<ICloneable> clone() const override;
};

} // namespace framework::inline gameEngine
