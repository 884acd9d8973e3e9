#pragma once

#include "framework/gameEngine/physics/simple/PhysicsLevelBehavior.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// The game's world. It settles the balls among themselves and with the slice line first, and with the outline
/// after that, so a ball that another pushes across the outline is back inside within the same step.
///
/// Steps and queries use the backup table alone, but every pair needs a row in the main table too.
class ShapePhysicsLevelBehavior : public PhysicsLevelBehavior {
public:
    using PhysicsLevelBehavior::PhysicsLevelBehavior;

    static const Class& configurationType();

    void configure(const Value& configuration) override;
    void update(double seconds) override;
    void removeBody(IPhysicsBody& body) override;
    int getShapeContacts(IPhysicsShape& shape, Point position, std::vector<Contact>& contacts) const override;

protected:
    void addShapePair(IPhysicsShape& shape1, IPhysicsShape& shape2) override;
    void removeAllBodies() override;

private:
    ContactCheckerCollection _backupContactCheckers;
    ShapePairCollection _nonLevelShapePairs;
    ShapePairCollection _levelShapePairs;
};

} // namespace quorvel
