/*
 * Runs each step as one move and two rounds of contact checks, over two pair lists kept beside the
 * base's own. Pairs are sorted into a list as they are added, and leave it when a body is removed
 * or the world is emptied.
 */
#include "quorvel/game/levelBehaviors/ShapePhysicsLevelBehavior.h"

#include "platform/object/Class.h"
#include "quorvel/data/ContactGroups.h"
#include "quorvel/game/levelBehaviors/ShapePhysicsLevelBehaviorConfiguration.h"

namespace quorvel {

const Class& ShapePhysicsLevelBehavior::configurationType()
{
    return classOf<ShapePhysicsLevelBehaviorConfiguration>();
}

void ShapePhysicsLevelBehavior::configure(const Value& configuration)
{
    PhysicsLevelBehavior::configure(configuration);
    _backupContactCheckers = configuration.asObject<ShapePhysicsLevelBehaviorConfiguration>()->backupContactCheckers;
}

void ShapePhysicsLevelBehavior::update(double seconds)
{
    moveBodies(seconds);
    checkContacts(_nonLevelShapePairs);
    // Dispatched before the outline is checked, so that the outline has the last word in the step.
    dispatchContacts();
    checkContacts(_levelShapePairs);
    dispatchContacts();
}

void ShapePhysicsLevelBehavior::removeBody(IPhysicsBody& body)
{
    // The base comes last: it may hold the last share in the body.
    _nonLevelShapePairs.remove(body);
    _levelShapePairs.remove(body);
    PhysicsLevelBehavior::removeBody(body);
}

int ShapePhysicsLevelBehavior::getShapeContacts(IPhysicsShape& shape, Point position,
                                                std::vector<Contact>& contacts) const
{
    return findShapeContacts(_backupContactCheckers, shape, position, contacts);
}

void ShapePhysicsLevelBehavior::addShapePair(IPhysicsShape& shape1, IPhysicsShape& shape2)
{
    PhysicsLevelBehavior::addShapePair(shape1, shape2);
    // One shape of the outline's group is enough: ball and outline go to the later round, ball and
    // ball to the earlier.
    const bool withOutline = shape1.contactGroup == ContactGroups::SHAPE || shape2.contactGroup == ContactGroups::SHAPE;
    ShapePairCollection& pairs = withOutline ? _levelShapePairs : _nonLevelShapePairs;
    // The checker is looked up once, here, so the backup table must be configured before pairs are
    // added.
    pairs.push({&shape1, &shape2, _backupContactCheckers.getContactChecker(shape1, shape2)});
}

void ShapePhysicsLevelBehavior::removeAllBodies()
{
    // The pairs hold bare pointers, so they go before the base lets go of the bodies.
    _nonLevelShapePairs.clear();
    _levelShapePairs.clear();
    PhysicsLevelBehavior::removeAllBodies();
}

} // namespace quorvel
