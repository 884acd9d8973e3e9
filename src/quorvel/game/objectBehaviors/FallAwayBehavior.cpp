/*
 * Moves and turns an object on each update while a colour transform blends it towards one colour.
 * Configuration supplies the gravity, the range of spin and the fade rate; activation supplies the
 * velocity and starts the fade afresh. The fade position drives both the blend and the removal
 * from the scene graph.
 */
#include "quorvel/game/objectBehaviors/FallAwayBehavior.h"

#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/ui/ColorUtility.h"
#include "framework/util/SerializationUtility.h"
#include "platform/Application.h"

namespace quorvel {

void FallAwayBehavior::configure(const Value& configuration)
{
    _gravity = SerializationUtility::deserializePoint(configuration["gravity"]).value_or(Point{});
    _minRotationalVelocity = configuration["minRotationalVelocity"].numberOr(0);
    _maxRotationalVelocity = configuration["maxRotationalVelocity"].numberOr(0);
    _fadeRate = configuration["fadeRate"].numberOr(0);
    _fadeColor = configuration["fadeColor"].bitsOr(0);
}

void FallAwayBehavior::activate(const Value& state)
{
    BehaviorBase::activate(state);
    _velocity = SerializationUtility::deserializePoint(state["velocity"]).value_or(Point{});
    const Value& spin = state["rotationalVelocity"];
    _rotationalVelocity = spin.isNull() ? randomSpin() : spin.asNumber();
    _fadePosition = 0;
    gameObject().colorTransform = ColorTransform{};
}

void FallAwayBehavior::deactivate()
{
    gameObject().colorTransform.reset();
    BehaviorBase::deactivate();
}

void FallAwayBehavior::update(double seconds)
{
    GameObject& object = gameObject();
    // The rate is a share of the fade per second: at 0.5 the object is gone after two seconds, at
    // 0 it stays.
    _fadePosition += _fadeRate * seconds;
    if (_fadePosition >= 1) {
        object.sceneGraph->removeObject(object);
        return;
    }
    _velocity += _gravity * seconds;
    object.setRotation(object.rotation() + _rotationalVelocity * seconds);
    object.setPosition(object.position() + _velocity * seconds);
    object.colorTransform = fade();
}

double FallAwayBehavior::randomSpin() const
{
    const double sign = Application::current().random() > 0.5 ? -1 : 1;
    // With a range of 2 to 6, a random 0.25 gives a spin of 3, one way or the other.
    return sign * std::lerp(_minRotationalVelocity, _maxRotationalVelocity, Application::current().random());
}

ColorTransform FallAwayBehavior::fade() const
{
    ColorTransform blend = ColorTransform::tint(ColorUtility::lerpColor(0x000000, _fadeColor, _fadePosition));
    // At a fade position of 0.25 the object's own colours keep 0.75 of their strength, while the
    // tint has come a quarter of the way from black.
    blend.redMultiplier = blend.greenMultiplier = blend.blueMultiplier = 1 - _fadePosition;
    return blend;
}

} // namespace quorvel
