// What the game's frames cost, in copies of the stage. Each figure is the median of several runs of the whole program.

#include "Floor.h"
#include "FrameMeter.h"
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

using Scenario = std::function<FrameCosts(GameRun&)>;

FrameCosts timeFrames(GameRun& game, int count)
{
    FrameMeter meter(game.host);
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

FrameCosts timeTap(GameRun& game, const DisplayObject& control)
{
    const Point position = game.host.centerOf(control);
    FrameMeter meter(game.host);
    meter.runFrame([&] { game.host.tap(position); });
    return timeUntilSettled(game, meter);
}

void openAndPause(GameRun& game)
{
    game.openLevel("Spider");
    game.press(game.hud().menuButton);
}

FrameCosts spider(GameRun& game)
{
    game.openLevel("Spider");
    return timeFrames(game, 600);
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
    return [levelID](GameRun& game) {
        constexpr int FRAMES = 60;
        game.openLevel(levelID);
        const LevelStatus statusBefore = game.level().status();
        for (TestPlayer player(game); game.sliceCount() == 0;)
            player.step();

        const Cut cut = longestCutThatStaysClear(LevelSight(game), FRAMES);
        game.host.touchDown(game.toStage(cut.from));
        FrameMeter meter(game.host);
        for (int frame = 0; frame < FRAMES; ++frame) {
            const Point finger = game.toStage(cut.from + (cut.to - cut.from) * (0.5 + 0.4 * frame / FRAMES));
            meter.runFrame([&] { game.host.touchMove(finger); });
        }
        if (game.sliceCount() != 1 || game.level().status() != statusBefore)
            throw Error("The slice or the level has ended");
        return meter.finish();
    };
}

Scenario opening(const std::string& levelID)
{
    return [levelID](GameRun& game) { return timeTap(game, game.levelButton(levelID)); };
}

FrameCosts leavingLevel(GameRun& game)
{
    openAndPause(game);
    return timeTap(game, game.pauseScreen().mainMenuButton);
}

FrameCosts pausing(GameRun& game)
{
    game.openLevel("Spider");
    return timeTap(game, game.hud().menuButton);
}

FrameCosts resuming(GameRun& game)
{
    openAndPause(game);
    return timeTap(game, game.pauseScreen().resumeGameButton);
}

/// The last piece is still falling behind the screen: Cairo needs 2 to 6 copies to turn it, on top of the fade.
Scenario winning(const char* levelID)
{
    return [levelID](GameRun& game) {
        game.openLevel(levelID);
        if (!TestPlayer(game).win())
            throw Error("The level was not won");
        FrameMeter meter(game.host);
        while (!game.shows<WonLevelViewBase>()) {
            meter.forgetFrames();
            meter.runFrame();
        }
        return timeUntilSettled(game, meter);
    };
}

FrameCosts restingMenu(GameRun& game)
{
    return timeFrames(game, 600);
}

FrameCosts restingPauseScreen(GameRun& game)
{
    openAndPause(game);
    return timeFrames(game, 600);
}

FrameCosts measure(const Scenario& scenario, const std::function<Floor()>& floor, int runs)
{
    std::vector<FrameCosts> all(runs);
    for (FrameCosts& costs : all) {
        costs = inFreshProcess([&] {
            GameRun game(PHONE);
            FrameCosts measured = scenario(game);
            if (floor)
                measured.floor = floorCopies(floor);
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

void report(benchmark::State& state, const FrameCosts& costs, double copies, double limit, const std::string& note = "")
{
    state.SetIterationTime(copies * costs.secondsPerCopy);
    state.counters = {{"copies", copies}, {"limit", limit}, {"median", costs.median}, {"slowest", costs.slowest}};
    // A case that paints nothing has no floor to be held against.
    if (costs.floor > 0) {
        state.counters["floor"] = costs.floor;
        state.counters["ratio"] = copies / costs.floor;
    }
    state.SetLabel((copies <= limit ? "ok " : "OVER ") + note);
}

/// Neither the dear frames at the start of a case nor the cheap ones at its end are to flatter it.
void frame(benchmark::State& state, const Scenario& scenario, const std::function<Floor()>& floor, double limit)
{
    while (state.KeepRunning()) {
        const FrameCosts costs = measure(scenario, floor, 9);
        report(state, costs, std::max(costs.mean, costs.median), limit);
    }
}

void slowestFrame(benchmark::State& state, double limit)
{
    while (state.KeepRunning()) {
        FrameCosts heaviest;
        std::string heaviestID;
        for (const LevelDesign& design : levelCatalogue()) {
            if (design.hidden)
                continue;
            if (const FrameCosts costs = measure(opening(design.id), cuttingFloor, 5);
                costs.slowest > heaviest.slowest) {
                heaviest = costs;
                heaviestID = design.id;
            }
        }
        report(state, heaviest, heaviest.slowest, limit, heaviestID);
    }
}

} // namespace

#define CASE(...) BENCHMARK_CAPTURE(__VA_ARGS__)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)

const auto PAUSE_FADE = [] { return fadeFloor(0.3); };
const auto WON_FADE = [] { return fadeFloor(0.5); };

CASE(frame, spider, spider, playFloor, 2);
CASE(frame, slicingTriangle, slicing("Triangle"), slicingFloor, 16);
CASE(frame, slicingOctagon, slicing("Octagon"), slicingFloor, 16);
CASE(frame, slicingSpider, slicing("Spider"), slicingFloor, 16);
CASE(frame, transitionToLevel, opening("Spider"), transitionFloor, 3);
CASE(frame, transitionToMenu, leavingLevel, transitionFloor, 3);
CASE(frame, pauseFadeIn, pausing, PAUSE_FADE, 4.1);
CASE(frame, pauseFadeOut, resuming, PAUSE_FADE, 4.1);
CASE(frame, wonFadeUTurn, winning("UTurn"), WON_FADE, 6);
CASE(frame, wonFadeTriangle, winning("Triangle"), WON_FADE, 6);
CASE(slowestFrame, openingALevel, 90);
CASE(frame, restingMenu, restingMenu, nullptr, 0.02);
CASE(frame, restingPauseScreen, restingPauseScreen, nullptr, 0.02);
