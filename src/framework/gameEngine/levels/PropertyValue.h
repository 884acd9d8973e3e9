#pragma once

#include "framework/IObjectSerializable.h"

namespace framework::inline gameEngine {

/// One change of a definition.
class PropertyValue : public virtual IObjectSerializable {
public:
    /// A key path: see ObjectUtility.
    Array key;
    Value value;

    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace framework::inline gameEngine
