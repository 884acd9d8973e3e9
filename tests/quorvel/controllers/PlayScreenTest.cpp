/*
 * Drives levels by touches, keys, resizes and loss of focus, and checks the screens, slice count,
 * area and pixels that result. The PlayScreen fixture opens "Square" for each of its tests. That
 * level spans 90 to 390 across and 250 to 550 down in game coordinates, so a level cut at 520
 * leaves 270 / 300 = 0.9. Several tests count frames closely, because they are about the moment at
 * which input stops or starts to work.
 */
#include "framework/input/Key.h"
#include "platform/object/Class.h"
#include "platform/object/Numbers.h"
#include "quorvel/data/Configuration.h"
#include "quorvel/models/IStatsModel.h"
#include "quorvel/models/LevelSummary.h"
#include "quorvel/ui/Theme.h"
#include "quorvel/views/TutorialView.h"
#include "support/Testing.h"
#include "support/quorvel/GameRun.h"
#include "support/quorvel/SquareLevel.h"
#include "support/quorvel/TestPlayer.h"

#include <algorithm>
#include <gmock/gmock.h>

using namespace quorvel;

namespace {

Point ballPosition(const GameRun& game)
{
    return LevelSight(game).balls.front().position;
}

bool ballMoves(GameRun& game)
{
    // Runs a frame itself, which has to be counted in tests that depend on timing.
    const Point before = ballPosition(game);
    game.host.runFrames();
    return ballPosition(game) != before;
}

bool aSliceIsHeard(GameRun& game)
{
    game.openLevel("Square");
    game.host.runSeconds(0.5);
    // Throws away what has sounded so far, so that only the slice can be heard below.
    game.host.takeSamples();
    cutSquareAt(game, 520);
    game.host.runFrames(5);
    return std::ranges::any_of(game.host.takeSamples(), [](float sample) { return sample != 0; });
}

std::uint32_t colorAt(const GameRun& game, Point onStage)
{
    return game.host.colorAt(floorToInteger(onStage.x), floorToInteger(onStage.y));
}

class StatsModel : public virtual IStatsModel {
public:
    bool available() const override { return true; }

    void saveLevelStats(const ILevelSummary& summary) override
    {
        // The cast throws if the summary is of another kind.
        levels.push_back(dynamic_cast<const LevelSummary&>(summary).levelID);
    }

    // Static, because the program creates the model and the test reads the list without having the
    // object.
    static inline std::vector<std::string> levels;
};

class PlayScreen : public testing::Test {
protected:
    PlayScreen() { game.openLevel("Square"); }

    GameRun game{{.width = 240, .height = 400}};
    TestHost& host = game.host;
};

using PauseScreen = PlayScreen;

} // namespace

TEST_F(PlayScreen, ReloadsALostLevelAfterASecondInWhichNothingAnswers)
{
    cutSquareAt(game, 520);
    // A cut through the ball loses the level.
    cutSquareAt(game, ballPosition(game).y);
    host.runFrames();
    ASSERT_EQ(game.level().status(), LevelStatus::LOST);

    // From here on, everything tried comes after the loss and must have no effect: no slice, no
    // pause, no restart, no mute.
    cutSquareAt(game, 480);
    for (const unsigned key : {Key::ESCAPE, Key::R, Key::M})
        host.pressKey(key);
    host.tap(game.hud().menuButton);
    host.loseFocus();
    // These 58 frames and the one in ballMoves() still belong to the lost level; two more bring
    // the new one. The count of 2 includes the slice that lost, but not the one tried after it.
    host.runFrames(58);
    EXPECT_TRUE(ballMoves(game));
    EXPECT_EQ(game.sliceCount(), 2);
    EXPECT_FALSE(game.hud().muteCheckBox.checked());

    host.runFrames(2);
    EXPECT_EQ(game.levelID(), "Square");
    EXPECT_EQ(game.sliceCount(), 0);
    EXPECT_EQ(game.remainingArea(), 1);
    game.goToMainMenu();
    // A loss unlocks nothing.
    EXPECT_FALSE(game.levelButton("Triangle").enabled());
}

