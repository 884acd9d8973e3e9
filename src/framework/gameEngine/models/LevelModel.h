/*
 * Owns the running level and its state, and lends both out as raw pointers that are null between
 * levels. The step outlasts the levels, whereas each load clears the pause flag.
 */
#pragma once

#include "framework/IInitializable.h"
#include "framework/gameEngine/models/ILevelModel.h"

namespace framework::inline gameEngine {

class LevelModel : public virtual ILevelModel, public virtual IInitializable {
public:
    /// Takes the frame time from the stage's frame rate.
    void initialize(const Value& data = {}) override;
    // A loaded level is not ended here; that takes unloadLevel().
    void deinitialize() override {}

    LevelSetup* currentLevel() const override { return _currentLevel.get(); }
    LevelState* currentLevelState() const override { return _currentLevelState.get(); }
    double frameTime() const override { return _frameTime; }

    bool paused() const override { return _paused; }
    void setPaused(bool paused) override;

    void loadLevel(Ref<LevelSetup> level, const Value& state = {}) override;
    void unloadLevel() override;
    void update() override;

private:
    Ref<LevelSetup> _currentLevel;
    Ref<LevelState> _currentLevelState;
    double _frameTime = 0;
    // Starts as true, so the first loadLevel() counts as a change and sends RESUMED.
    bool _paused = true;
};

} // namespace framework::inline gameEngine
