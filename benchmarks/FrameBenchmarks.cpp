// What the game's frames cost, in copies of the stage. Each figure is the median of several runs of the whole program.

#include "Floor.h"
#include "FrameMeter.h"
#include "FrameRecord.h"
#include "FreshProcess.h"
#include "Phone.h"
#include "framework/math/Geometry.h"
#include "quorvel/data/LevelCatalogue.h"
#include "support/quorvel/BallForecast.h"
#include "support/quorvel/TestPlayer.h"

#include <algorithm>
#include <benchmark/benchmark.h>

using namespace quorvel;

namespace {

using Scenario = std::function<FrameCosts(GameRun&, FrameRecord&)>;

FrameCosts timeFrames(FrameRecord& record, int count)
{
    FrameMeter meter(record);
    for (int frame = 0; frame < count; ++frame)
        meter.runFrame();
    return meter.finish();
}

FrameCosts timeUntilSettled(GameRun& game, FrameMeter& meter)
{
    while (!game.isSettled())
        meter.runFrame();
    return meter.finish();
}

FrameCosts timeTap(GameRun& game, FrameRecord& record, const DisplayObject& control)
{
    const Point position = game.host.centerOf(control);
    FrameMeter meter(record);
    meter.runFrame([&] { game.host.tap(position); });
    return timeUntilSettled(game, meter);
}

void openAndPause(GameRun& game)
{
    game.openLevel("Spider");
    game.press(game.hud().menuButton);
}

FrameCosts spider(GameRun& game, FrameRecord& record)
{
    game.openLevel("Spider");
    return timeFrames(record, 600);
}

Cut longestCutThatStaysClear(const LevelSight& sight, int frames)
{
    std::vector<Cut> cuts = possibleCuts(sight);
    std::ranges::stable_sort(cuts, std::greater(), [](const Cut& cut) { return Geometry::distance(cut.from, cut.to); });
    BallForecast forecast(sight);
    for (const Cut& cut : cuts) {
        if (forecast.staysClear(cut.from, cut.to, 10, 0, frames))
            return cut;
    }
    throw Error("The balls leave no room for a slice");
}

/// The largest piece to be had falls, and the finger at once draws the next slice from its middle to near its end.
Scenario slicing(const char* levelID)
{
    return [levelID](GameRun& game, FrameRecord& record) {
        constexpr int FRAMES = 60;
        game.openLevel(levelID);
        const LevelStatus statusBefore = game.level().status();
        for (TestPlayer player(game); game.sliceCount() == 0;)
            player.step();

        const Cut cut = longestCutThatStaysClear(LevelSight(game), FRAMES);
        game.host.touchDown(game.toStage(cut.from));
        FrameMeter meter(record);
        for (int frame = 0; frame < FRAMES; ++frame) {
            const Point finger = cut.from + (cut.to - cut.from) * (0.5 + 0.4 * frame / FRAMES);
            record.moveFinger(cut.from, finger);
            meter.runFrame([&] { game.host.touchMove(game.toStage(finger)); });
        }
        if (game.sliceCount() != 1 || game.level().status() != statusBefore)
            throw Error("The slice or the level has ended");
        return meter.finish();
    };
}

Scenario opening(const std::string& levelID)
{
    return [levelID](GameRun& game, FrameRecord& record) { return timeTap(game, record, game.levelButton(levelID)); };
}

FrameCosts leavingLevel(GameRun& game, FrameRecord& record)
{
    openAndPause(game);
    return timeTap(game, record, game.pauseScreen().mainMenuButton);
}

FrameCosts pausing(GameRun& game, FrameRecord& record)
{
    game.openLevel("Spider");
    record.watchScreen([] { return ViewManager::getViewByType<builds::touchscreen::PauseView>(); });
    const FrameCosts costs = timeTap(game, record, game.hud().menuButton);
    record.keepScreenParts();
    return costs;
}

FrameCosts resuming(GameRun& game, FrameRecord& record)
{
    openAndPause(game);
    record.watchScreen([] { return ViewManager::getViewByType<builds::touchscreen::PauseView>(); });
    record.keepScreenParts();
    return timeTap(game, record, game.pauseScreen().resumeGameButton);
}

/// The last piece is still falling behind the screen, turning, and fading into the backdrop's colour.
Scenario winning(const char* levelID)
{
    return [levelID](GameRun& game, FrameRecord& record) {
        game.openLevel(levelID);
        if (!TestPlayer(game).win())
            throw Error("The level was not won");
        record.watchScreen([] { return ViewManager::getViewByType<WonLevelViewBase>(); });
        FrameMeter meter(record);
        while (!game.shows<WonLevelViewBase>()) {
            meter.forgetFrames();
            meter.runFrame();
        }
        const FrameCosts costs = timeUntilSettled(game, meter);
        record.keepScreenParts();
        return costs;
    };
}

FrameCosts restingMenu(GameRun& /*game*/, FrameRecord& record)
{
    return timeFrames(record, 600);
}

FrameCosts restingPauseScreen(GameRun& game, FrameRecord& record)
{
    openAndPause(game);
    return timeFrames(record, 600);
}

using FloorOf = std::function<Floor(const FrameRecord&)>;

/// A frame that paints is held to its floor. One that paints nothing, or too little to be timed well, is held to a
/// number of copies, for the reason given where it is set.
struct Limit {
    double timesFloor = 0;
    double copies = 0;
};

FrameCosts measure(const Scenario& scenario, const FloorOf& floor, int runs)
{
    std::vector<FrameCosts> all(runs);
    for (FrameCosts& costs : all) {
        costs = inFreshProcess([&] {
            GameRun game(PHONE);
            FrameRecord record(game);
            FrameCosts measured = scenario(game, record);
            if (floor)
                measured.floor = floorCopies([&] { return floor(record); });
            return measured;
        });
    }
    const auto median = [&](double FrameCosts::*figure) {
        std::vector<double> figures(runs);
        std::ranges::transform(all, figures.begin(), figure);
        return medianOf(figures);
    };
    return {median(&FrameCosts::mean), median(&FrameCosts::median), median(&FrameCosts::slowest),
            median(&FrameCosts::secondsPerCopy), median(&FrameCosts::floor)};
}

void report(benchmark::State& state, const FrameCosts& costs, double copies, const Limit& limit,
            const std::string& note = "")
{
    state.SetIterationTime(copies * costs.secondsPerCopy);
    state.counters = {{"copies", copies}, {"median", costs.median}, {"slowest", costs.slowest}};
    bool within = true;
    // A case that paints nothing has no floor.
    if (costs.floor > 0) {
        const double ratio = copies / costs.floor;
        state.counters["floor"] = costs.floor;
        state.counters["ratio"] = ratio;
        if (limit.timesFloor > 0) {
            state.counters["maxRatio"] = limit.timesFloor;
            within = ratio <= limit.timesFloor;
        }
    }
    if (limit.copies > 0) {
        state.counters["maxCopies"] = limit.copies;
        within = copies <= limit.copies;
    }
    state.SetLabel((within ? "ok " : "OVER ") + note);
}

/// Neither the dear frames at the start of a case nor the cheap ones at its end are to flatter it.
void frame(benchmark::State& state, const Scenario& scenario, const FloorOf& floor, const Limit& limit)
{
    while (state.KeepRunning()) {
        const FrameCosts costs = measure(scenario, floor, 9);
        report(state, costs, std::max(costs.mean, costs.median), limit);
    }
}

Floor cuttingOnly(const FrameRecord& /*record*/)
{
    return cuttingFloor();
}

Floor slidingHalves(const FrameRecord& /*record*/)
{
    return transitionFloor();
}

void slowestFrame(benchmark::State& state, const Limit& limit)
{
    while (state.KeepRunning()) {
        FrameCosts heaviest;
        std::string heaviestID;
        for (const LevelDesign& design : levelCatalogue()) {
            if (design.hidden)
                continue;
            if (const FrameCosts costs = measure(opening(design.id), cuttingOnly, 5);
                costs.slowest > heaviest.slowest) {
                heaviest = costs;
                heaviestID = design.id;
            }
        }
        report(state, heaviest, heaviest.slowest, limit, heaviestID);
    }
}

/// The frames of play, which a player sees most, are to cost no more than bare Cairo needs for their pixels.
constexpr Limit AS_FAST_AS_THE_FLOOR{.timesFloor = 1};
/// Where the game's own layers stand between the frame and the pixels.
constexpr Limit NEAR_THE_FLOOR{.timesFloor = 1.25};
/// The balls' floor, about 0.03 copies, is too small to time well.
constexpr Limit MOVING_BALLS{.copies = 2};
/// Most of a level's first frame builds the level and paints nothing; 33 to 73 copies on the processors measured.
constexpr Limit LOADING_A_LEVEL{.copies = 90};
/// A screen at rest paints nothing.
constexpr Limit AT_REST{.copies = 0.02};

} // namespace

