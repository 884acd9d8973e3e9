/*
 * Connects the three buttons and the menu keys of the pause screen to resuming, restarting or
 * leaving the level. Setup keeps the level's identifier for a later restart and adds the click
 * listeners; teardown takes the same ones off before the base class closes down. A click on the
 * resume button and the CLOSE action end in the same method, so both ways out behave alike.
 */
#include "quorvel/controllers/PauseController.h"

#include "framework/input/InputEvent.h"
#include "framework/input/MenuActions.h"
#include "framework/mvc/ViewManager.h"
#include "platform/events/PointerEvent.h"
#include "quorvel/controllers/Commands.h"
#include "quorvel/data/CustomMenuActions.h"
#include "quorvel/views/PauseView.h"

namespace quorvel {

void PauseController::initialize(const Value& data)
{
    MenuControllerBase::initialize(data);
    _levelID = data["levelID"].textOr("");

    auto& screen = viewAs<PauseView>();
    screen.resumeGameButton.addEventListener(PointerEvent::CLICK, this, &PauseController::resume);
    screen.restartLevelButton.addEventListener(PointerEvent::CLICK, this, &PauseController::restart);
    screen.mainMenuButton.addEventListener(PointerEvent::CLICK, &Commands::showMainMenu);
    setTabOrder({&screen.resumeGameButton, &screen.restartLevelButton, &screen.mainMenuButton});
}

void PauseController::deinitialize()
{
    auto& screen = viewAs<PauseView>();
    screen.resumeGameButton.removeEventListener(PointerEvent::CLICK, this, &PauseController::resume);
    screen.restartLevelButton.removeEventListener(PointerEvent::CLICK, this, &PauseController::restart);
    // Added without an owner, as a plain function, so it has to be removed in the same form.
    screen.mainMenuButton.removeEventListener(PointerEvent::CLICK, &Commands::showMainMenu);
    MenuControllerBase::deinitialize();
}

void PauseController::onInputAction(const InputEvent& event)
{
    MenuControllerBase::onInputAction(event);
    // The base class has already seen the action, so these cases add to its handling.
    if (event.action == MenuActions::CLOSE)
        resume();
    else if (event.action == CustomMenuActions::MUTE)
        Commands::toggleMute();
}

void PauseController::resume()
{
    ViewManager::removeView(*view);
}

void PauseController::restart()
{
    Commands::playLevel(_levelID);
}

} // namespace quorvel
