/*
 * Finds the slice object, now or when it is added, and counts its completed and failed slices.
 * Each of these events raises one counter and then announces the new total to the level state.
 */
#include "quorvel/game/levelBehaviors/StatsBehavior.h"

#include "framework/gameEngine/events/SceneGraphObjectEvent.h"
#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "quorvel/game/events/StatEvent.h"

namespace quorvel {

void StatsBehavior::configure(const Value& configuration)
{
    _sliceObjectTypeID = configuration["sliceObjectTypeID"].textOr("");
}

void StatsBehavior::activate(const Value& state)
{
    LevelBehaviorBase::activate(state);
    // The counts are reset here and not on deactivation, so they can still be read afterwards,
    // whereas the slices are cleared at both ends.
    successfulSliceCount = 0;
    failedSliceCount = 0;
    slices.clear();
    levelState().sceneGraph->addEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this,
                                              &StatsBehavior::findSliceObject);
    findSliceObject();
}

void StatsBehavior::deactivate()
{
    slices.clear();
    // Matters when the slice object was never found; a successful search removes this listener
    // itself.
    levelState().sceneGraph->removeEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this,
                                                 &StatsBehavior::findSliceObject);
    if (_sliceObject) {
        _sliceObject->removeEventListener(SliceEvent::SLICE_COMPLETED, this, &StatsBehavior::onSliceCompleted);
        _sliceObject->removeEventListener(SliceFailedEvent::SLICE_FAILED, this, &StatsBehavior::onSliceFailed);
    }
    _sliceObject = nullptr;
    LevelBehaviorBase::deactivate();
}

void StatsBehavior::findSliceObject()
{
    _sliceObject = levelState().sceneGraph->getFirstObjectByType(_sliceObjectTypeID);
    if (!_sliceObject)
        return;
    levelState().sceneGraph->removeEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this,
                                                 &StatsBehavior::findSliceObject);
    _sliceObject->addEventListener(SliceEvent::SLICE_COMPLETED, this, &StatsBehavior::onSliceCompleted);
    _sliceObject->addEventListener(SliceFailedEvent::SLICE_FAILED, this, &StatsBehavior::onSliceFailed);
}

void StatsBehavior::onSliceCompleted(const SliceEvent& event)
{
    // Keeps just the ends of the path, which must not be empty: (0, 5), (4, 6), (10, 5) is stored
    // as (0, 5) and (10, 5).
    slices.push_back({event.slicePoints.front(), event.slicePoints.back()});
    ++successfulSliceCount;
    announceSliceCount();
}

void StatsBehavior::onSliceFailed()
{
    // A failed slice counts towards the total but is not added to the list.
    ++failedSliceCount;
    announceSliceCount();
}

void StatsBehavior::announceSliceCount()
{
    // Sends the sum, so three completed and two failed slices are announced as 5.
    levelState().dispatchEvent(StatEvent(StatEvent::STAT_CHANGED, STAT_SLICE_COUNT, sliceCount()));
}

} // namespace quorvel
