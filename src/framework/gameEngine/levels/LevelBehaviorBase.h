#pragma once

#include "framework/util/IBehaviorOwner.h"

namespace framework::inline gameEngine {

class LevelState;

/// A level-wide rule or service. It is activated before the level has any object, and so waits for
/// SceneGraphObjectEvent::OBJECT_ADDED or LevelEvent::LEVEL_LOADED if it needs one.
///
/// A subclass may also be IConfigurable, IUpdateable (updated while active) and IDisposable (disposed of instead of
/// deactivated when the level ends).
class LevelBehaviorBase : public virtual IBehavior {
public:
    using Constructor = void(std::string id, LevelState& levelState);

    LevelBehaviorBase(std::string id, LevelState& levelState);

    IBehaviorOwner& owner;
    LevelState& levelState;

    const std::string& id() const override { return _id; }
    bool active() const override { return _active; }

    void activate(const Value& state = {}) override;
    void deactivate() override;
    Record getState() const override;
    void restoreState(const Value& state) override;

private:
    std::string _id;
    bool _active = false;
};

} // namespace framework::inline gameEngine
