/*
 * Checks how one scene gives way to the next: which sound plays, what lies on top and how far a
 * fade has come after a set number of frames. Frames are run by hand, so each check meets the
 * animation at a known moment.
 */
#include "framework/input/Key.h"
#include "framework/media/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "quorvel/views/TutorialView.h"
#include "support/Testing.h"
#include "support/quorvel/GameRun.h"
#include "support/quorvel/SquareLevel.h"

using namespace quorvel;

namespace {

bool isPlaying(const std::string& soundID)
{
    return SoundManager::soundIsPlaying(*ResourceManager::getSound(soundID));
}

} // namespace

TEST(Scenes, SliceTheOldSceneApartWithoutFadingToTheSoundOfAMediumSlice)
{
    GameRun game({.width = 120, .height = 200});
    game.host.tap(game.levelButton("Square"));
    game.host.runFrames();
    EXPECT_TRUE(isPlaying("quorvel.assets.sounds.SliceMedium"));
    EXPECT_FALSE(isPlaying("quorvel.assets.sounds.SliceShort"));

    game.host.runFrames(20);
    const Container& scenes = *ViewManager::currentScene()->parent();
    // The current scene's container holds three children during the change; those at indexes 1 and
    // 2 are the halves, which must stay opaque.
    ASSERT_EQ(scenes.childCount(), 3);
    for (const int half : {1, 2})
        EXPECT_EQ(scenes.getChildAt(half)->alpha(), 1);
}

TEST(Scenes, FadeInTheWonLevelAndPauseScreensButShowTheTutorialAtOnce)
{
    GameRun game({.width = 120, .height = 200});
    game.openLevel("Tutorial");
    EXPECT_EQ(game.screen<TutorialView>().alpha(), 1);

    game.openLevel("Square");
    game.host.pressKey(Key::ESCAPE);
    game.host.runFrames(9);
    EXPECT_NEAR(game.pauseScreen().alpha(), 0.5, 1e-9);
    game.pressKey(Key::ESCAPE);

    cutSquareAt(game, 335);
    // Stops at the first frame that shows the screen, because the 15 frames to half alpha are
    // counted from there. The limit keeps a missing screen from looping forever.
    for (int frame = 0; frame < 60 && !game.shows<WonLevelViewBase>(); ++frame)
        game.host.runFrames();
    game.host.runFrames(15);
    EXPECT_NEAR(game.wonScreen().alpha(), 0.5, 1e-9);
}
