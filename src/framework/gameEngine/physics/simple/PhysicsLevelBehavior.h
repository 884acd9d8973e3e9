#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/IUpdateable.h"
#include "framework/gameEngine/levels/LevelBehaviorBase.h"
#include "framework/gameEngine/physics/IPhysicsLevelBehavior.h"
#include "framework/gameEngine/physics/simple/BodyListeners.h"
#include "framework/gameEngine/physics/simple/ContactCheckerCollection.h"
#include "framework/gameEngine/physics/simple/ShapePairCollection.h"

#include <unordered_map>

namespace framework::inline gameEngine {

/// A world for a handful of bodies: every pair of shapes that may meet is tested in every step.
class PhysicsLevelBehavior : public LevelBehaviorBase,
                             public virtual IUpdateable,
                             public virtual IConfigurable,
                             public virtual IPhysicsLevelBehavior {
public:
    using LevelBehaviorBase::LevelBehaviorBase;

    static const Class& configurationType();

    /// In units per second squared.
    Point gravity;

    void configure(const Value& configuration) override;
    void activate(const Value& state = {}) override;
    void deactivate() override;
    void update(double seconds) override;

    void addBody(Ref<IPhysicsBody> body) override;
    void removeBody(IPhysicsBody& body) override;
    void addContactListener(const IPhysicsBody& body, const ContactListener& listener) override;
    void removeContactListener(const IPhysicsBody& body, const ContactListener& listener) override;

    int getShapeContacts(IPhysicsShape& shape, Point position, std::vector<Contact>& contacts) const override;
    int getShapesInBounds(const Rectangle& bounds, std::vector<IPhysicsShape*>& shapes,
                          ContactFilter filter = {}) const override;

    Ref<IPhysicsBody> createBody() const override;
    Ref<IPhysicsShape> createRectangleShape(double x, double y, double width, double height) const override;

protected:
    virtual void addShapePair(IPhysicsShape& shape1, IPhysicsShape& shape2);
    virtual void removeAllBodies();

    void moveBodies(double seconds);

    /// Only collects, so that every pair of a pass is tested before a listener can move anything.
    void checkContacts(const ShapePairCollection& pairs);
    void dispatchContacts();

    int findShapeContacts(const ContactCheckerCollection& checkers, IPhysicsShape& shape, Point position,
                          std::vector<Contact>& contacts) const;

private:
    void pairWithEarlierBodies(IPhysicsShape& shape);
    Contact createContact(IPhysicsShape& shape1, IPhysicsShape& shape2) const;

    ContactCheckerCollection _contactCheckers;
    std::vector<Ref<IPhysicsBody>> _bodies;
    /// Where each body stood at the start of the step.
    std::unordered_map<const IPhysicsBody*, Point> _bodyPositions;
    ShapePairCollection _shapePairs;
    BodyListeners _contactListeners;
    /// Found in the current pass and waiting for delivery.
    std::vector<Contact> _contacts;
};

} // namespace framework::inline gameEngine
