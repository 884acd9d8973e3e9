#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/IUpdateable.h"
#include "framework/gameEngine/objects/BehaviorBase.h"
#include "framework/gameEngine/physics/IPhysicsBehavior.h"
#include "framework/gameEngine/physics/simple/PhysicsBody.h"
#include "platform/object/WeakRef.h"

namespace framework::inline gameEngine {

class IPhysicsLevelBehavior;

/// Gives a game object a body, which is in the level's world while the behaviour is active.
class PhysicsBehavior : public BehaviorBase,
                        public virtual IUpdateable,
                        public virtual IConfigurable,
                        public virtual IPhysicsBehavior {
public:
    PhysicsBehavior(std::string id, GameObject& owner);

    static const Class& configurationType();

    IPhysicsBody& body() const override { return *_body; }

    void configure(const Value& configuration) override;

    /// Places the body where the object stands, with the state's "velocity". Throws when the level has no world.
    void activate(const Value& state = {}) override;
    void deactivate() override;

    /// Places the object where the body stands.
    void update(double seconds) override;

private:
    Ref<PhysicsBody> _body;
    WeakRef<IPhysicsLevelBehavior> _world;
};

} // namespace framework::inline gameEngine
