#pragma once

#include "framework/util/IBehavior.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Progress is the share of the starting area that remains, so it falls from 1 towards the target.
class ILevelProgressBehavior : public virtual IBehavior {
public:
    virtual double targetProgress() const = 0;
    virtual double currentProgress() const = 0;
};

} // namespace quorvel
