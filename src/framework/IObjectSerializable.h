#pragma once

#include "framework/Prelude.h"

namespace framework {

/// An object with a record form. The context is passed down unchanged to the objects nested in it.
class IObjectSerializable : public virtual Object {
public:
    virtual Record serializeToObject(const Value& context = {}) const = 0;
    virtual void deserializeFromObject(const Value& record, const Value& context = {}) = 0;
};

} // namespace framework
