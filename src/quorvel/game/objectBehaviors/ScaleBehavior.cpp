/*
 * Multiplies an object's scale, and the scale and velocity of its physics body if it has one; the
 * body's position is set to the object's, which is not scaled here.
 */
#include "quorvel/game/objectBehaviors/ScaleBehavior.h"

#include "framework/gameEngine/physics/IPhysicsBehavior.h"

namespace quorvel {

void ScaleBehavior::scale(double factor)
{
    GameObject& object = gameObject();
    if (const auto* physics = object.getBehaviorByType<IPhysicsBehavior>()) {
        IPhysicsBody& body = physics->body();
        body.setScale(body.scale() * factor);
        body.velocity *= factor;
        body.position = object.position();
    }
    object.setScaleX(object.scaleX() * factor);
    object.setScaleY(object.scaleY() * factor);
}

} // namespace quorvel
