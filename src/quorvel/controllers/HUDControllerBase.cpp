/*
 * Ties the level's state, the sound settings and the HUD view together through events. initialize
 * fills the controls from current values and registers the listeners; from then on level events
 * move the progress bar, and the mute box and the setting follow each other. pause puts the level
 * on hold until the pause view leaves the stage, which resumes it. deinitialize removes the
 * listeners before it drops the pointers that their handlers use.
 */
#include "quorvel/controllers/HUDControllerBase.h"

#include "framework/events/ValueEvent.h"
#include "framework/gameEngine/GameSettings.h"
#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/models/ILevelModel.h"
#include "framework/gameEngine/models/ILevelSetupModel.h"
#include "framework/input/InputEvent.h"
#include "framework/input/MenuActions.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/mvc/Scene.h"
#include "framework/mvc/ViewManager.h"
#include "framework/settings/SettingsManager.h"
#include "platform/events/PointerEvent.h"
#include "quorvel/controllers/Commands.h"
#include "quorvel/data/CustomMenuActions.h"
#include "quorvel/game/events/LevelProgressEvent.h"
#include "quorvel/game/levelBehaviors/ILevelProgressBehavior.h"
#include "quorvel/game/levelConfiguration/LevelGoalsConfiguration.h"
#include "quorvel/models/ILevelShapeModel.h"
#include "quorvel/views/HUDViewBase.h"

