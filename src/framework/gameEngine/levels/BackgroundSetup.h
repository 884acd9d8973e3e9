#pragma once

#include "framework/ICloneable.h"
#include "framework/IObjectSerializable.h"

namespace framework::inline gameEngine {

/// The definition of a background or a foreground.
class BackgroundSetup : public virtual ICloneable, public virtual IObjectSerializable {
public:
    const Class* type = nullptr;
    /// Typed or plain: see deserializeConfiguration().
    Value configuration;

    Ref<ICloneable> clone() const override;
    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace framework::inline gameEngine
