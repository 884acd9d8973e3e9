#pragma once

#include "framework/gameEngine/objects/BehaviorBase.h"
#include "framework/gameEngine/physics/IPhysicsLevelBehavior.h"
#include "platform/object/WeakRef.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Bounces a ball off the outline and off other balls. Its speed never changes.
class ResolveBallCollisionsBehavior : public BehaviorBase {
public:
    using BehaviorBase::BehaviorBase;

    void activate(const Value& state = {}) override;
    void deactivate() override;

    void onContact(const Contact& contact);

private:
    WeakRef<IPhysicsLevelBehavior> _physicsLevelBehavior;
    IPhysicsBody* _body = nullptr;
};

} // namespace quorvel
