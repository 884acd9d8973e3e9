/*
 * Counts allocations during play: ten seconds of a level already under way must make none, and
 * repeated restarts must free all that they make. Both tests warm the game up before they create
 * the counter, so what is made once and kept does not count.
 */
#include "quorvel/controllers/Commands.h"
#include "support/AllocationCounter.h"
#include "support/Testing.h"
#include "support/quorvel/GameRun.h"

using namespace quorvel;

namespace {

const GameRunOptions SMALL_STAGE{.width = 120, .height = 200, .levelsWon = GameRunOptions::ALL_LEVELS};

void restartTwiceInOneTransition(GameRun& game)
{
    Commands::playLevel(game.levelID());
    game.host.runFrames(10);
    Commands::playLevel(game.levelID());
    game.settle();
}

TEST(Memory, ASteadyFrameOfPlayAllocatesNothing)
{
    GameRun game(SMALL_STAGE);
    game.openLevel("Spider");
    // Lists and pools grow to their size while the balls first meet.
    game.host.runSeconds(20);
    // Drops the pixels so far, so that the last check proves drawing within the measured seconds.
    game.host.takePresentedPixels();

    const AllocationCounter allocations;
    game.host.runSeconds(10);

    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GT(game.host.takePresentedPixels(), 0);
}

TEST(Memory, RestartsFreeWhatTheyMade)
{
    GameRun game(SMALL_STAGE);
    game.openLevel("Spider");
    restartTwiceInOneTransition(game);

    const AllocationCounter allocations;
    for (int round = 0; round < 5; ++round)
        restartTwiceInOneTransition(game);

    // Without allocations, nothing left unfreed would prove nothing.
    EXPECT_GT(allocations.count(), 0);
    EXPECT_EQ(allocations.unfreed(), 0);
}

} // namespace
