/*
 * Plays the whole program with a seeded monkey and checks it after every frame. Each step is
 * followed by a tally of what is on screen, a comparison of the saved profile with its last state
 * and, in a level, checks of the area, the balls and the saved win. At longer intervals the window
 * is compared with a full repaint, and the run is led back to a level that can be sliced. The
 * tallies are checked at the end, so a monkey that got stuck on one screen fails the test.
 */
#include "support/quorvel/Monkey.h"

#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/models/ILevelModel.h"
#include "framework/math/Polygon.h"
#include "framework/mvc/ModelFactory.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "quorvel/game/levelConfiguration/LevelLockConfiguration.h"
#include "quorvel/models/GameModel.h"
#include "quorvel/views/TutorialView.h"
#include "support/Testing.h"
#include "support/quorvel/Cut.h"
#include "support/quorvel/GameRun.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <map>
#include <set>

using namespace quorvel;

namespace {

/// A monkey at the whole program, and someone who watches it after every frame.
class MonkeyRun {
public:
    MonkeyRun(std::uint64_t seed, int levelsWon)
        : _game({.width = 72, .height = 120, .seed = seed, .storeFolder = _folder.path(), .levelsWon = levelsWon}),
          _monkey(_game, seed)
    {
    }

    /// Stops at the first failure.
    void run(int frames)
    {
        // Both intervals are primes, so they fall on the same frame only every 9113 frames. A run
        // of 2500 frames compares the repaint 192 times and tries the way out 3 times, at frames
        // 701, 1402 and 2103.
        constexpr int FRAMES_BETWEEN_REPAINTS = 13;
        constexpr int FRAMES_BETWEEN_ESCAPES = 701;
        for (int frame = 1; frame <= frames && !testing::Test::HasFailure(); ++frame) {
            SCOPED_TRACE(frame);
            _monkey.step();
            _game.host.takeSamples();
            countWhatHappened();
            // Has to come before checkLevel(), which looks a win up in the _records that this call
            // refreshes.
            checkRecords();
            if (_game.shows<PlayView>())
                checkLevel();
            if (frame % FRAMES_BETWEEN_REPAINTS == 0) {
                EXPECT_TRUE(_game.host.windowEqualsFullRepaint());
            }
            if (frame % FRAMES_BETWEEN_ESCAPES == 0)
                checkWayOut();
        }
        // An exact list: a file left over from saving would fail here, too.
        EXPECT_THAT(_folder.fileNames(), testing::ElementsAre("Profile.json", "rating.json"));
        report();
    }

    // Not const, because operator[] adds a sight that was never counted, with 0.
    int timesSeen(const std::string& sight) { return _timesSeen[sight]; }

private:
    void countWhatHappened()
    {
        const bool inLevel = _game.shows<PlayView>();
        // Compares the state object and not the ID, so a new state of the same level counts again
        // as "level", while _levelsPlayed holds each ID once.
        if (inLevel && _level != &_game.level()) {
            _level = &_game.level();
            _levelsPlayed.insert(_game.levelID());
            ++_timesSeen["level"];
        }
        const LevelStatus status = inLevel ? _game.level().status() : LevelStatus::NONE;
        const bool onWonScreen = _game.shows<WonLevelViewBase>();
        see("win", status == LevelStatus::WON);
        see("loss", status == LevelStatus::LOST);
        see("main menu", _game.shows<MainMenuView>());
        see("tutorial", _game.shows<TutorialView>());
        see("pause screen", _game.shows<PauseView>());
        see("won screen", onWonScreen);
        // The won screen is asked for its label only while it is shown.
        see("rating request", onWonScreen && _game.wonScreen().ad.currentFrameLabel() == "rate");
        see("quit", _game.host.hasQuit());
    }

    void see(const std::string& sight, bool isThere)
    {
        // Counts appearances, not frames: a sight that stays for 40 frames counts once. The
        // exchange stands first because it must also run when the sight is gone; otherwise its
        // next appearance would not count.
        if (!std::exchange(_wasThere[sight], isThere) && isThere)
            ++_timesSeen[sight];
    }

    void checkRecords()
    {
        // Parses the profile only when its text has changed, then holds each earlier record
        // against the new one.
        std::string profile = readFile(_folder.path(), "Profile.json").value_or("");
        if (profile == _profile)
            return;
        _profile = std::move(profile);
        const Array games = fromJson(_profile)["games"].items();
        ASSERT_EQ(games.size(), 1U);

        Record records;
        for (const Value& record : games[0]["levels"].items())
            records.set(record["id"].asText(), record);
        // Goes through the old records, so that one missing from the new profile is noticed.
        // Levels won for the first time have nothing to be compared with.
        for (const auto& [levelID, old] : _records)
            checkNoWorse(records[levelID], old);
        _records = records;
    }

