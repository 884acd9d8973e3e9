// What the game's frames cost, in copies of the stage, beside what bare Cairo needs for them. Each figure is the median
// of several runs of the whole program, and each ratio is taken within one run.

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
#include <cmath>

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

/// The tap's frame builds the new scene, and openingALevel weighs it: what follows slides the old one away.
FrameCosts timeTransition(GameRun& game, FrameRecord& record, const DisplayObject& control)
{
    const Point position = game.host.centerOf(control);
    FrameMeter meter(record);
    meter.runFrame([&] { game.host.tap(position); });
    meter.forgetFrames();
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
    return [levelID](GameRun& game, FrameRecord& record) {
        return timeTransition(game, record, game.levelButton(levelID));
    };
}

/// The tap's frame alone.
Scenario loading(const std::string& levelID)
{
    return [levelID](GameRun& game, FrameRecord& record) {
        const Point position = game.host.centerOf(game.levelButton(levelID));
        FrameMeter meter(record);
        meter.runFrame([&] { game.host.tap(position); });
        record.keepSceneParts();
        return meter.finish();
    };
}

FrameCosts leavingLevel(GameRun& game, FrameRecord& record)
{
    openAndPause(game);
    return timeTransition(game, record, game.pauseScreen().mainMenuButton);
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

/// A frame that paints is held to its design floor. One that paints nothing, or whose cost lies mostly elsewhere, is
/// held to a number of copies, for the reason given where it is set.
struct Limit {
    double timesFloor = 0;
    double copies = 0;

    bool paints() const { return timesFloor > 0; }
};

/// Each run in a process of its own, with the floors of its own frames timed there after them.
std::vector<FrameCosts> measure(const Scenario& scenario, bool withFloors, int runs)
{
    std::vector<FrameCosts> all(runs);
    for (FrameCosts& costs : all) {
        costs = inFreshProcess([&] {
            GameRun game(PHONE);
            FrameRecord record(game);
            FrameCosts measured = scenario(game, record);
            if (withFloors) {
                measured.floor = timeFloor([&] { return recordedFloor(record); });
                measured.designFloor = timeFloor([&] { return designFloor(record); });
            }
            return measured;
        });
    }
    return all;
}

double medianOfRuns(const std::vector<FrameCosts>& all, const std::function<double(const FrameCosts&)>& figure)
{
    std::vector<double> figures(all.size());
    std::ranges::transform(all, figures.begin(), figure);
    return medianOf(figures);
}

/// Why the runs cannot be judged; empty when they can.
std::string faultOf(const std::vector<FrameCosts>& all, bool withFloors)
{
    for (const FrameCosts& costs : all) {
        if (costs.frames == 0)
            return "no frames";
        if (withFloors && !(costs.floor.seconds > 0 && costs.designFloor.seconds > 0))
            return "no floor";
        const std::array figures{costs.mean, costs.slowest, costs.floor.copies, costs.designFloor.copies};
        if (!std::ranges::all_of(figures, [](double figure) { return std::isfinite(figure); }))
            return "a figure that is not finite";
    }
    return "";
}

/// The verdict falls on the median of the runs' ratios to the design floor; the lowest and the highest stand beside
/// it. A case that cannot be judged is over.
void report(benchmark::State& state, const std::vector<FrameCosts>& all, double FrameCosts::*copiesOf,
            const Limit& limit, bool withFloors, const std::string& note = "")
{
    if (all.empty()) {
        state.SetIterationTime(0);
        return state.SetLabel("OVER no frames");
    }
    const double copies = medianOfRuns(all, [&](const FrameCosts& costs) { return costs.*copiesOf; });
    state.SetIterationTime(copies * medianOfRuns(all, &FrameCosts::secondsPerCopy));
    state.counters = {{"copies", copies}};
    const std::string fault = faultOf(all, withFloors);
    bool within = fault.empty();
    if (withFloors) {
        // In seconds: the copies that the figures are counted in are timed apart, and vary more than the frames.
        const auto secondsOver = [&](const FrameCosts& costs, const FloorCost& floor) {
            return costs.*copiesOf * costs.secondsPerCopy / floor.seconds;
        };
        const auto ratioOf = [&](const FrameCosts& costs) { return secondsOver(costs, costs.designFloor); };
        const double ratio = medianOfRuns(all, ratioOf);
        std::vector<double> ratios(all.size());
        std::ranges::transform(all, ratios.begin(), ratioOf);
        state.counters["floor"] = medianOfRuns(all, [](const FrameCosts& costs) { return costs.floor.copies; });
        state.counters["designFloor"] =
            medianOfRuns(all, [](const FrameCosts& costs) { return costs.designFloor.copies; });
        state.counters["floorRatio"] =
            medianOfRuns(all, [&](const FrameCosts& costs) { return secondsOver(costs, costs.floor); });
        state.counters["ratio"] = ratio;
        state.counters["lowest"] = std::ranges::min(ratios);
        state.counters["highest"] = std::ranges::max(ratios);
        if (limit.paints()) {
            state.counters["maxRatio"] = limit.timesFloor;
            within = within && ratio <= limit.timesFloor;
        }
    }
    if (!limit.paints()) {
        state.counters["maxCopies"] = limit.copies;
        within = within && copies <= limit.copies;
    }
    const std::string reason = fault.empty() ? note : fault + (note.empty() ? "" : " " + note);
    state.SetLabel((within ? "ok " : "OVER ") + reason);
}

/// The mean of all the case's frames, the dear ones at its start and the cheap ones at its end alike, as the floors
/// weigh the very same frames.
void frame(benchmark::State& state, const Scenario& scenario, const Limit& limit)
{
    while (state.KeepRunning())
        report(state, measure(scenario, limit.paints(), 9), &FrameCosts::mean, limit, limit.paints());
}

void slowestFrame(benchmark::State& state, const Limit& limit)
{
    while (state.KeepRunning()) {
        std::vector<FrameCosts> heaviest;
        double heaviestCopies = 0;
        std::string heaviestID;
        for (const LevelDesign& design : levelCatalogue()) {
            if (design.hidden)
                continue;
            std::vector<FrameCosts> all = measure(loading(design.id), true, 5);
            if (const double copies = medianOfRuns(all, &FrameCosts::slowest); copies > heaviestCopies) {
                heaviest = std::move(all);
                heaviestCopies = copies;
                heaviestID = design.id;
            }
        }
        report(state, heaviest, &FrameCosts::slowest, limit, true, heaviestID);
    }
}

/// Every frame that paints, the moving balls' too, is to cost no more than a quarter over what bare Cairo needs to do
/// what the framework's design also does for it.
constexpr Limit NEAR_THE_DESIGN_FLOOR{.timesFloor = 1.25};
/// Most of a level's first frame builds the level, and its painting is a few copies of that; 33 to 89 copies on the
/// processors measured.
constexpr Limit LOADING_A_LEVEL{.copies = 90};
/// A screen at rest paints nothing; what is left, a hundredth of a copy or less, is the frame's own bookkeeping.
constexpr Limit AT_REST{.copies = 0.02};

} // namespace

