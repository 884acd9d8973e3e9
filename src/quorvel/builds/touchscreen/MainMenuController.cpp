/*
 * Extends the shared menu with the total points and a high-scores button whose visibility follows
 * the scoreboard. initialize lets the base set up first and then registers its listeners;
 * deinitialize removes the same ones before the base is taken down. The scoreboard model is
 * optional, and without it the button stays hidden.
 */
#include "quorvel/builds/touchscreen/MainMenuController.h"

#include "framework/mvc/ModelFactory.h"
#include "platform/events/PointerEvent.h"
#include "quorvel/builds/touchscreen/MainMenuView.h"
#include "quorvel/models/IGameModel.h"
#include "quorvel/models/IScoreboardModel.h"

namespace quorvel::builds::touchscreen {

void MainMenuController::initialize(const Value& data)
{
    quorvel::MainMenuController::initialize(data);
    const auto* game = ModelFactory::getModel<IGameModel>();
    // A game state must be current by now, because it is dereferenced here.
    viewAs<MainMenuView>().setPoints(game->getGamePoints(*game->currentGameState()));

    auto* scoreboard = ModelFactory::getModel<IScoreboardModel>();
    // Sets the starting visibility, since the two events below report only later changes.
    highScoresButton().setVisible(scoreboard && scoreboard->available());
    if (scoreboard) {
        scoreboard->addEventListener(ScoreboardEvent::AVAILABLE, this, &MainMenuController::onScoreboardAvailable);
        scoreboard->addEventListener(ScoreboardEvent::UNAVAILABLE, this, &MainMenuController::onScoreboardUnavailable);
        // The click goes straight to the model, so this controller needs no handler for it.
        highScoresButton().addEventListener(PointerEvent::CLICK, scoreboard, &IScoreboardModel::showScoreboard);
    }
}

void MainMenuController::deinitialize()
{
    // Mirrors initialize: each removal repeats the event, target and method of its registration.
    if (auto* scoreboard = ModelFactory::getModel<IScoreboardModel>()) {
        scoreboard->removeEventListener(ScoreboardEvent::AVAILABLE, this, &MainMenuController::onScoreboardAvailable);
        scoreboard->removeEventListener(ScoreboardEvent::UNAVAILABLE, this,
                                        &MainMenuController::onScoreboardUnavailable);
        highScoresButton().removeEventListener(PointerEvent::CLICK, scoreboard, &IScoreboardModel::showScoreboard);
    }
    quorvel::MainMenuController::deinitialize();
}

Button& MainMenuController::highScoresButton() const
{
    return viewAs<MainMenuView>().highScoresButton;
}

void MainMenuController::onScoreboardAvailable()
{
    highScoresButton().setVisible(true);
}

void MainMenuController::onScoreboardUnavailable()
{
    highScoresButton().setVisible(false);
}

} // namespace quorvel::builds::touchscreen