    static void checkNoWorse(const Value& record, const Value& old)
    {
        // The two best values are each held to never rising. "slices" and "areaRatio" are judged
        // together by their points, so one of them may get worse as long as the score does not
        // drop.
        const auto score = [](const Value& result) {
            return GameModel::getLevelPoints(1000, result["slices"].asInteger(), result["areaRatio"].asNumber());
        };
        ASSERT_TRUE(record.isRecord()) << "Lost: " << old.toString();
        EXPECT_LE(record["bestSlices"].asNumber(), old["bestSlices"].asNumber());
        EXPECT_LE(record["bestAreaRatio"].asNumber(), old["bestAreaRatio"].asNumber());
        EXPECT_GE(score(record), score(old));
    }

    void checkLevel()
    {
        SCOPED_TRACE(_game.levelID());
        EXPECT_GT(_game.remainingArea(), 0);
        EXPECT_LE(_game.remainingArea(), 1);
        const LevelSight sight(_game);
        for (const SeenBall& ball : sight.balls)
            EXPECT_TRUE(Polygon::pointIsInside(ball.position, sight.outline)) << "A ball has got out";

        const LevelSetup& setup = *ModelFactory::getModel<ILevelModel>()->currentLevel();
        // A win has to be in the profile only if the level's configuration has stateSaved set. The
        // record may be better than this game, since an earlier win can have set it; hence "at
        // most" in both comparisons.
        if (_game.level().status() == LevelStatus::WON &&
            setup.getConfigurationSection<LevelLockConfiguration>()->stateSaved) {
            ASSERT_TRUE(_records.has(setup.id)) << "The win is not on disk";
            EXPECT_LE(_records[setup.id]["bestSlices"].asInteger(), _game.sliceCount());
            EXPECT_LE(_records[setup.id]["bestAreaRatio"].asNumber(), _game.remainingArea());
        }
    }

    /// From wherever the monkey has left off to the menu, and on into a level that can be sliced.
    void checkWayOut()
    {
        _monkey.letGo();
        _game.host.runFrames();
        _game.settle();
        // A level that is won or lost moves on by itself. The limit of 100 frames leaves room for
        // the second or so that a lost level waits before it reloads.
        for (int frame = 0; frame < 100 && isLevelEnding(); ++frame)
            _game.host.runFrames();
        _game.settle();
        _game.openLevel("Square");
        EXPECT_EQ(ViewManager::currentScene()->parent()->children().size(), 1U) << "Something of an old scene is left";

        // A freshly opened level must offer a cut clear of the balls; value() throws if there is
        // none.
        const Cut cut = largestClearCut(LevelSight(_game)).value();
        _game.swipe(cut.from, cut.to);
        EXPECT_LT(_game.remainingArea(), 1);
        _game.host.runFrames();
        // The cut may have ended the level. Then the menu is not asked for, and the monkey carries
        // on from there.
        if (!isLevelEnding())
            _game.goToMainMenu();
        ++_timesSeen["way out"];
    }

    bool isLevelEnding() const
    {
        // True between the end of a level and the won screen or the reload. The state is read only
        // while a level is shown.
        return _game.shows<PlayView>() && !_game.shows<WonLevelViewBase>() &&
               (_game.level().status() == LevelStatus::WON || _game.level().status() == LevelStatus::LOST);
    }

    void report() const
    {
        for (const auto& [sight, times] : _timesSeen)
            std::printf("%s: %d\n", sight.c_str(), times);
        std::printf("different levels: %zu\nrecords: %zu\nlinks: %zu\n", _levelsPlayed.size(), _records.size(),
                    _game.host.openedLinks().size());
    }

    // Declared before the game, which gets its path in the constructor, and therefore removed
    // after the game is gone.
    TemporaryFolder _folder;
    GameRun _game;
    Monkey _monkey;
    std::string _profile;
    Record _records;
    WeakRef<LevelState> _level;
    std::set<std::string> _levelsPlayed;
    std::map<std::string, bool> _wasThere;
    std::map<std::string, int> _timesSeen;
};

void expectToGetAround(std::uint64_t seed, int levelsWon, int frames)
{
    MonkeyRun monkey(seed, levelsWon);
    monkey.run(frames);
    for (const char* sight : {"main menu", "win", "loss", "pause screen", "won screen", "way out"})
        EXPECT_GT(monkey.timesSeen(sight), 0) << sight;
}

using LongMonkey = testing::TestWithParam<int>;

} // namespace

TEST(Monkey, CannotBreakANewGame)
{
    expectToGetAround(1, 0, 2500);
}

TEST(Monkey, CannotBreakAFinishedGame)
{
    expectToGetAround(2, GameRunOptions::ALL_LEVELS, 2500);
}

// A million frames in all. Run each case by itself, with --gtest_also_run_disabled_tests and --gtest_filter.
TEST_P(LongMonkey, DISABLED_CannotBreakTheGame)
{
    // Seeds 100 to 119 use each of the four starting points five times: 100 starts with no level
    // won, 101 with 8, 102 with 15 and 103 with all.
    const int seed = GetParam();
    expectToGetAround(seed, std::array{0, 8, 15, GameRunOptions::ALL_LEVELS}[seed % 4], 50'000);
}

INSTANTIATE_TEST_SUITE_P(Seed, LongMonkey, testing::Range(100, 120), testing::PrintToStringParamName());
