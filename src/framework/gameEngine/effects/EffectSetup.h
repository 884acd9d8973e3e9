#pragma once

#include "framework/IObjectSerializable.h"

namespace framework::inline gameEngine {

/// The definition of one kind of effect.
class EffectSetup : public virtual IObjectSerializable {
public:
    /// Becomes the effects' typeID and names their pool.
    std::string id;
    const Class* type = nullptr;
    int depth = 0;
    Value configuration;

    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace framework::inline gameEngine