namespace quorvel {

void HUDControllerBase::initialize(const Value& data)
{
    MenuControllerBase::initialize(data);
    _hudView = &viewAs<HUDViewBase>();
    _levelModel = ModelFactory::getModel<ILevelModel>();
    // A level must be current, since its state is dereferenced here and its configuration soon
    // after.
    _levelState = refTo(*_levelModel->currentLevelState());

    _levelState->addEventListener(LevelProgressEvent::PROGRESS_CHANGED, this,
                                  &HUDControllerBase::onLevelProgressChanged);
    _levelState->addEventListener(ValueEvent::VALUE_CHANGED, this, &HUDControllerBase::onLevelValueChanged);
    _hudView->menuButton.addEventListener(PointerEvent::CLICK, this, &HUDControllerBase::pause);
    initializeProgressBar();
    initializeMuteCheckBox();

    const LevelSetup* defaultLevel = ModelFactory::getModel<ILevelSetupModel>()->getDefaultLevel();
    // Levels are compared by id, and without a default level there is no tutorial.
    if (defaultLevel && defaultLevel->id == levelID())
        ViewManager::addView("tutorial");
}

void HUDControllerBase::deinitialize()
{
    SettingsManager::removeEventListener(ValueEvent::VALUE_CHANGED, this, &HUDControllerBase::onSettingsValueChanged);
    // Has to happen before the level model is dropped: onPauseViewRemoved would use the null
    // pointer if the pause view left the stage later.
    forgetPauseView();
    // initialize sets the state before it registers these listeners, so a null state means that
    // there are none to remove.
    if (_levelState) {
        _hudView->menuButton.removeEventListener(PointerEvent::CLICK, this, &HUDControllerBase::pause);
        _hudView->muteCheckBox.removeEventListener(Event::CHANGE, this, &HUDControllerBase::onMuteCheckBoxChanged);
        // onLevelValueChanged may have removed this one already, when the level was decided.
        _levelState->removeEventListener(ValueEvent::VALUE_CHANGED, this, &HUDControllerBase::onLevelValueChanged);
        _levelState->removeEventListener(LevelProgressEvent::PROGRESS_CHANGED, this,
                                         &HUDControllerBase::onLevelProgressChanged);
    }
    _hudView = nullptr;
    _levelModel = nullptr;
    _levelState = nullptr;
    MenuControllerBase::deinitialize();
}

void HUDControllerBase::pause()
{
    setInputEnabled(false);
    _pauseView = refTo(ViewManager::addView("pause", Record{{"levelID", levelID()}}));
    // The pause has no other end than this event: however the view leaves the stage,
    // onPauseViewRemoved resumes the level and turns the input on.
    _pauseView->addEventListener(Event::REMOVED_FROM_STAGE, this, &HUDControllerBase::onPauseViewRemoved);
    _levelModel->setPaused(true);
}

void HUDControllerBase::onInputAction(const InputEvent& event)
{
    // The base gets every action first, including those handled below.
    MenuControllerBase::onInputAction(event);
    switch (event.action) {
    case MenuActions::PAUSE:
    case MenuActions::DEACTIVATE:
        return pause();
    case CustomMenuActions::RESTART:
        // A restart loads the current scene again with the same level id.
        return ViewManager::loadScene(ViewManager::currentScene()->id, Record{{"levelID", levelID()}});
    case CustomMenuActions::MUTE:
        // The check box is not touched here; it follows through onSettingsValueChanged.
        return Commands::toggleMute();
    }
}

const std::string& HUDControllerBase::levelID() const
{
    // The reference points into the current level, so it must not be kept beyond that level.
    return _levelModel->currentLevel()->id;
}

void HUDControllerBase::initializeProgressBar()
{
    const auto* progress = _levelState->getBehaviorByType<ILevelProgressBehavior>();
    const auto* goals = _levelModel->currentLevel()->getConfigurationSection<LevelGoalsConfiguration>();
    LevelProgressBar& bar = _hudView->progressBar;
    // Both values are read once for the start; later progress arrives through
    // onLevelProgressChanged.
    bar.setGoal(progress->targetProgress());
    bar.setProgress(progress->currentProgress());
    bar.setVisible(goals->progressVisible);
    // A level without a colour gets 0.
    bar.setBarColor(ModelFactory::getModel<ILevelShapeModel>()->getLevelShapeColor(levelID()).value_or(0));
}

void HUDControllerBase::initializeMuteCheckBox()
{
    // Set before the listener is added, so that filling in the box cannot run
    // onMuteCheckBoxChanged.
    _hudView->muteCheckBox.setChecked(SettingsManager::settings<ISoundSettings>()->soundEffectsMuted());
    _hudView->muteCheckBox.addEventListener(Event::CHANGE, this, &HUDControllerBase::onMuteCheckBoxChanged);
    SettingsManager::addEventListener(ValueEvent::VALUE_CHANGED, this, &HUDControllerBase::onSettingsValueChanged);
}

void HUDControllerBase::forgetPauseView()
{
    // There may be no pause view, as when deinitialize runs during play. The listener goes first,
    // while the reference is still held.
    if (_pauseView)
        _pauseView->removeEventListener(Event::REMOVED_FROM_STAGE, this, &HUDControllerBase::onPauseViewRemoved);
    _pauseView = nullptr;
}

void HUDControllerBase::onPauseViewRemoved()
{
    forgetPauseView();
    // Undoes what pause did to the level and the input.
    _levelModel->setPaused(false);
    setInputEnabled(true);
}

void HUDControllerBase::onMuteCheckBoxChanged()
{
    SettingsManager::settings<ISoundSettings>()->setSoundEffectsMuted(_hudView->muteCheckBox.checked());
}

void HUDControllerBase::onSettingsValueChanged(const ValueEvent& event)
{
    // Other settings raise this event too, so the name is checked before the value is read as a
    // boolean. Changes from elsewhere, such as the mute key, reach the box this way.
    if (event.propertyName == GameSettings::PROPERTY_SOUND_EFFECTS_MUTED)
        _hudView->muteCheckBox.setChecked(event.newValue.asBoolean());
}

void HUDControllerBase::onLevelProgressChanged(const LevelProgressEvent& event)
{
    _hudView->progressBar.setProgress(event.progress);
}

void HUDControllerBase::onLevelValueChanged(const ValueEvent& event)
{
    const bool decided = event.newValue == LevelStatus::WON || event.newValue == LevelStatus::LOST;
    // Both tests are needed: the status also changes to values that decide nothing, and other
    // properties raise the same event.
    if (event.propertyName != LevelState::PROPERTY_STATUS || !decided)
        return;
    setInputEnabled(false);
    // The first decision is final for this controller, so later changes of the status are no
    // longer heard.
    _levelState->removeEventListener(ValueEvent::VALUE_CHANGED, this, &HUDControllerBase::onLevelValueChanged);
}

} // namespace quorvel
