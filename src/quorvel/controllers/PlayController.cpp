/*
 * Steps the level on each frame, watches for a win or a loss and then leads the level through its
 * ending. The result is stored as soon as the status changes, and the normal frame handling gives
 * way to a countdown that still steps the level. When the countdown runs out, a loss loads the
 * same level again, while a win opens the won-level screen and a third frame handler keeps the
 * level moving behind it.
 */
#include "quorvel/controllers/PlayController.h"

#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/levels/LevelSummaryBase.h"
#include "framework/gameEngine/models/IGameStateModel.h"
#include "framework/gameEngine/models/IGameStateStorageModel.h"
#include "framework/gameEngine/models/ILevelModel.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/instrumentation/LogManager.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/mvc/ViewManager.h"
#include "platform/Application.h"
#include "platform/display/Stage.h"
#include "quorvel/controllers/Commands.h"
#include "quorvel/game/levelConfiguration/LevelLockConfiguration.h"
#include "quorvel/models/IStatsModel.h"
#include "quorvel/views/PlayView.h"

namespace quorvel {

void PlayController::configure(const Value& data)
{
    PlayControllerBase::configure(data);
    _wonLevelDelay = data["wonLevelDelay"].numberOr(0);
    _lostLevelDelay = data["lostLevelDelay"].numberOr(0);
}

void PlayController::initialize(const Value& data)
{
    // Set before the base class starts, since coordinateObject and updateDrawTransform dereference
    // it and may be needed from there.
    _view = &viewAs<PlayView>();
    PlayControllerBase::initialize(data);
    // After the view, which has to replace its surface first.
    _view->stage()->addEventListener(Event::RESIZE, this, &PlayController::onStageResize);
}

void PlayController::deinitialize()
{
    _view = nullptr;
    // Reached through the application, so that removal does not depend on the view still being on
    // a stage.
    Application::current().stage().removeEventListener(Event::RESIZE, this, &PlayController::onStageResize);
    // The controller can close before, during or after the countdown, so the handlers of both
    // phases are taken off.
    view->removeEventListener(Event::ENTER_FRAME, this, &PlayController::onLevelEndingEnterFrame);
    view->removeEventListener(Event::ENTER_FRAME, this, &PlayController::onLevelEndedEnterFrame);
    PlayControllerBase::deinitialize();
}

DisplayObject* PlayController::coordinateObject() const
{
    return _view->gameCoordinatesObject.get();
}

void PlayController::updateDrawTransform(Matrix& transform)
{
    PlayControllerBase::updateDrawTransform(transform);
    // The scale is applied after the base transform and so stretches its offsets too: at a scale
    // of 2, a point the base class puts at (10, 5) lands at (20, 10).
    transform = transform.then(Matrix::scaling(coordinateObject()->scaleX(), coordinateObject()->scaleY()));
}

void PlayController::onViewEnterFrame()
{
    PlayControllerBase::onViewEnterFrame();
    // The step may have replaced the scene.
    if (!levelModel)
        return;
    // Read after the step, so a slice that decides the level ends it in the same frame.
    const LevelStatus status = levelModel->currentLevelState()->status();
    if (status == LevelStatus::WON || status == LevelStatus::LOST)
        beginEnding(status == LevelStatus::WON);
}

void PlayController::onLevelPaused()
{
    PlayControllerBase::onLevelPaused();
    stopInput();
}

void PlayController::onLevelResumed()
{
    PlayControllerBase::onLevelResumed();
    startInput();
}

Ref<ILevelSummary> PlayController::endLevel()
{
    stopInput();
    // If the pause were still followed, onLevelResumed could turn the input back on during the
    // ending.
    stopFollowingPause();
    auto* gameModel = ModelFactory::getModel<IGameStateModel>();
    // The result has to enter the game state before saveGame writes that state out.
    Ref<ILevelSummary> summary = gameModel->saveLevel(levelID, *levelModel->currentLevelState());
    ModelFactory::getModel<IGameStateStorageModel>()->saveGame(refTo(*gameModel->currentGameState()));
    return summary;
}

void PlayController::beginEnding(bool won)
{
    LogManager::logDebug(*this, won ? "Level won" : "Level lost");
    // Comes first because saveStats dereferences the summary, and the end of the countdown reads
    // the status from it.
    _levelSummary = endLevel();
    if (won)
        saveStats();
    _timeUntilLevelEnded = won ? _wonLevelDelay : _lostLevelDelay;
    stopFrames();
    view->addEventListener(Event::ENTER_FRAME, this, &PlayController::onLevelEndingEnterFrame);
}

void PlayController::saveStats() const
{
    // Statistics are kept only for levels whose lock section has stateSaved set, and only if a
    // stats model is registered.
    const auto* lock = levelModel->currentLevel()->getConfigurationSection<LevelLockConfiguration>();
    auto* stats = ModelFactory::getModel<IStatsModel>();
    if (stats && lock && lock->stateSaved)
        stats->saveLevelStats(*_levelSummary);
}

void PlayController::onLevelEndingEnterFrame()
{
    // Taken before the step, which may leave levelModel null. With a delay of 1 and frame times of
    // 0.25, the fourth frame reaches 0 and ends the wait; a delay of 0 ends it on the first frame.
    _timeUntilLevelEnded -= levelModel->frameTime();
    // Calls the base version directly: the override would find the level still won or lost and
    // begin the ending again.
    PlayControllerBase::onViewEnterFrame();
    if (!levelModel || _timeUntilLevelEnded > 0)
        return;

    view->removeEventListener(Event::ENTER_FRAME, this, &PlayController::onLevelEndingEnterFrame);
    if (refAs<LevelSummaryBase>(_levelSummary)->status == LevelStatus::WON) {
        view->addEventListener(Event::ENTER_FRAME, this, &PlayController::onLevelEndedEnterFrame);
        ViewManager::addView("wonLevel", Record{{"levelSummary", _levelSummary}});
    } else {
        Commands::playLevel(levelID);
    }
}

/// Draws at once, since a paused level would otherwise leave the new surface black.
void PlayController::onStageResize()
{
    sceneGraph().invalidateGraphicBounds();
    draw();
}

} // namespace quorvel
