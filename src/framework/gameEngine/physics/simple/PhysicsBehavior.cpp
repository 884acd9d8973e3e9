/*
 * Couples a game object to a physics body. configure() sets up the body, activate() copies the
 * object's position, rotation and scale into it and adds it to the level's world, and from then on
 * update() copies position and rotation back. A position set on the object while active therefore
 * lasts only until the next update().
 */
#include "framework/gameEngine/physics/simple/PhysicsBehavior.h"

#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/models/ILevelModel.h"
#include "framework/gameEngine/physics/IPhysicsLevelBehavior.h"
#include "framework/gameEngine/physics/PhysicsBehaviorConfiguration.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"

namespace framework::inline gameEngine {

namespace {

IPhysicsLevelBehavior& currentWorld()
{
    // A missing level model, level or world behaviour all end in the same Error.
    const auto* levelModel = ModelFactory::getModel<ILevelModel>();
    const LevelState* level = levelModel ? levelModel->currentLevelState() : nullptr;
    auto* world = level ? level->getBehaviorByType<IPhysicsLevelBehavior>() : nullptr;
    if (!world)
        throw Error("Physics level behavior not set");
    return *world;
}

} // namespace

PhysicsBehavior::PhysicsBehavior(std::string id, GameObject& owner)
    : BehaviorBase(std::move(id), owner), _body(make<PhysicsBody>(&owner))
{
}

const Class& PhysicsBehavior::configurationType()
{
    return classOf<PhysicsBehaviorConfiguration>();
}

void PhysicsBehavior::configure(const Value& configuration)
{
    _body->configure(configuration.asObject<PhysicsBehaviorConfiguration>()->body);
}

void PhysicsBehavior::activate(const Value& state)
{
    BehaviorBase::activate(state);
    const GameObject& object = gameObject();
    _body->position = object.position();
    _body->rotation = object.rotation();
    // Replaces the velocity that configure() read, with zero when the state gives none.
    _body->velocity = SerializationUtility::deserializePoint(state["velocity"]).value_or(Point{});
    _body->setScale({object.scaleX(), object.scaleY()});

    _world = &currentWorld();
    _world->addBody(_body);
}

void PhysicsBehavior::deactivate()
{
    // Leaves the world that was joined, since the current level may be another one by now.
    if (_world)
        _world->removeBody(*_body);
    _world = nullptr;
    BehaviorBase::deactivate();
}

void PhysicsBehavior::update(double /*seconds*/)
{
    gameObject().setPosition(_body->position);
    gameObject().setRotation(_body->rotation);
}

} // namespace framework::inline gameEngine
