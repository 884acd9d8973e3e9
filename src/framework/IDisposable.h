#pragma once

#include "framework/Prelude.h"

namespace framework {

class IDisposable : public virtual Object {
public:
    /// Releases the object's listeners and children for good.
    virtual void dispose() = 0;
};

} // namespace framework
