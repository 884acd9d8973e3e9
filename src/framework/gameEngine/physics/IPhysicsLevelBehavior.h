#pragma once

#include "framework/gameEngine/physics/ContactListener.h"
#include "framework/gameEngine/physics/IPhysicsBody.h"
#include "framework/util/IBehavior.h"

#include <vector>

namespace framework::inline gameEngine {

/// The physics world of a level. It moves bodies and reports their contacts; responding is up to the listeners.
///
/// A query writes into the caller's list from index 0 and returns the count. Entries beyond that are stale.
class IPhysicsLevelBehavior : public virtual IBehavior {
public:
    /// Pairs the body's shapes with those of the earlier bodies. Throws for a pair that has no contact checker.
    virtual void addBody(Ref<IPhysicsBody> body) = 0;

    /// Drops the body's listeners too. A listener may call it: contacts already found still reach the other body.
    virtual void removeBody(IPhysicsBody& body) = 0;

    /// As in addContactListener(body, {this, &Ball::onContact}). One that is added twice runs twice.
    virtual void addContactListener(const IPhysicsBody& body, const ContactListener& listener) = 0;
    virtual void removeContactListener(const IPhysicsBody& body, const ContactListener& listener) = 0;

    /// Tests a shape at the given position against the bodies where they stand; theirs is the otherShape side.
    virtual int getShapeContacts(IPhysicsShape& shape, Point position, std::vector<Contact>& contacts) const = 0;

    /// The shapes whose boxes overlap the rectangle and that may meet the filter.
    virtual int getShapesInBounds(const Rectangle& bounds, std::vector<IPhysicsShape*>& shapes,
                                  ContactFilter filter = {}) const = 0;

    /// The body is not added to the world.
    virtual Ref<IPhysicsBody> createBody() const = 0;
    virtual Ref<IPhysicsShape> createRectangleShape(double x, double y, double width, double height) const = 0;
};

} // namespace framework::inline gameEngine
