#pragma once

#include "framework/Prelude.h"

namespace framework {

/// Something that is started with run-time data, after it has been configured, and stopped again.
class IInitializable : public virtual Object {
public:
    virtual void initialize(const Value& data = {}) = 0;
    virtual void deinitialize() = 0;
};

} // namespace framework
