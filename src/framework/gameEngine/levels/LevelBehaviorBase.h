#pragma once

#include "framework/gameEngine/BasicBehavior.h"
#include "framework/gameEngine/levels/LevelState.h"

namespace framework::inline gameEngine {

/// A level-wide rule or service. It is activated before the level has any object, and so waits for
/// SceneGraphObjectEvent::OBJECT_ADDED or LevelEvent::LEVEL_LOADED if it needs one.
///
/// A subclass may also be IConfigurable, IUpdateable (updated while active) and IDisposable (disposed of instead of
/// deactivated when the level ends).
class LevelBehaviorBase : public BasicBehavior {
public:
    using Constructor = void(std::string id, LevelState& owner);

    LevelBehaviorBase(std::string id, LevelState& owner) : BasicBehavior(std::move(id)), _levelState(owner) {}

    IBehaviorOwner& owner() const { return _levelState; }
    LevelState& levelState() const { return _levelState; }

private:
    LevelState& _levelState;
};

} // namespace framework::inline gameEngine