TEST_F(PlayScreen, TakesAPressThatIsCarriedIntoANewLevelInGameCoordinates)
{
    host.resize(960, 1000);
    cutSquareAt(game, ballPosition(game).y);
    // Above the square; the same numbers in pixels lie to its right.
    host.touchDown(game.toStage({200, 240}));
    host.runFrames(62);

    host.touchMove(game.toStage({120, 240}));
    EXPECT_EQ(game.sliceCount(), 0);
    // Cuts the square from top to bottom at 120, which takes 30 of its 300 units.
    host.touchMove(game.toStage({120, 560}));
    EXPECT_NEAR(game.remainingArea(), 0.9, 1e-9);
}

TEST_F(PlayScreen, ShowsTheWonScreenAfterAShortDelayWhileTheLevelGoesOnWithoutInput)
{
    // Leaves 85 / 300 = 0.283, just under the goal of 0.3, so this one slice wins.
    cutSquareAt(game, 335);
    host.runFrames(18);
    EXPECT_FALSE(game.shows<WonLevelViewBase>());
    // Comes after the win and must not count, though the balls still move.
    game.swipe({100, 200}, {100, 600});
    host.runFrames(2);
    EXPECT_EQ(game.wonScreen().sliceCountTextField.text(), "1");
    EXPECT_EQ(game.sliceCount(), 1);
    EXPECT_TRUE(ballMoves(game));
}

TEST_F(PlayScreen, KeepsAWinThatALossOfFocusFollowsInTheSameFrame)
{
    cutSquareAt(game, 335);
    // In a running level this would open the pause screen; after a win it must not.
    host.loseFocus();
    game.awaitWonScreen();
    EXPECT_FALSE(game.shows<PauseView>());
}

TEST_F(PlayScreen, FollowsAResizeWithItsPictureItsControlsAndItsInput)
{
    double y = 550;
    for (const auto& [width, height] : {std::pair{961, 1000}, {1280, 720}, {320, 480}, {300, 900}}) {
        host.resize(width, height);
        host.runFrames();
        const Point center{width / 2.0, height / 2.0};
        const double scale = host.stage().fitScale();
        EXPECT_TRUE(host.windowEqualsFullRepaint());
        EXPECT_NE(colorAt(game, center), Theme::GROUND);
        // The first two points lie on the edges of the window. The third is 230 units left of the
        // centre, still within the game's width of 480 but outside the square, which ends 150
        // units from the centre.
        for (const Point outside : {Point{0, center.y}, Point{center.x, height - 1.0}, center - Point{230, 0} * scale})
            EXPECT_EQ(colorAt(game, outside), Theme::GROUND);
        // The menu button keeps to the corner of the window, one scaled margin away, and not to
        // the corner of the scaled game. The tolerance is one pixel.
        const Rectangle button = game.hud().menuButton.upState->getBounds(host.stage());
        EXPECT_TRUE(
            isNear(Point{button.right(), button.bottom()}, center * 2 - Point{1, 1} * Theme::MARGIN * scale, 1));

        // The level goes on through all four sizes, and each cut lies 30 units higher: 520, 490,
        // 460 and 430 leave 0.9, 0.8, 0.7 and 0.6. This holds only if touches are converted with
        // the new scale.
        y -= 30;
        host.swipe(center + Point{-200, y - 400} * scale, center + Point{200, y - 400} * scale);
        EXPECT_NEAR(game.remainingArea(), (y - 250) / 300, 0.01);
    }
}

TEST_F(PlayScreen, ShowsTheProgressAndTheGoalInTheLevelsColour)
{
    const LevelProgressBar& bar = game.hud().progressBar;
    EXPECT_EQ(bar.goal(), 0.3);
    EXPECT_EQ(colorAt(game, host.centerOf(bar.bar)), 0xCC0066U);
    cutSquareAt(game, 430);
    host.runFrames();
    EXPECT_NEAR(bar.bar.scaleX(), 0.8, 1e-9);
    EXPECT_FALSE(game.shows<TutorialView>());
}

