/*
 * Checks sound effects and the pool of playbacks behind them. playSoundEffect returns a playback,
 * or nothing if the sound cannot be heard or no output is free; a playback that finishes, is
 * stopped or fades out goes back for reuse by the same sound. The tests tell reuse by comparing
 * the returned pointers and loudness by heardAfter, where the default volume is 0.9 and
 * overlapping sounds add up.
 */
#include "framework/media/SoundManager.h"

#include "support/framework/MediaTest.h"

using namespace framework;

namespace {

struct SoundEffects : MediaTest {
    SoundEffects() { startManagers(); }
};

} // namespace

TEST_F(SoundEffects, FollowTheVolumeOfTheSettingsButNeverOverdrive)
{
    SoundManager::playSoundEffect(*high, 0.5);
    EXPECT_EQ(heardAfter(), 45);
    settings().setSoundEffectsVolume(0.2);
    EXPECT_EQ(heardAfter(), 10);
    settings().setSoundEffectsVolume(1e30);
    // The product of both volumes is capped at full level.
    EXPECT_EQ(heardAfter(), 100);
    SettingsManager::loadDefaultSettings();
    EXPECT_EQ(heardAfter(), 45);
}

TEST_F(SoundEffects, StopForGoodWhenSilenced)
{
    EXPECT_FALSE(SoundManager::playSoundEffect(*high, 0));
    // Muting, zero, a negative volume and NaN must all silence in the same way.
    for (const auto& [muted, volume] : {std::pair{true, 0.9}, {false, 0.0}, {false, -1.0}, {false, NAN}}) {
        const auto playback = SoundManager::playSoundEffect(*high);
        SoundManager::playSoundEffect(*high);
        settings().setSoundEffectsMuted(muted);
        settings().setSoundEffectsVolume(volume);
        EXPECT_FALSE(SoundManager::playSoundEffect(*high));
        EXPECT_FALSE(SoundManager::soundIsPlaying(*high));

        SettingsManager::loadDefaultSettings();
        EXPECT_EQ(heardAfter(), 0);
        // A silenced playback is dropped, not pooled, so the next sound gets another one.
        EXPECT_NE(SoundManager::playSoundEffect(*high), playback);
    }
}

TEST_F(SoundEffects, ReuseAFinishedPlaybackOfTheirOwnSoundAndNeverTwiceOver)
{
    const auto first = SoundManager::playSoundEffect(*high);
    host.runSeconds(1);
    EXPECT_FALSE(SoundManager::soundIsPlaying(*high));
    // The playback is already back in the pool. If these calls added it again, two sounds would
    // share it, which the third start below would show.
    SoundManager::stopSoundEffect(*first);
    SoundManager::stopSoundEffect(*first, 0.1);
    settings().setSoundEffectsVolume(0.5);

    EXPECT_NE(SoundManager::playSoundEffect(*low, 0.2), first);
    EXPECT_EQ(SoundManager::playSoundEffect(*high, 0.5, 2), first);
    EXPECT_NE(SoundManager::playSoundEffect(*high), first);
    // Low and the last high end after 60 frames; the one with two passes goes on at 0.5 * 0.5,
    // without its earlier volume.
    EXPECT_EQ(heardAfter(120), 25);
    EXPECT_EQ(heardAfter(), 0);
}

TEST_F(SoundEffects, ReturnToThePoolWhenStoppedOrFadedOut)
{
    const auto playback = SoundManager::playSoundEffect(*high);
    SoundManager::stopSoundEffect(*playback);
    EXPECT_EQ(heardAfter(), 0);
    ASSERT_EQ(SoundManager::playSoundEffect(*high), playback);

    SoundManager::stopSoundEffect(*playback, 0.25);
    // A quarter second is 2.5 steps of a tenth, so each takes 40 percent: 90, 54, 18. The third
    // step ends it at frame 18.
    EXPECT_EQ(heardAfter(17), 18);
    EXPECT_EQ(heardAfter(), 0);
    EXPECT_EQ(SoundManager::playSoundEffect(*high), playback);
    // The reused playback must not keep the volume to which it was faded.
    EXPECT_EQ(heardAfter(), 90);
}

TEST_F(SoundEffects, ResumeWhereTheyWerePausedAndLeaveThoseStartedMeanwhileAlone)
{
    SoundManager::playSoundEffect(*high);
    host.runFrames(50);
    SoundManager::pauseSoundEffects();
    SoundManager::playSoundEffect(*low, 0.5);
    EXPECT_EQ(heardAfter(30), -45);
    // A paused sound still counts as playing.
    EXPECT_TRUE(SoundManager::soundIsPlaying(*high));

    SoundManager::resumeSoundEffects();
    // Both sound together: 90 - 45. High has 10 frames left after its pause at 50.
    EXPECT_EQ(heardAfter(10), 45);
    // Frame 60 of low, its last. Had the resume restarted it, the next frame would not be silent.
    EXPECT_EQ(heardAfter(20), -45);
    EXPECT_EQ(heardAfter(), 0);
}

TEST_F(SoundEffects, AreDroppedWhenNoOutputIsFree)
{
    SoundManager::playSoundEffect(*high);
    SoundManager::playSoundEffect(*high);
    SoundManager::pauseSoundEffects();
    takeAllOutputs();
    EXPECT_FALSE(SoundManager::playSoundEffect(*low));
    SoundManager::resumeSoundEffects();
    // The paused sounds need outputs to go on; without one they are given up, not left waiting.
    EXPECT_FALSE(SoundManager::soundIsPlaying(*high));
    EXPECT_FALSE(SoundManager::soundIsPlaying(*low));
}
