#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/events/SceneGraphObjectEvent.h"
#include "framework/gameEngine/objects/BehaviorBase.h"
#include "framework/gameEngine/physics/IPhysicsLevelBehavior.h"
#include "framework/gameEngine/physics/simple/PolygonShape.h"
#include "platform/object/WeakRef.h"
#include "quorvel/game/events/ShapeEvents.h"

namespace quorvel {

/// The rule that a slice must neither meet a ball nor part the balls, and that the piece with the balls stays.
class SliceObstaclesBehavior : public BehaviorBase, public virtual IConfigurable {
public:
    using BehaviorBase::BehaviorBase;

    void configure(const Value& configuration) override;
    void activate(const Value& state = {}) override;
    void deactivate() override;

    /// The shape of the first ball that the line meets, or null.
    const IPhysicsShape* getSliceCollisionObstacle(std::span<const Point> slicePoints);

    /// Only a ball's centre counts.
    int getShapeObstacleCount(std::span<const Point> outline) const;

private:
    void onShapeSlicing(ShapeSlicingEvent& event);
    void onShapeCheckSlice(ShapeSlicingEvent& event);
    void onSceneGraphObjectAdded(const SceneGraphObjectEvent& event);
    void onObstacleRemovedFromSceneGraph(const SceneGraphObjectEvent& event);
    void addObstacle(GameObject& obstacle);

    std::uint32_t _obstacleTag = 0;
    Ref<PolygonShape> _testShape = make<PolygonShape>();
    std::vector<Contact> _sliceContacts;

    WeakRef<IPhysicsLevelBehavior> _physicsLevelBehavior;
    std::vector<GameObject*> _obstacles;
};

} // namespace quorvel
