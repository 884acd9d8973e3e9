#pragma once

#include "framework/gameEngine/physics/IPhysicsBody.h"
#include "framework/util/IBehavior.h"

namespace framework::inline gameEngine {

/// The behaviour of a game object that has a body. While it is active the body says where the object is, so
/// whoever moves the object must move the body too.
class IPhysicsBehavior : public virtual IBehavior {
public:
    virtual IPhysicsBody& body() const = 0;
};

} // namespace framework::inline gameEngine
