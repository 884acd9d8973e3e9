#pragma once

#include "framework/gameEngine/controllers/PlayControllerBase.h"
#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/models/ILevelModel.h"
#include "support/TestHost.h"

struct SmallGameOptions {
    /// The record of the one level, "small".
    platform::Record level;
    platform::Array objects;
    /// The entry of the control-scheme model.
    platform::Record controlSchemes;
    const platform::Class* controllerType = nullptr;
    TestHostOptions host;
};

/// The engine's services and models around a single level, with GameSettings that select control scheme 1.
class SmallGame {
public:
    explicit SmallGame(const SmallGameOptions& options = {});

    /// Loads the play scene.
    void play(const platform::Record& data = {{"levelID", "small"}});

    /// Loads an empty scene.
    void leave();

    framework::ILevelModel& levelModel() const;
    framework::LevelState& level() const { return *levelModel().currentLevelState(); }

    TestHost host;
};