#define CASE(...) BENCHMARK_CAPTURE(__VA_ARGS__)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)

CASE(frame, spider, spider, recordedFloor, MOVING_BALLS);
CASE(frame, slicingTriangle, slicing("Triangle"), recordedFloor, AS_FAST_AS_THE_FLOOR);
CASE(frame, slicingOctagon, slicing("Octagon"), recordedFloor, AS_FAST_AS_THE_FLOOR);
CASE(frame, slicingSpider, slicing("Spider"), recordedFloor, AS_FAST_AS_THE_FLOOR);
CASE(frame, transitionToLevel, opening("Spider"), slidingHalves, NEAR_THE_FLOOR);
CASE(frame, transitionToMenu, leavingLevel, slidingHalves, NEAR_THE_FLOOR);
CASE(frame, pauseFadeIn, pausing, recordedFloor, NEAR_THE_FLOOR);
CASE(frame, pauseFadeOut, resuming, recordedFloor, NEAR_THE_FLOOR);
CASE(frame, wonFadeUTurn, winning("UTurn"), recordedFloor, NEAR_THE_FLOOR);
CASE(frame, wonFadeTriangle, winning("Triangle"), recordedFloor, NEAR_THE_FLOOR);
CASE(slowestFrame, openingALevel, LOADING_A_LEVEL);
CASE(frame, restingMenu, restingMenu, nullptr, AT_REST);
CASE(frame, restingPauseScreen, restingPauseScreen, nullptr, AT_REST);
