/*
 * Checks how music starts, loops, fades, pauses and follows the settings, by listening to the
 * mixed output. heardAfter runs frames and gives the level in hundredths; high sounds positive and
 * low negative, so one number tells which track plays and how loudly. Music volume is 0.5 unless a
 * test changes it, and each track lasts 60 frames.
 */
#include "framework/media/MusicManager.h"

#include "support/framework/MediaTest.h"

using namespace framework;

namespace {

// No fade time is set, so here a track is replaced or stopped at once, even by stopMusic(true).
struct Music : MediaTest {
    Music() { startManagers(); }
};

/// A fade takes 30 frames.
struct FadingMusic : MediaTest {
    FadingMusic()
    {
        // Half a second is five steps of 6 frames, and each step takes 10 off the level of 50.
        startManagers({{"sound", Record{{"musicFadeOutTime", 0.5}}}});
        MusicManager::setMusic(high.get());
    }
};

} // namespace

TEST_F(Music, LoopsUntilAnotherTrackReplacesIt)
{
    MusicManager::setMusic(high.get(), 0.8);
    // The track is already playing, so the new volume and the single pass are ignored: after 200
    // frames it still loops at 0.8 * 0.5 = 40.
    MusicManager::setMusic(high.get(), 0.1, 1);
    EXPECT_EQ(heardAfter(200), 40);
    settings().setMusicVolume(1);
    EXPECT_EQ(heardAfter(), 80);
    MusicManager::setMusic(low.get());
    EXPECT_EQ(heardAfter(), -100);
    EXPECT_FALSE(MusicManager::musicIsPlaying(*high));
    MusicManager::stopMusic(true);
    EXPECT_EQ(heardAfter(), 0);
}

TEST_F(Music, StartsAfreshAfterMutingAndGoesOnAfterAPause)
{
    MusicManager::setMusic(high.get(), 1, 1);
    host.runFrames(40);
    settings().setMusicMuted(true);
    EXPECT_EQ(heardAfter(), 0);
    EXPECT_TRUE(MusicManager::musicIsPlaying(*high));
    settings().setMusicMuted(false);
    // Had the track gone on from frame 40, its single pass would have ended 20 frames later.
    EXPECT_EQ(heardAfter(50), 50);

    MusicManager::pauseMusic();
    settings().setMusicVolume(0.3);
    EXPECT_EQ(heardAfter(50), 0);
    MusicManager::resumeMusic();
    // 50 frames before the pause and 10 after it complete the pass, at the volume set meanwhile.
    EXPECT_EQ(heardAfter(10), 30);
    EXPECT_FALSE(MusicManager::musicIsPlaying(*high));
}

TEST_F(FadingMusic, KeepsTheNextTrackWaitingAcrossAPause)
{
    MusicManager::setMusic(low.get());
    // Two steps are done: 50 - 2 * 10. The waiting track already counts as playing.
    EXPECT_EQ(heardAfter(12), 30);
    EXPECT_TRUE(MusicManager::musicIsPlaying(*high) && MusicManager::musicIsPlaying(*low));
    MusicManager::pauseMusic();
    EXPECT_EQ(heardAfter(60), 0);
    MusicManager::resumeMusic();
    // 12 + 17 = 29 frames make four steps. The next frame ends the fade and the waiting track
    // starts in it.
    EXPECT_EQ(heardAfter(17), 10);
    EXPECT_EQ(heardAfter(), -50);
    EXPECT_FALSE(MusicManager::musicIsPlaying(*high));
}

TEST_F(FadingMusic, GoesOnFadingUnlessToldToStopAtOnce)
{
    MusicManager::stopMusic(true);
    host.runFrames(6);
    MusicManager::stopMusic(true);
    // The second call must not begin a new fade, so twelve frames again mean two steps.
    EXPECT_EQ(heardAfter(6), 30);
    MusicManager::stopMusic();
    EXPECT_EQ(heardAfter(), 0);
}

TEST_F(FadingMusic, IsReplacedWithoutAFadeWhilePaused)
{
    MusicManager::pauseMusic();
    MusicManager::setMusic(low.get());
    // Nothing is audible during the pause, so low takes over right away and waits for the resume.
    EXPECT_EQ(heardAfter(), 0);
    MusicManager::resumeMusic();
    EXPECT_EQ(heardAfter(), -50);
}

TEST_F(FadingMusic, NeverWaitsForAFadeThatCannotEnd)
{
    MusicManager::setMusic(low.get());
    MusicManager::setMusic(high.get(), 0.5);
    // Low had not started and has nothing to fade, so high begins at once with 0.5 * 0.5.
    EXPECT_EQ(heardAfter(), 25) << "The track before was still waiting";

    settings().setMusicMuted(true);
    MusicManager::setMusic(low.get());
    settings().setMusicMuted(false);
    EXPECT_EQ(heardAfter(), -50) << "The track before was muted";

    MusicManager::setMusic(high.get());
    MusicManager::pauseMusic();
    settings().setMusicMuted(true);
    MusicManager::resumeMusic();
    settings().setMusicMuted(false);
    // Any fade would be over after 30 frames; a track still silent here would wait forever.
    EXPECT_EQ(heardAfter(30), 50) << "The fade was resumed while muted";
}

TEST_F(FadingMusic, FallsSilentAtOnceWhenMutedAndLeavesNoFadeToComeBack)
{
    MusicManager::setMusic(low.get());
    host.runFrames(6);
    settings().setMusicMuted(true);
    EXPECT_EQ(heardAfter(), 0);
    settings().setMusicMuted(false);
    EXPECT_EQ(heardAfter(), -50) << "The next track still waited";
    EXPECT_FALSE(MusicManager::musicIsPlaying(*high));

    MusicManager::stopMusic(true);
    host.runFrames(6);
    settings().setMusicVolume(0);
    EXPECT_EQ(heardAfter(), 0);
    settings().setMusicVolume(0.5);
    // Volume 0 ends the fading track like muting does, so turning it up again brings nothing back.
    EXPECT_EQ(heardAfter(40), 0) << "The faded track came back";
}
