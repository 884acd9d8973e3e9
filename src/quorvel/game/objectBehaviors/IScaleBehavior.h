#pragma once

#include "framework/util/IBehavior.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Has something to do when its level is magnified.
class IScaleBehavior : public virtual IBehavior {
public:
    virtual void scale(double factor) = 0;
};

} // namespace quorvel
