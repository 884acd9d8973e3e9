#pragma once

#include "framework/gameEngine/physics/IPhysicsShapeConfiguration.h"

#include <vector>

namespace framework::inline gameEngine {

class PhysicsBodyConfiguration : public virtual ICloneable, public virtual IObjectSerializable {
public:
    bool isStatic = false;
    /// Kept with the record; nothing limits a body's speed by it.
    int maxSpeed = 0;
    std::vector<Ref<IPhysicsShapeConfiguration>> shapes;

    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    Ref<ICloneable> clone() const override;
};

} // namespace framework::inline gameEngine
