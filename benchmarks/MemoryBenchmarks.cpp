// The memory of the whole process, in megabytes, with the test host's own copy of the stage in it.

#include "FreshProcess.h"
#include "Phone.h"
#include "quorvel/controllers/Commands.h"
#include "quorvel/data/LevelCatalogue.h"
#include "support/quorvel/TestPlayer.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>

using namespace quorvel;

namespace {

constexpr double MEGABYTE = 1e6;
constexpr double PEAK_LIMIT = 120;
constexpr double GROWTH_LIMIT = 0.1;

struct Memory {
    double peak = 0;
    double resident = 0;
    double allocated = 0;
};

double statusFigure(std::string_view name)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / MEGABYTE;
}

Memory memoryNow()
{
    const struct mallinfo2 heap = mallinfo2();
    return {statusFigure("VmHWM:"), statusFigure("VmRSS:"),
            static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE};
}

/// From the first level to the last by the won-level screen, and back to the menu.
Memory playThrough()
{
    GameRun game(PHONE);
    game.openLevel(levelCatalogue().front().id);
    for (const LevelDesign& design : levelCatalogue()) {
        if (design.goal == 0)
            break;
        if (!TestPlayer(game).win())
            throw Error("The level was not won: " + design.id);
        game.awaitWonScreen();
        game.press(game.wonScreen().nextLevelButton);
        // What the test host keeps of the sound is not the game's.
        game.host.takeSamples();
    }
    game.goToMainMenu();
    return memoryNow();
}

/// Every second restart comes while the transition of the one before is under way.
Memory restart(GameRun& game, int count)
{
    for (int restart = 0; restart < count; restart += 2) {
        Commands::playLevel(game.levelID());
        game.host.runFrames(1 + restart / 2 % 20);
        Commands::playLevel(game.levelID());
        game.settle();
        game.host.takeSamples();
    }
    return memoryNow();
}

void report(benchmark::State& state, const char* name, double figure, double limit)
{
    state.counters[name] = figure;
    state.counters["limit"] = limit;
    state.SetLabel(figure <= limit ? "ok" : "OVER");
}

void memoryOfAWholeGame(benchmark::State& state)
{
    while (state.KeepRunning())
        report(state, "MB peak", inFreshProcess(playThrough).peak, PEAK_LIMIT);
}

void memoryAfter1000Restarts(benchmark::State& state)
{
    while (state.KeepRunning()) {
        const auto [before, after] = inFreshProcess([] {
            GameRun game(PHONE);
            game.openLevel("Spider");
            return std::array{restart(game, 10), restart(game, 1000)};
        });
        state.counters = {{"MB before", before.resident}, {"MB after", after.resident}, {"MB peak", after.peak}};
        report(state, "MB grown", after.allocated - before.allocated, GROWTH_LIMIT);
    }
}

} // namespace

BENCHMARK(memoryOfAWholeGame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(memoryAfter1000Restarts)->Iterations(1)->Unit(benchmark::kSecond);
