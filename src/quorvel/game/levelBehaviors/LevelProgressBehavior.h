/*
 * Keeps the areas and watched objects behind the win and loss decision. The configured type IDs
 * lead to two objects at level load, and their events then update the current area or end the
 * level.
 */
#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/levels/LevelBehaviorBase.h"
#include "framework/gameEngine/objects/GameObject.h"
#include "platform/object/WeakRef.h"
#include "quorvel/game/events/ShapeEvents.h"
#include "quorvel/game/events/SliceEvents.h"
#include "quorvel/game/levelBehaviors/ILevelProgressBehavior.h"

namespace quorvel {

/// Measures what remains of the shape, sends LevelProgressEvent, and decides whether the level is won or lost.
class LevelProgressBehavior : public LevelBehaviorBase,
                              public virtual IConfigurable,
                              public virtual ILevelProgressBehavior {
public:
    using LevelBehaviorBase::LevelBehaviorBase;

    void configure(const Value& configuration) override;
    void activate(const Value& state = {}) override;
    void deactivate() override;

    double targetProgress() const override { return _maxAreaRatio; }
    // Both areas start at 1, so this reads 1, without dividing by zero, until a shape has been
    // measured.
    double currentProgress() const override { return _currentArea / _startingArea; }

private:
    void onLevelLoaded();
    void onPointsChanged(const ShapeEvent& event);
    void onSliceFailed(const SliceFailedEvent& event);
    void announceProgress(double area);
    GameObject& objectOfType(const std::string& typeID) const;

    std::string _shapeObjectTypeID;
    std::string _sliceLineObjectTypeID;
    // Weak, so watching does not keep the objects alive; both are null until the level has loaded.
    WeakRef<GameObject> _shapeObject;
    WeakRef<GameObject> _sliceLineObject;

    // A share of the starting area, unlike the two fields below, which hold areas.
    double _maxAreaRatio = 0;
    double _startingArea = 1;
    double _currentArea = 1;
};

} // namespace quorvel
