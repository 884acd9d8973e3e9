/*
 * Plays levels through a simulated game until the won-level screen opens, then checks its texts,
 * its new-best marks, its keys and its advert. awaitResult condenses the result texts into one
 * string, and advertFor wins Square and reports the advert chosen for a given random number. Both
 * wait for the won screen themselves, so a test presses buttons only after they return. Time and
 * chance come from game.host, which lets the advert tests place each draw at an exact hour.
 */
#include "framework/input/Key.h"
#include "quorvel/data/Levels.h"
#include "quorvel/data/Links.h"
#include "quorvel/data/Scenes.h"
#include "support/Testing.h"
#include "support/quorvel/GameRun.h"
#include "support/quorvel/SquareLevel.h"
#include "support/quorvel/TestPlayer.h"

#include <gmock/gmock.h>

using namespace quorvel;
using testing::ElementsAre;

namespace {

constexpr double HOUR = 3'600'000;
const GameRunOptions SMALL_STAGE{.width = 120, .height = 200};

/// Slices, remaining area, points and total; a star marks a new best.
std::string awaitResult(GameRun& game)
{
    game.awaitWonScreen();
    const auto& screen = game.wonScreen();
    std::string result;
    // Text fields are looked up by name, so the three prefixes here must match the child names in
    // the scene. A missing mark and an invisible one read the same.
    for (const std::string name : {"sliceCount", "remainingArea", "points"}) {
        const DisplayObject* mark = screen.findChild(name + "NewBestTextField");
        result += screen.child<TextField>(name + "TextField").text() + (mark && mark->visible() ? "* " : " ");
    }
    return result + screen.totalPointsTextField.text();
}

/// Wins a level, and gives the variant that the advert panel picks with that random number.
std::string advertFor(GameRun& game, double chance)
{
    game.openLevel("Square");
    cutSquareAt(game, 335);
    game.host.runFrames(10);
    // Queued only after ten frames have run, so that no draw made during those frames can use up
    // the number meant for the advert.
    game.host.queueRandom({chance});
    game.awaitWonScreen();
    return game.wonScreen().ad.visible() ? game.wonScreen().ad.currentFrameLabel() : "none";
}

} // namespace

TEST(WonLevelScreen, MarksEachNewBestOnItsOwn)
{
    GameRun game(SMALL_STAGE);
    game.openLevel("Square");
    cutSquareAt(game, 500);
    cutSquareAt(game, 335);
    // Square is 200 * 1.5 = 300 units high on the stage, and the cut at 335 leaves 85 of them,
    // which is 28%.
    EXPECT_EQ(awaitResult(game), "2* 28%* 35* 35");

    game.press(game.wonScreen().replayLevelButton);
    cutSquareAt(game, 339);
    // One slice is a better count and 70 a better score, but 89 of 300 units is 30%, worse than
    // the earlier 28%, so that value has no star. The total rises to 70 rather than 105: a replay
    // replaces the level's points instead of adding to them.
    EXPECT_EQ(awaitResult(game), "1* 30% 70* 70");

    game.press(game.wonScreen().replayLevelButton);
    cutSquareAt(game, 370);
    game.swipe({240, 200}, {240, 600});
    // The first cut leaves 120 of 300 units, 40%, and the upright swipe through the middle halves
    // that to 20%. Only the area is a new best, and the total keeps the better 70 points.
    EXPECT_EQ(awaitResult(game), "2 20%* 40 70");
    EXPECT_EQ(game.wonScreen().currentFrameLabel(), "newBest");

    game.openLevel("Tutorial");
    ASSERT_TRUE(TestPlayer(game).win());
    // The tutorial shows a dash for points and leaves the total alone. The pattern must match the
    // whole string, so a star anywhere would fail it.
    EXPECT_THAT(awaitResult(game), testing::MatchesRegex("[0-9]+ [0-9]+% - 70"));
    EXPECT_EQ(game.wonScreen().currentFrameLabel(), "noNewBest");
}