TEST_F(PlayScreen, RestartsOnItsKey)
{
    cutSquareAt(game, 520);
    game.pressKey(Key::R);
    EXPECT_EQ(game.levelID(), "Square");
    EXPECT_EQ(game.remainingArea(), 1);
}

TEST_F(PauseScreen, StopsTheLevelUntilItHasFadedOutAgain)
{
    const auto key = [this](unsigned code) { return [this, code] { host.pressKey(code); }; };
    // Pairs four ways to pause with four ways to resume, so that each is used once.
    const std::pair<std::function<void()>, std::function<void()>> ways[]{
        {[this] { host.tap(game.hud().menuButton); }, [this] { host.tap(game.pauseScreen().resumeGameButton); }},
        {key(Key::ESCAPE), key(Key::ESCAPE)},
        {key(Key::P), key(Key::ENTER)},
        {[this] { host.loseFocus(); }, key(Key::SPACE)}};
    for (const auto& [pause, resume] : ways) {
        pause();
        EXPECT_FALSE(ballMoves(game));
        // A slice, a change of focus and the restart key must all do nothing while the pause
        // screen is up.
        cutSquareAt(game, 260);
        host.loseFocus();
        host.gainFocus();
        game.pressKey(Key::R);
        ASSERT_TRUE(game.shows<PauseView>());

        resume();
        // The level stands still until the fade is over. The Escape pressed meanwhile must neither
        // end the fade early nor pause again, since the ball has to move a few frames later.
        host.runFrames(15);
        host.pressKey(Key::ESCAPE);
        EXPECT_FALSE(ballMoves(game));
        host.runFrames(4);
        ASSERT_TRUE(ballMoves(game));
    }
    EXPECT_EQ(game.sliceCount(), 0);
    cutSquareAt(game, 520);
    EXPECT_NEAR(game.remainingArea(), 0.9, 1e-9);
}

TEST_F(PauseScreen, DropsASliceThatIsBeingDrawn)
{
    // The stroke starts left of the square, is inside it when the game pauses, and ends beyond its
    // right edge during the pause. Neither the release nor the four seconds after resuming may
    // turn it into a slice.
    host.touchDown(game.toStage({60, 520}));
    host.touchMove(game.toStage({300, 520}));
    game.pressKey(Key::P);
    host.touchUp(game.toStage({420, 520}));
    game.pressKey(Key::P);
    host.runSeconds(4);
    EXPECT_EQ(game.sliceCount(), 0);
}

TEST_F(PauseScreen, LeadsToARestartToTheMenuAndOutOfTheGame)
{
    cutSquareAt(game, 520);
    // One step down from the button selected at first restarts the level; one step up from it,
    // further below, leads to the menu.
    for (const unsigned key : {Key::ESCAPE, Key::DOWN, Key::ENTER})
        game.pressKey(key);
    // The slice before had left 0.9, so a whole square proves the restart.
    EXPECT_EQ(game.remainingArea(), 1);
    EXPECT_TRUE(ballMoves(game));

    for (const unsigned key : {Key::ESCAPE, Key::UP, Key::ENTER})
        game.pressKey(key);
    EXPECT_TRUE(game.shows<MainMenuView>());

    game.openLevel("Square");
    game.press(game.hud().menuButton);
    EXPECT_FALSE(host.hasQuit());
    host.tap(game.pauseScreen().quitButton);
    EXPECT_TRUE(host.hasQuit());
}

TEST_F(PauseScreen, LooksAfterAResizeAsIfItHadOpenedAtThatSize)
{
    host.resize(640, 360);
    game.pressKey(Key::ESCAPE);
    // A copy, because the window is drawn over by the resizes that follow. The paused level stands
    // still, so the pictures can be equal.
    const Ref<BitmapData> expected = host.window().clone();

    host.resize(320, 480);
    host.runFrames();
    host.resize(640, 360);
    host.runFrames();
    EXPECT_TRUE(samePixels(host.window(), *expected));
    game.press(game.pauseScreen().resumeGameButton);
    EXPECT_TRUE(ballMoves(game));
}

