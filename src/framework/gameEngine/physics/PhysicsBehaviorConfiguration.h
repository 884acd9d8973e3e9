#pragma once

#include "framework/configuration/IConfiguration.h"
#include "framework/gameEngine/physics/PhysicsBodyConfiguration.h"

namespace framework::inline gameEngine {

// The configuration of a physics behaviour, which consists of its body's configuration alone.
class PhysicsBehaviorConfiguration : public virtual IConfiguration {
public:
    // Created together with its owner because saving and loading use it without a null check.
    Ref<PhysicsBodyConfiguration> body = make<PhysicsBodyConfiguration>();

    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    Ref<ICloneable> clone() const override;
};

} // namespace framework::inline gameEngine
