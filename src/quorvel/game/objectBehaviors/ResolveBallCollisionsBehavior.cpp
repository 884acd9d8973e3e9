#include "quorvel/game/objectBehaviors/ResolveBallCollisionsBehavior.h"

#include "framework/gameEngine/physics/IPhysicsBehavior.h"
#include "framework/gameEngine/physics/simple/CircleShape.h"
#include "framework/math/Polygon.h"
#include "framework/math/Vector.h"
#include "quorvel/game/CurrentLevel.h"
#include "quorvel/game/OutlineGeometry.h"
#include "quorvel/game/objectBehaviors/physics/InvertedPolygonShape.h"

namespace quorvel {

namespace {

/// The two balls exchange what they had along the normal.
Point bounceOffBall(const Contact& contact, Point normal, Point velocity)
{
    const Point exchanged = Vector::component(contact.shape.velocity, Vector::perpendicular(normal)) +
                            Vector::component(contact.otherShape.velocity, normal);
    return exchanged == Point{} ? -velocity : exchanged.withLength(velocity.length());
}

/// To the point of impact, and from there the rest of the step's way in the new direction.
Point positionAfterImpact(const Contact& contact, Point velocity)
{
    const Point step = contact.shape.endPosition - contact.shape.startPosition;
    return contact.shape.startPosition + step * contact.timeOfImpact +
           velocity.withLength((1 - contact.timeOfImpact) * step.length());
}

/// Whether the contact is with the outline, and the ball would reach beyond that if its body stood at the position.
bool sticksOut(const Contact& contact, Point position)
{
    const auto* ball = dynamic_cast<const CircleShape*>(contact.shape.shape);
    const auto* outline = dynamic_cast<const InvertedPolygonShape*>(contact.otherShape.shape);
    if (!ball || !outline)
        return false;

    // The contact test rounds its distances, so a ball that it has put back may be out by about that much.
    const double clearance = ball->radius() - 100 * OutlineGeometry::TOLERANCE;
    const Point center = position + ball->center() - contact.otherShape.endPosition;
    return OutlineGeometry::distanceToOutline(center, outline->points()) < clearance ||
           !Polygon::pointIsInside(center, outline->points());
}

} // namespace

void ResolveBallCollisionsBehavior::activate(const Value& state)
{
    BehaviorBase::activate(state);
    _body = &gameObject().getBehaviorByType<IPhysicsBehavior>(false)->body();
    _physicsLevelBehavior = currentLevelState().getBehaviorByType<IPhysicsLevelBehavior>();
    _physicsLevelBehavior->addContactListener(*_body, {this, &ResolveBallCollisionsBehavior::onContact});
}

void ResolveBallCollisionsBehavior::deactivate()
{
    _physicsLevelBehavior->removeContactListener(*_body, {this, &ResolveBallCollisionsBehavior::onContact});
    BehaviorBase::deactivate();
}

void ResolveBallCollisionsBehavior::onContact(const Contact& contact)
{
    const IPhysicsShape& other = *contact.otherShape.shape;
    if (other.isSensor)
        return;

    // The projections would take the very short normal of a grazing contact for a vertical line.
    const Point overlap = contact.normal.value_or(Point{});
    const Point normal = overlap.withLength(1);
    const bool otherIsStatic = other.body->isStatic;
    _body->velocity = otherIsStatic ? Vector::reflect(_body->velocity, Vector::perpendicular(normal))
                                    : bounceOffBall(contact, normal, _body->velocity);

    if (std::isnan(contact.timeOfImpact))
        _body->position -= otherIsStatic ? overlap : overlap * 0.5;
    else
        _body->position = positionAfterImpact(contact, _body->velocity);

    // In a corner or a neck too narrow for the ball, the way out of one edge leads into another, and step by step
    // through it. The ball waits where it last had room, while the bounces turn it round.
    if (sticksOut(contact, _body->position) && !sticksOut(contact, contact.shape.startPosition))
        _body->position = contact.shape.startPosition;
}

} // namespace quorvel