TEST(Mute, FollowsItsBoxAndItsKeyAndSurvivesARestart)
{
    const TemporaryFolder store;
    const GameRunOptions options{.width = 240, .height = 400, .storeFolder = store.path()};
    // The child is the first start of the program and shares only the store folder with the second
    // one below. It mutes by key, unmutes by key on the pause screen and mutes again by the box,
    // so it ends muted.
    runInChildProcess([&] {
        GameRun game(options);
        EXPECT_TRUE(aSliceIsHeard(game));
        game.pressKey(Key::M);
        EXPECT_TRUE(game.hud().muteCheckBox.checked());
        game.pressKey(Key::ESCAPE);
        game.pressKey(Key::M);
        EXPECT_FALSE(game.hud().muteCheckBox.checked());
        game.pressKey(Key::ESCAPE);
        game.press(game.hud().muteCheckBox);
    });

    GameRun game(options);
    EXPECT_FALSE(aSliceIsHeard(game));
    EXPECT_TRUE(game.hud().muteCheckBox.checked());
    game.press(game.hud().muteCheckBox);
    EXPECT_TRUE(aSliceIsHeard(game));
}

TEST(Tutorial, FadesItsInstructionsInAfterTheFirstSliceOfEveryAttempt)
{
    GameRun game({.width = 240, .height = 400});
    game.openLevel("Tutorial");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto& tutorial = game.screen<TutorialView>();
        EXPECT_FALSE(tutorial.instructionsText.visible() || tutorial.arrow.visible());

        // The first slice starts a fade of one second. Half a second later the opacity is 0.5, and
        // 0.55 s after that it is full, which also shows that the second slice has not started the
        // fade again.
        game.swipe({100, 150}, {100, 350});
        game.host.runSeconds(0.5);
        game.swipe({380, 150}, {380, 350});
        EXPECT_EQ(game.sliceCount(), 2);
        EXPECT_TRUE(tutorial.instructionsText.visible() && tutorial.arrow.visible());
        EXPECT_NEAR(tutorial.instructionsText.alpha(), 0.5, 0.02);
        game.host.runSeconds(0.55);
        EXPECT_EQ(tutorial.instructionsText.alpha(), 1);
        EXPECT_EQ(tutorial.arrow.alpha(), 1);
        game.pressKey(Key::R);
    }
}

TEST(LastLevel, HasNoProgressBarAndNoEnd)
{
    GameRun game({.width = 120, .height = 200, .levelsWon = GameRunOptions::ALL_LEVELS});
    game.openLevel("End6");
    EXPECT_FALSE(game.hud().progressBar.visible());
    // The player never gets a win here but can go on slicing until less than a hundredth is left.
    EXPECT_FALSE(TestPlayer(game).win(15));
    EXPECT_LT(game.remainingArea(), 0.01);
}

TEST(Statistics, HearOnlyOfTheWinsOfRecordedLevels)
{
    Configuration::tree()["models"].items().push(Record{{"type", classOf<StatsModel>()}});
    GameRun game({.width = 120, .height = 200});
    game.openLevel("Square");
    // Loses the level first, so that a reported loss would show up in the list; two seconds
    // outlast the reload.
    cutSquareAt(game, ballPosition(game).y);
    game.host.runSeconds(2);
    for (const char* levelID : {"Tutorial", "Square"}) {
        game.openLevel(levelID);
        ASSERT_TRUE(TestPlayer(game).win());
        game.awaitWonScreen();
    }
    // The win in "Tutorial" must be missing, as must the loss in "Square", which would have added
    // a second entry.
    EXPECT_THAT(StatsModel::levels, testing::ElementsAre("Square"));
}
