/*
 * Gives objects a time step to advance by, and lets a caller holding a plain Object pass one on;
 * objects that take no updates are left alone.
 */
#pragma once

#include "framework/Prelude.h"
#include "platform/object/Object.h"

namespace framework::inline gameEngine {

class IUpdateable : public virtual Object {
public:
    /// Advances by one time step.
    virtual void update(double seconds) = 0;
};

inline void updateIfPossible(Object& object, double seconds)
{
    if (auto* updateable = dynamic_cast<IUpdateable*>(&object))
        updateable->update(seconds);
}

} // namespace framework::inline gameEngine
