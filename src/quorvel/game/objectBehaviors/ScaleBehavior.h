#pragma once

#include "framework/gameEngine/objects/BehaviorBase.h"
#include "quorvel/game/objectBehaviors/IScaleBehavior.h"

namespace quorvel {

/// Has an object grow with its level, and move that much faster.
class ScaleBehavior : public BehaviorBase, public virtual IScaleBehavior {
public:
    using BehaviorBase::BehaviorBase;

    void scale(double factor) override;
};

} // namespace quorvel
