/*
 * Fills the won-level screen from the summary of the level just played and handles the choice of
 * what comes next. The summary arrives in the data given to the view, as PlayController passes it;
 * its figures go straight to the screen, and only the level's identifier is kept for the buttons.
 */
#include "quorvel/controllers/WonLevelControllerBase.h"

#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/models/ILevelSetupModel.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/mvc/ViewManager.h"
#include "platform/events/PointerEvent.h"
#include "quorvel/controllers/Commands.h"
#include "quorvel/models/LevelSummary.h"
#include "quorvel/views/WonLevelViewBase.h"

namespace quorvel {

void WonLevelControllerBase::initialize(const Value& data)
{
    MenuControllerBase::initialize(data);
    // The summary is dereferenced at once, so the screen has to be opened with one.
    const auto summary = data["levelSummary"].asObject<LevelSummary>();
    _levelID = summary->levelID;

    auto& screen = viewAs<WonLevelViewBase>();
    screen.nextLevelButton.addEventListener(PointerEvent::CLICK, this, &WonLevelControllerBase::playNextLevel);
    screen.replayLevelButton.addEventListener(PointerEvent::CLICK, this, &WonLevelControllerBase::replayLevel);
    screen.mainMenuButton.addEventListener(PointerEvent::CLICK, &Commands::showMainMenu);
    // Each figure goes with a flag that tells whether it is a new best.
    screen.setSliceCount(summary->sliceCount, summary->sliceCountNewBest);
    screen.setRemainingArea(summary->remainingArea, summary->remainingAreaNewBest);
    setTabOrder({&screen.nextLevelButton, &screen.replayLevelButton, &screen.mainMenuButton});
}

void WonLevelControllerBase::deinitialize()
{
    auto& screen = viewAs<WonLevelViewBase>();
    screen.nextLevelButton.removeEventListener(PointerEvent::CLICK, this, &WonLevelControllerBase::playNextLevel);
    screen.replayLevelButton.removeEventListener(PointerEvent::CLICK, this, &WonLevelControllerBase::replayLevel);
    screen.mainMenuButton.removeEventListener(PointerEvent::CLICK, &Commands::showMainMenu);
    MenuControllerBase::deinitialize();
}

void WonLevelControllerBase::playNextLevel()
{
    // After the last level there is no next one: the player goes to the level selection if the
    // configuration has such a scene, and otherwise to the main menu.
    if (const LevelSetup* next = ModelFactory::getModel<ILevelSetupModel>()->getNextLevel(_levelID))
        Commands::playLevel(next->id);
    else if (ViewManager::sceneExists("selectLevel"))
        ViewManager::loadScene("selectLevel");
    else
        Commands::showMainMenu();
}

void WonLevelControllerBase::replayLevel()
{
    Commands::playLevel(_levelID);
}

} // namespace quorvel