#define CASE(...) BENCHMARK_CAPTURE(__VA_ARGS__)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)

CASE(frame, spider, spider, NEAR_THE_DESIGN_FLOOR);
CASE(frame, slicingTriangle, slicing("Triangle"), NEAR_THE_DESIGN_FLOOR);
CASE(frame, slicingOctagon, slicing("Octagon"), NEAR_THE_DESIGN_FLOOR);
CASE(frame, slicingSpider, slicing("Spider"), NEAR_THE_DESIGN_FLOOR);
CASE(frame, transitionToLevel, opening("Spider"), NEAR_THE_DESIGN_FLOOR);
CASE(frame, transitionToMenu, leavingLevel, NEAR_THE_DESIGN_FLOOR);
CASE(frame, pauseFadeIn, pausing, NEAR_THE_DESIGN_FLOOR);
CASE(frame, pauseFadeOut, resuming, NEAR_THE_DESIGN_FLOOR);
CASE(frame, wonFadeUTurn, winning("UTurn"), NEAR_THE_DESIGN_FLOOR);
CASE(frame, wonFadeTriangle, winning("Triangle"), NEAR_THE_DESIGN_FLOOR);
CASE(slowestFrame, openingALevel, LOADING_A_LEVEL);
CASE(frame, restingMenu, restingMenu, AT_REST);
CASE(frame, restingPauseScreen, restingPauseScreen, AT_REST);