TEST(WonLevelScreen, IsWorkedByTheKeys)
{
    GameRun game(SMALL_STAGE);
    const auto winAndPress = [&](std::initializer_list<unsigned> keys) {
        game.openLevel("Square");
        cutSquareAt(game, 335);
        game.awaitWonScreen();
        for (const unsigned key : keys)
            game.pressKey(key);
    };
    // ENTER can reach Triangle only if ESCAPE and R have left the won screen open.
    winAndPress({Key::ESCAPE, Key::R, Key::ENTER});
    EXPECT_EQ(game.levelID(), "Triangle");
    winAndPress({Key::DOWN, Key::SPACE});
    EXPECT_EQ(game.levelID(), "Square");
    // The level ID would be Square without a restart too; a full remaining area proves that the
    // level began again.
    EXPECT_EQ(game.remainingArea(), 1);
    winAndPress({Key::UP, Key::ENTER});
    EXPECT_TRUE(game.shows<MainMenuView>());
}

TEST(WonLevelScreen, LeadsToTheMainMenuWhenThereIsNoNextLevel)
{
    Record stage = Levels::stages()[0].asRecord();
    // The game is meant to see this change although only the local record is set, so the record
    // has to share its contents with Levels::stages(). Square becomes the last of two levels.
    stage.set("levels", Array{stage["levels"].items()[0], stage["levels"].items()[1]});
    GameRun game(SMALL_STAGE);
    game.openLevel("Square");
    cutSquareAt(game, 335);
    game.awaitWonScreen();
    game.press(game.wonScreen().nextLevelButton);
    EXPECT_TRUE(game.shows<MainMenuView>());
}

TEST(Advert, LeadsToTheGameThatItShows)
{
    GameRun game(SMALL_STAGE);
    EXPECT_EQ(advertFor(game, 0.49), "varnock");
    game.press(game.wonScreen().ad);
    // Two variants qualify here and split the range in halves: 0.49 falls in the first and 0.5
    // begins the second.
    EXPECT_EQ(advertFor(game, 0.5), "quorvel2");
    game.press(game.wonScreen().ad);
    EXPECT_THAT(game.host.openedLinks(), ElementsAre(Links::VARNOCK, Links::QUORVEL_2));
}

TEST(Advert, IsHiddenWhenNoVariantQualifies)
{
    Scenes::views()["wonLevel"].asRecord().remove("adURLs");
    GameRun game(SMALL_STAGE);
    EXPECT_EQ(advertFor(game, 0), "none");
    game.host.advanceClock(25 * HOUR);
    // With the advert links removed, the rating request is the only candidate after a day, so even
    // 0.99 picks it.
    EXPECT_EQ(advertFor(game, 0.99), "rate");
}

TEST(Advert, AsksForARatingAfterADayThenHourlyAndNeverOnceItIsFollowed)
{
    const TemporaryFolder store;
    // The clock of every run starts at the same time.
    const auto runAt = [&](double hours, const std::function<void(GameRun&)>& play) {
        // Each run has a process of its own, so what one run knows of an earlier one has to come
        // through the store folder.
        runInChildProcess([&] {
            GameRun game({.width = 120, .height = 200, .storeFolder = store.path()});
            game.host.advanceClock(hours * HOUR);
            play(game);
        });
    };
    runAt(23.9, [](GameRun& game) {
        EXPECT_EQ(advertFor(game, 0), "varnock");
        game.host.advanceClock(0.1 * HOUR);
        // At 24 hours the rating request joins as the first of three variants, so it owns the
        // numbers below one third: 0.33 picks it and 0.34 would not.
        EXPECT_EQ(advertFor(game, 0.33), "rate");
    });
    runAt(24.9, [](GameRun& game) {
        // Only 0.9 hours have passed since the request was shown at hour 24, so 0 falls to the
        // next variant. After another 0.2 hours it qualifies again.
        EXPECT_EQ(advertFor(game, 0), "varnock");
        game.host.advanceClock(0.2 * HOUR);
        EXPECT_EQ(advertFor(game, 0.34), "varnock");
        // The draw before this one showed another variant, so it did not restart the hour's wait.
        EXPECT_EQ(advertFor(game, 0), "rate");
        game.press(game.wonScreen().ad);
        EXPECT_THAT(game.host.openedLinks(), ElementsAre(Links::RATE));
    });
    runAt(1000, [](GameRun& game) { EXPECT_EQ(advertFor(game, 0), "varnock"); });
}
