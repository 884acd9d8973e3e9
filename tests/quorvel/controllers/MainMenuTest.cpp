/*
 * Tests the main menu inside the running program: what it shows and ignores in a new game, and
 * when it offers the high scores. Scoreboard takes the place of a real service and announces each
 * change of its availability.
 */
#include "framework/input/Key.h"
#include "framework/mvc/ModelFactory.h"
#include "platform/object/Class.h"
#include "quorvel/Main.h"
#include "quorvel/data/Configuration.h"
#include "quorvel/data/Links.h"
#include "quorvel/models/IScoreboardModel.h"
#include "support/Testing.h"
#include "support/quorvel/GameRun.h"

#include <gmock/gmock.h>

using namespace quorvel;

namespace {

class Scoreboard : public virtual IScoreboardModel {
public:
    bool available() const override { return _available; }
    void showScoreboard() override { ++timesShown; }

    void setAvailable(bool available)
    {
        // Set before the event goes out, so that a listener that asks available() gets the new
        // value.
        _available = available;
        dispatchEvent(ScoreboardEvent(available ? ScoreboardEvent::AVAILABLE : ScoreboardEvent::UNAVAILABLE));
    }

    int timesShown = 0;

private:
    bool _available = false;
};

} // namespace

TEST(MainMenu, ShowsTheVersionOpensTheWebSiteAndIgnoresKeysAndLockedLevels)
{
    GameRun game;
    for (const unsigned key : {Key::ESCAPE, Key::P, Key::DOWN, Key::ENTER, Key::UP, Key::SPACE, Key::R})
        game.pressKey(key);
    // Nothing has been won yet, so this level is locked and the press must leave the menu up.
    game.press(game.levelButton("Triangle"));
    ASSERT_TRUE(game.shows<MainMenuView>());

    EXPECT_EQ(game.mainMenu().versionTextField.text(), "v " + Main::descriptor().versionNumber.value() + " Android");
    EXPECT_FALSE(game.mainMenu().highScoresButton.visible());
    game.press(game.mainMenu().webLinkButton);
    // Exactly one link: the keys and the press before must not have opened any.
    EXPECT_THAT(game.host.openedLinks(), testing::ElementsAre(Links::WEB_SITE));
}

TEST(MainMenu, OffersTheHighScoresWhileAScoreboardIsAvailable)
{
    // Has to be entered before the GameRun is made, since the program creates its models from this
    // list.
    Configuration::tree()["models"].items().push(Record{{"type", classOf<Scoreboard>()}});
    GameRun game({.width = 240, .height = 400});
    Scoreboard& scoreboard = *ModelFactory::getModel<Scoreboard>();
    EXPECT_FALSE(game.mainMenu().highScoresButton.visible());
    scoreboard.setAvailable(true);
    game.press(game.mainMenu().highScoresButton);
    EXPECT_EQ(scoreboard.timesShown, 1);
    scoreboard.setAvailable(false);
    EXPECT_FALSE(game.mainMenu().highScoresButton.visible());

    // The scoreboard comes back while a level is shown, so the menu opened afterwards has to find
    // out by itself and not from the event.
    game.openLevel("Square");
    scoreboard.setAvailable(true);
    game.goToMainMenu();
    game.press(game.mainMenu().highScoresButton);
    EXPECT_EQ(scoreboard.timesShown, 2);
}
