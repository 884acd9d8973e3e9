/*
 * Fills the main menu with buttons for the levels of the default stage and plays the level whose
 * button is clicked. _levelButtons maps each button to its level id; it answers the clicks and
 * also serves to remove the listeners at the end. configure reads the web address that the link
 * button opens.
 */
#include "quorvel/controllers/MainMenuController.h"

#include "framework/configuration/ConfigurationManager.h"
#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/levels/StageSetup.h"
#include "framework/gameEngine/models/ILevelSetupModel.h"
#include "framework/mvc/ModelFactory.h"
#include "platform/Application.h"
#include "quorvel/controllers/Commands.h"
#include "quorvel/game/levelConfiguration/LevelLockConfiguration.h"
#include "quorvel/models/GameStateLevel.h"
#include "quorvel/models/IGameModel.h"
#include "quorvel/models/ILevelShapeModel.h"
#include "quorvel/views/MainMenuView.h"

namespace quorvel {

void MainMenuController::configure(const Value& data)
{
    MenuControllerBase::configure(data);
    _webLinkURL = data["webLinkURL"].textOr("");
}

void MainMenuController::initialize(const Value& data)
{
    MenuControllerBase::initialize(data);
    auto& menu = viewAs<MainMenuView>();
    // A version or name missing from the configuration is passed on as empty text.
    menu.setBuildVersion(ConfigurationManager::getValue({"build", "version"}).textOr(""),
                         ConfigurationManager::getValue({"build", "name"}).textOr(""));
    createLevelButtons();
    menu.webLinkButton.addEventListener(PointerEvent::CLICK, this, &MainMenuController::openWebLink);
}

void MainMenuController::deinitialize()
{
    viewAs<MainMenuView>().webLinkButton.removeEventListener(PointerEvent::CLICK, this,
                                                             &MainMenuController::openWebLink);
    for (const auto& [button, levelID] : _levelButtons)
        button->removeEventListener(PointerEvent::CLICK, this, &MainMenuController::onLevelButtonClicked);
    // Emptied once the listeners are gone, so that a later initialize starts with no old buttons.
    _levelButtons.clear();
    MenuControllerBase::deinitialize();
}

void MainMenuController::createLevelButtons()
{
    for (const Ref<LevelSetup>& level : ModelFactory::getModel<ILevelSetupModel>()->getDefaultStage()->levels) {
        const bool locked = ModelFactory::getModel<IGameModel>()->levelLocked(level->id);
        // The first level that is both locked and hidden ends the list. If level 3 is locked but
        // visible and level 4 locked and hidden, three buttons are made and level 5 is not looked
        // at.
        if (locked && level->getConfigurationSection<LevelLockConfiguration>()->hidden)
            break;
        addLevelButton(level->id, locked);
    }
}

void MainMenuController::addLevelButton(const std::string& levelID, bool locked)
{
    const auto* shapes = ModelFactory::getModel<ILevelShapeModel>();
    // A level may have no record yet, which counts as 0 slices below.
    const GameStateLevel* record = ModelFactory::getModel<IGameModel>()->getLevelState(levelID);
    // Each listed level must have shape points, because they are dereferenced; a missing colour
    // becomes 0.
    LevelButton& button = viewAs<MainMenuView>().addLevelButton(*shapes->getLevelShapePoints(levelID),
                                                                shapes->getLevelShapeColor(levelID).value_or(0), locked,
                                                                record ? record->bestSlices : 0);
    button.addEventListener(PointerEvent::CLICK, this, &MainMenuController::onLevelButtonClicked);
    // Keyed by the button, because a click event identifies its button but not the level.
    _levelButtons.emplace(&button, levelID);
}

void MainMenuController::onLevelButtonClicked(const Event& event)
{
    // currentTarget is the object that the listener was added to, so it is the button even if a
    // part inside it was hit. Each button with this listener is in the map, so the lookup
    // succeeds.
    Commands::playLevel(_levelButtons.at(event.currentTarget()));
}

void MainMenuController::openWebLink()
{
    Application::current().openLink(_webLinkURL);
}

} // namespace quorvel
