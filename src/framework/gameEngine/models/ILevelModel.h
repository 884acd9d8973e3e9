#pragma once

#include "framework/gameEngine/events/LevelEvent.h"
#include "framework/gameEngine/events/PauseEvent.h"
#include "framework/mvc/IModel.h"
#include "platform/events/EventDispatcher.h"

namespace framework::inline gameEngine {

class LevelSetup;
class LevelState;

/// Holds the one level that is being played. It sends LevelEvent and PauseEvent.
class ILevelModel : public virtual IModel, public virtual EventDispatcher {
public:
    /// Both are null between levels. They are set before any level behaviour is activated, and the state stays until
    /// the last has been deactivated.
    virtual LevelSetup* currentLevel() const = 0;
    virtual LevelState* currentLevelState() const = 0;

    /// The fixed step of every update, in seconds.
    virtual double frameTime() const = 0;

    /// Pausing is only announced: it is for the listeners to stop calling update().
    virtual bool paused() const = 0;
    virtual void setPaused(bool paused) = 0;

    /// Also ends a pause. Each field of the state replaces that of the level's initial state whole.
    virtual void loadLevel(Ref<LevelSetup> level, const Value& state = {}) = 0;
    virtual void unloadLevel() = 0;

    virtual void update() = 0;
};

} // namespace framework::inline gameEngine
