#pragma once

#include "framework/Prelude.h"

namespace framework {

/// Something that is started with run-time data, after it has been configured, and stopped again.
class IInitializable : public virtual Object {
public:
    virtual void initialize(const Value& data = {}) = 0;
    virtual void deinitialize() = 0;
};

/// Both do nothing when there is no object or it is not initialisable.
inline void initializeIfPossible(Object* object, const Value& data = {})
{
    if (auto* initializable = dynamic_cast<IInitializable*>(object))
        initializable->initialize(data);
}

inline void deinitializeIfPossible(Object* object)
{
    if (auto* initializable = dynamic_cast<IInitializable*>(object))
        initializable->deinitialize();
}

} // namespace framework
