/*
 * Runs a world in fixed phases: update() moves the bodies, tests the shape pairs and then tells
 * the listeners of both sides. The pairs are formed once, when addBody() matches a new body's
 * shapes with those of the bodies already there, so a shape that joins its body later is not in
 * them. The queries for contacts and bounds don't use the pairs but walk the bodies, filtering
 * first by body and then by shape. Pairs, start positions and listeners refer to bodies in the
 * list and are dropped together with them.
 */
#include "framework/gameEngine/physics/simple/PhysicsLevelBehavior.h"

#include "framework/collections/CollectionUtility.h"
#include "framework/gameEngine/physics/simple/PhysicsBody.h"
#include "framework/gameEngine/physics/simple/PhysicsLevelBehaviorConfiguration.h"
#include "framework/gameEngine/physics/simple/RectangleShape.h"
#include "platform/object/Class.h"
#include "platform/object/Delivery.h"

namespace framework::inline gameEngine {

namespace {

ContactShape sideOf(IPhysicsShape& shape, Point start, Point end)
{
    return {&shape, start, end, shape.body ? shape.body->velocity : Point{}};
}

Contact seenFromOtherSide(const Contact& contact)
{
    // Swaps the sides and turns the normal round, so (1, 0) becomes (-1, 0), while the time stays
    // the same. A contact without a normal gets a zero one here.
    return {contact.otherShape, contact.shape, -contact.normal.value_or(Point{}), contact.timeOfImpact};
}

bool overlap(const Rectangle& first, const Rectangle& second)
{
    // The comparisons are strict, so rectangles that share only an edge do not overlap: a left
    // side at 10 is not below a right side at 10.
    return first.left() < second.right() && second.left() < first.right() && first.top() < second.bottom() &&
           second.top() < first.bottom();
}

/// Visits the shapes that may meet the filter, in the order of the bodies.
template <class Visit>
void forEachShape(std::span<const Ref<IPhysicsBody>> bodies, ContactFilter filter, const Visit& visit)
{
    for (const Ref<IPhysicsBody>& body : bodies) {
        // The body's filter combines those of its shapes, so one test can rule them all out.
        if (!filter.mayMeet(body->contactFilter()))
            continue;
        for (const Ref<IPhysicsShape>& shape : body->shapes()) {
            if (filter.mayMeet(shape->contactFilter()))
                visit(*shape);
        }
    }
}

} // namespace

const Class& PhysicsLevelBehavior::configurationType()
{
    return classOf<PhysicsLevelBehaviorConfiguration>();
}

void PhysicsLevelBehavior::configure(const Value& configuration)
{
    const auto typed = configuration.asObject<PhysicsLevelBehaviorConfiguration>();
    gravity = typed->gravity;
    _contactCheckers = typed->contactCheckers;
}

void PhysicsLevelBehavior::activate(const Value& state)
{
    LevelBehaviorBase::activate(state);
    // Starts from an empty world, so bodies and listeners have to be added after activation.
    removeAllBodies();
}

void PhysicsLevelBehavior::deactivate()
{
    removeAllBodies();
    LevelBehaviorBase::deactivate();
}

void PhysicsLevelBehavior::update(double seconds)
{
    moveBodies(seconds);
    checkContacts(_shapePairs);
    dispatchContacts();
}

void PhysicsLevelBehavior::addBody(Ref<IPhysicsBody> body)
{
    // The table doubles as the test for membership: adding a body that is already here changes
    // nothing.
    if (!_bodyPositions.emplace(body.get(), body->position).second)
        return;

    try {
        for (const Ref<IPhysicsShape>& shape : body->shapes())
            pairWithEarlierBodies(*shape);
    } catch (const Error&) {
        // The pairs formed so far must not outlive a body that the world does not hold.
        removeBody(*body);
        throw;
    }
    // Joins the list only after pairing, which walks that list; otherwise the body's shapes would
    // be paired with each other.
    _bodies.push_back(std::move(body));
}

void PhysicsLevelBehavior::removeBody(IPhysicsBody& body)
{
    _bodyPositions.erase(&body);
    _contactListeners.removeAll(body);
    _shapePairs.remove(body);
    std::erase(_bodies, refTo(body));
}

void PhysicsLevelBehavior::addContactListener(const IPhysicsBody& body, const ContactListener& listener)
{
    _contactListeners.add(body, listener);
}

void PhysicsLevelBehavior::removeContactListener(const IPhysicsBody& body, const ContactListener& listener)
{
    _contactListeners.remove(body, listener);
}

int PhysicsLevelBehavior::getShapeContacts(IPhysicsShape& shape, Point position, std::vector<Contact>& contacts) const
{
    return findShapeContacts(_contactCheckers, shape, position, contacts);
}

int PhysicsLevelBehavior::getShapesInBounds(const Rectangle& bounds, std::vector<IPhysicsShape*>& shapes,
                                            ContactFilter filter) const
{
    int count = 0;
    forEachShape(_bodies, filter, [&](IPhysicsShape& shape) {
        const std::optional<Rectangle> box = shape.getBoundingBox();
        // Shape boxes are relative to their body, so the query is moved the other way: bounds at x
        // 120 become 20 for a body at x 100.
        if (box && overlap(*box, bounds.moved(-shape.body->position)))
            CollectionUtility::storeAt(shapes, count++, &shape);
    });
    return count;
}

Ref<IPhysicsBody> PhysicsLevelBehavior::createBody() const
{
    return make<PhysicsBody>();
}

Ref<IPhysicsShape> PhysicsLevelBehavior::createRectangleShape(double x, double y, double width, double height) const
{
    auto shape = make<RectangleShape>();
    shape->bounds = {x, y, width, height};
    return shape;
}

void PhysicsLevelBehavior::addShapePair(IPhysicsShape& shape1, IPhysicsShape& shape2)
{
    // Picks the checker when the pair is formed, so that a step can call it without a search.
    _shapePairs.push({&shape1, &shape2, _contactCheckers.getContactChecker(shape1, shape2)});
}

void PhysicsLevelBehavior::removeAllBodies()
{
    // Clearing the contacts also ends a delivery that is under way, as its loop compares with the
    // size each time. The bodies go last because the other collections refer to them.
    _contacts.clear();
    _shapePairs.clear();
    _contactListeners.clear();
    _bodyPositions.clear();
    _bodies.clear();
}

void PhysicsLevelBehavior::moveBodies(double seconds)
{
    for (const Ref<IPhysicsBody>& body : _bodies) {
        // Taken before the move, and for static bodies too, which gives the contact test their
        // path. A position changed between steps counts as the new start and not as movement.
        _bodyPositions[body.get()] = body->position;
        if (!body->isStatic) {
            // Velocity changes before position, so the new speed already counts in this step: from
            // rest, with gravity 10 and 0.1 seconds, the speed becomes 1 and the body moves 0.1.
            body->accelerate(gravity.x * seconds, gravity.y * seconds);
            body->position += body->velocity * seconds;
        }
    }
}

void PhysicsLevelBehavior::checkContacts(const ShapePairCollection& pairs)
{
    _contacts.clear();
    _contacts.reserve(pairs.size());
    for (const ShapePair& pair : pairs) {
        Contact contact = createContact(*pair.shape1, *pair.shape2);
        // The checker gets the contact by reference and may fill in normal and time of impact, so
        // it is stored only afterwards.
        if (pair.contactChecker(contact))
            _contacts.push_back(contact);
    }
}

void PhysicsLevelBehavior::dispatchContacts()
{
    // Keeps alive the bodies that a listener lets go of: later contacts may still name their shapes.
    const Delivery delivery;

    // By index and by copy, since a listener that ends the level empties the list.
    for (std::size_t next = 0; next < _contacts.size();) {
        const Contact contact = _contacts[next++];
        _contactListeners.notify(contact);
        // The copy lets the other side be told even when the first listener has emptied the list.
        _contactListeners.notify(seenFromOtherSide(contact));
    }
    _contacts.clear();
}

int PhysicsLevelBehavior::findShapeContacts(const ContactCheckerCollection& checkers, IPhysicsShape& shape,
                                            Point position, std::vector<Contact>& contacts) const
{
    int count = 0;
    forEachShape(_bodies, shape.contactFilter(), [&](IPhysicsShape& other) {
        // Start and end are equal, which makes this a test at a standstill. The shape is taken at
        // the given position, wherever its own body is, and needs no body at all.
        Contact contact{sideOf(shape, position, position), sideOf(other, other.body->position, other.body->position)};
        if (checkers.getContactChecker(other, shape)(contact))
            CollectionUtility::storeAt(contacts, count++, contact);
    });
    return count;
}

void PhysicsLevelBehavior::pairWithEarlierBodies(IPhysicsShape& shape)
{
    for (const Ref<IPhysicsBody>& body : _bodies) {
        for (const Ref<IPhysicsShape>& other : body->shapes()) {
            if (shape.contactFilter().mayMeet(other->contactFilter()))
                addShapePair(shape, *other);
        }
    }
}

Contact PhysicsLevelBehavior::createContact(IPhysicsShape& shape1, IPhysicsShape& shape2) const
{
    // Both shapes must belong to bodies in the table, since at() throws for an unknown one.
    return {sideOf(shape1, _bodyPositions.at(shape1.body), shape1.body->position),
            sideOf(shape2, _bodyPositions.at(shape2.body), shape2.body->position)};
}

} // namespace framework::inline gameEngine
