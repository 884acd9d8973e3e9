#pragma once

#include "framework/gameEngine/levels/LevelState.h"
#include "framework/mvc/ViewManager.h"
#include "quorvel/builds/touchscreen/HUDView.h"
#include "quorvel/builds/touchscreen/MainMenuView.h"
#include "quorvel/builds/touchscreen/PauseView.h"
#include "quorvel/builds/touchscreen/WonLevelView.h"
#include "quorvel/ui/LevelButton.h"
#include "quorvel/views/PlayView.h"
#include "support/TestHost.h"

namespace quorvel {

struct GameRunOptions {
    static constexpr int ALL_LEVELS = 1000;

    int width = 480;
    int height = 800;
    std::uint64_t seed = 1;
    /// Empty for a temporary folder of the run's own.
    std::string storeFolder;
    /// Above 0, the store gets a game in which so many of the recorded levels have been won.
    int levelsWon = 0;
    /// As TestHostOptions has it.
    bool paintsIntoWindow = false;
};

/// The whole program under the test host, showing its main menu. Its services are static: one run to a process.
/// Whatever is asked for and is not there throws.
class GameRun {
public:
    explicit GameRun(const GameRunOptions& options = {});

    TestHost host;

    /// A screen that is fading out no longer counts.
    template <class Screen>
    bool shows() const
    {
        return ViewManager::getViewByType<Screen>() != nullptr;
    }

    template <class Screen>
    Screen& screen() const
    {
        if (auto* shown = ViewManager::getViewByType<Screen>())
            return *shown;
        throw Error("The screen is not shown");
    }

    auto& mainMenu() const { return screen<builds::touchscreen::MainMenuView>(); }
    auto& playScreen() const { return screen<PlayView>(); }
    auto& hud() const { return screen<builds::touchscreen::HUDView>(); }
    auto& pauseScreen() const { return screen<builds::touchscreen::PauseView>(); }
    auto& wonScreen() const { return screen<builds::touchscreen::WonLevelView>(); }
    LevelButton& levelButton(std::string_view levelID) const;

    /// Whether no scene is being sliced away and no screen is fading; settle() runs frames until then.
    bool isSettled() const;
    void settle();

    /// Both settle afterwards.
    void press(const DisplayObject& control);
    void pressKey(unsigned keyCode);

    /// From any screen but that of a level which is about to end, by the buttons that a player would use.
    void goToMainMenu();
    void openLevel(std::string_view levelID);

    /// After a win: runs frames until the won-level screen is fully there.
    void awaitWonScreen();

    /// Of the level on the screen.
    const std::string& levelID() const;
    LevelState& level() const;
    int sliceCount() const;
    double remainingArea() const;

    /// Between the game's 480 x 800 units and the stage's pixels, while a level is on the screen.
    Point toStage(Point inGame) const { return playScreen().gameCoordinatesObject->localToGlobal(inGame); }
    Point toGame(Point onStage) const { return playScreen().gameCoordinatesObject->globalToLocal(onStage); }

    /// In game coordinates, and so fast that no ball moves meanwhile.
    void swipe(Point from, Point to) { host.swipe(toStage(from), toStage(to)); }
};

} // namespace quorvel
