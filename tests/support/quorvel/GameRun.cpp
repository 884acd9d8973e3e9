/*
 * Runs the program under a test host and steers it by taps and keys. The constructor fills the
 * store if asked to, starts Main::main and waits for the first screen to settle. press() and
 * pressKey() wait likewise, so goToMainMenu() and openLevel() can chain presses, each finding the
 * screen that the last one led to. The level queries look the model up at each call and throw when
 * no level is being played.
 */
#include "support/quorvel/GameRun.h"

#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/models/ILevelModel.h"
#include "framework/gameEngine/models/ILevelSetupModel.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/ui/transitions/TransitionScene.h"
#include "platform/storage/StoredObject.h"
#include "quorvel/Main.h"
#include "quorvel/data/LevelCatalogue.h"
#include "quorvel/game/levelBehaviors/ILevelProgressBehavior.h"
#include "quorvel/game/levelBehaviors/StatsBehavior.h"
#include "quorvel/models/GameState.h"

namespace quorvel {

namespace {

Record gameWithWins(int count)
{
    GameState game;
    game.id = GUID::create();
    for (const LevelDesign& design : levelCatalogue()) {
        const int won = static_cast<int>(game.levels.size());
        // Designs without a saved state get no record and do not count. A count beyond the
        // recorded levels wins them all.
        if (!design.stateSaved || won == count)
            continue;
        const auto& record = game.levels.emplace_back(make<GameStateLevel>(design.id));
        // Varies the figures from level to level: the first gets 3 slices, the sixth, with won at
        // 5, gets 3 + 2 + 2 = 7.
        record->slices = record->bestSlices = 3 + won / 2 + won % 3;
        record->areaRatio = record->bestAreaRatio = design.goal;
    }
    return game.serializeToObject();
}

template <class Condition>
void runUntil(TestHost& host, const Condition& isMet)
{
    constexpr int LONGEST_WAIT = 300;
    for (int frame = 0; frame < LONGEST_WAIT; ++frame) {
        // A frame runs before the first check, so input just given can take effect; a condition
        // that already holds still costs one frame.
        host.runFrames();
        if (isMet())
            return;
    }
    throw Error("The screen did not come to rest");
}

} // namespace

GameRun::GameRun(const GameRunOptions& options)
    : host({.width = options.width,
            .height = options.height,
            .seed = options.seed,
            .storeFolder = options.storeFolder,
            .paintsIntoWindow = options.paintsIntoWindow,
            .descriptor = Main::descriptor()})
{
    // Has to happen before the start, so that the program comes up with the game already in its
    // store.
    if (options.levelsWon > 0)
        host.application().openStoredObject("Profile")->set("games",
                                                            Array::from(std::vector{gameWithWins(options.levelsWon)}));
    host.start(&Main::main);
    settle();
}

LevelButton& GameRun::levelButton(std::string_view levelID) const
{
    // Relies on the menu holding its buttons in the order of the level setup model.
    const int index = ModelFactory::getModel<ILevelSetupModel>()->getLevelIndex(levelID);
    if (auto* button = dynamic_cast<LevelButton*>(mainMenu().levelButtonContainer.getChildAt(index)))
        return *button;
    throw Error(std::string("The menu does not list the level ").append(levelID));
}

bool GameRun::isSettled() const
{
    return dynamic_cast<TransitionScene&>(*ViewManager::currentScene()).status() == TransitionSceneStatus::NONE;
}

void GameRun::settle()
{
    runUntil(host, [this] { return isSettled(); });
}

void GameRun::press(const DisplayObject& control)
{
    host.tap(control);
    settle();
}

void GameRun::pressKey(unsigned keyCode)
{
    host.pressKey(keyCode);
    settle();
}

void GameRun::goToMainMenu()
{
    if (shows<MainMenuView>())
        return;
    if (shows<WonLevelViewBase>())
        return press(wonScreen().mainMenuButton);
    // From a level the way leads through the pause screen; if that is open already, only its
    // button is left to press.
    if (!shows<PauseView>())
        press(hud().menuButton);
    press(pauseScreen().mainMenuButton);
}

void GameRun::openLevel(std::string_view levelID)
{
    goToMainMenu();
    press(levelButton(levelID));
    if (!shows<PlayView>())
        throw Error(std::string("The menu does not open the level ").append(levelID));
}

void GameRun::awaitWonScreen()
{
    // The view can be found before its transition has ended, hence the second wait, which has a
    // frame limit of its own.
    runUntil(host, [this] { return shows<WonLevelViewBase>(); });
    settle();
}

const std::string& GameRun::levelID() const
{
    if (const LevelSetup* setup = ModelFactory::getModel<ILevelModel>()->currentLevel())
        return setup->id;
    throw Error("No level is being played");
}

LevelState& GameRun::level() const
{
    if (LevelState* state = ModelFactory::getModel<ILevelModel>()->currentLevelState())
        return *state;
    throw Error("No level is being played");
}

int GameRun::sliceCount() const
{
    return level().getBehaviorByType<StatsBehavior>()->sliceCount();
}

double GameRun::remainingArea() const
{
    // On the same scale as targetProgress(), which LevelSight divides by this figure to get the
    // area still to go.
    return level().getBehaviorByType<ILevelProgressBehavior>()->currentProgress();
}

} // namespace quorvel
