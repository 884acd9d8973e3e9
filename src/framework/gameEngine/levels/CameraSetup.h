#pragma once

#include "framework/IObjectSerializable.h"

namespace framework::inline gameEngine {

/// The definition of a level's camera.
class CameraSetup : public virtual IObjectSerializable {
public:
    const Class* type = nullptr;
    /// Always a plain record, or null.
    Value configuration;

    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace framework::inline gameEngine
