/*
 * Offers running slice counts and the completed slices to readers, and announces the total as it
 * changes.
 */
#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/levels/LevelBehaviorBase.h"
#include "platform/object/WeakRef.h"
#include "quorvel/game/Slice.h"
#include "quorvel/game/events/SliceEvents.h"

namespace framework::inline gameEngine {
class GameObject;
}

namespace quorvel {

/// Counts the player's slices, and sends StatEvent.
class StatsBehavior : public LevelBehaviorBase, public virtual IConfigurable {
public:
    // Static text, so the event's view of it stays valid.
    static constexpr std::string_view STAT_SLICE_COUNT = "sliceCount";

    using LevelBehaviorBase::LevelBehaviorBase;

    // Completed slices only, so it matches the length of the list while the behavior is active.
    int successfulSliceCount = 0;
    int failedSliceCount = 0;
    /// The completed ones, in order.
    std::vector<Slice> slices;

    // Derived on each call, so it cannot drift from the two counters.
    int sliceCount() const { return successfulSliceCount + failedSliceCount; }

    void configure(const Value& configuration) override;
    void activate(const Value& state = {}) override;
    void deactivate() override;

private:
    void findSliceObject();
    void onSliceCompleted(const SliceEvent& event);
    void onSliceFailed();
    void announceSliceCount();

    std::string _sliceObjectTypeID;
    // Null until an object of the configured type is in the scene.
    WeakRef<GameObject> _sliceObject;
};

} // namespace quorvel
