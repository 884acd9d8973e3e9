#include "quorvel/Main.h"

#include "support/Testing.h"
#include "support/quorvel/GameRun.h"

using namespace quorvel;

TEST(Main, ResumesTheStoredGame)
{
    GameRun game({.levelsWon = 2});
    EXPECT_TRUE(game.levelButton("BentPipe").enabled());
    EXPECT_FALSE(game.levelButton("UTurn").enabled());
    game.openLevel("BentPipe");
    EXPECT_EQ(game.levelID(), "BentPipe");
    game.openLevel("Square");
    EXPECT_EQ(game.levelID(), "Square");
}
