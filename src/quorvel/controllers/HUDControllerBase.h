#pragma once

#include "framework/gameEngine/controllers/MenuControllerBase.h"
#include "quorvel/Prelude.h"

namespace framework::inline events {
class ValueEvent;
}

namespace framework::inline gameEngine {
class ILevelModel;
class LevelState;
} // namespace framework::inline gameEngine

namespace quorvel {

class HUDViewBase;
class LevelProgressEvent;

/// Keeps the heads-up display up to date, and pauses, restarts and mutes on its buttons and the keys. Its input is off
/// while the pause screen is on the stage and once the level is decided.
class HUDControllerBase : public MenuControllerBase {
public:
    /// The level must be loaded. On the default level it adds the tutorial.
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

    void pause();

protected:
    void onInputAction(const InputEvent& event) override;

private:
    const std::string& levelID() const;
    void initializeProgressBar();
    void initializeMuteCheckBox();
    void forgetPauseView();

    void onPauseViewRemoved();
    void onMuteCheckBoxChanged();
    void onSettingsValueChanged(const ValueEvent& event);
    void onLevelProgressChanged(const LevelProgressEvent& event);
    void onLevelValueChanged(const ValueEvent& event);

    HUDViewBase* _hudView = nullptr;
    ILevelModel* _levelModel = nullptr;
    /// Shared, because the play controller unloads the level before this one is deinitialised.
    Ref<LevelState> _levelState;
    Ref<DisplayObject> _pauseView;
};

} // namespace quorvel
