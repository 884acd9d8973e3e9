/*
 * Checks a single SoundPlayback without the managers: passes, pausing, seeking, fading and the
 * COMPLETE event. A playback sounds through a channel of its own for each pass and reports
 * COMPLETE once, after the last pass or a finished fade, but not after stop(). Time advances
 * through host.runFrames at 60 frames a second, so the samples and the events can be checked frame
 * by frame.
 */
#include "platform/audio/SoundOutput.h"
#include "support/EventRecorder.h"
#include "support/framework/MediaTest.h"

using namespace framework;

namespace {

using Playback = MediaTest;

} // namespace

TEST_F(Playback, PlaysItsPassesWithoutAGapAndCompletesOnceEachTime)
{
    const auto playback = make<SoundPlayback>(*steadySound(1, 1000), 3, 0.5);
    EventRecorder completions(*playback, Event::COMPLETE);
    // Three passes of 1000 samples at 0.5. A gap between passes would show up as zeros among them.
    std::vector<float> expected(3000, 0.5F);
    expected.resize(4 * SAMPLES_PER_FRAME);
    // A completed playback can be started again and then plays all its passes anew.
    for (int time = 1; time <= 2; ++time) {
        ASSERT_TRUE(playback->play());
        host.runFrames(10);
        EXPECT_EQ(host.takeSamples(), expected);
        EXPECT_EQ(completions.count(), time);
    }
}

TEST_F(Playback, RepeatsEvenAnEmptySoundUntilStoppedAndThenSaysNothing)
{
    // 0 passes means no end. An empty sound finishes each pass at once, and must neither complete
    // nor hang the frame.
    const auto playback = make<SoundPlayback>(*make<Sound>(), 0);
    EventRecorder completions(*playback, Event::COMPLETE);
    playback->play();
    host.runFrames(2);
    EXPECT_TRUE(playback->playing());
    playback->stop();
    host.runFrames(2);
    EXPECT_EQ(completions.count(), 0);
}

TEST_F(Playback, ResumesAndSeeks)
{
    const auto playback = make<SoundPlayback>(*high);
    playback->play();
    host.runFrames(15);
    playback->pause();
    EXPECT_EQ(heardAfter(100), 0);
    playback->play();
    host.runFrames(15);
    EXPECT_EQ(playback->currentPosition(), 0.5);

    playback->setCurrentPosition(0.9);
    // Seeking while it plays goes on from there: 0.9 leaves 0.1 seconds, exactly 6 frames.
    EXPECT_EQ(heardAfter(6), 100);
    EXPECT_FALSE(playback->playing());
    playback->setCurrentPosition(0.25);
    // Seeking after the end sets the position but does not start the sound.
    EXPECT_EQ(heardAfter(), 0);
    EXPECT_EQ(playback->currentPosition(), 0.25);
}

TEST_F(Playback, FadesInStepsAndGoesOnFromTheStepAtWhichItWasPaused)
{
    const auto playback = make<SoundPlayback>(*steadySound(1, 100 * SAMPLES_PER_FRAME), 0, 0.8);
    EventRecorder completions(*playback, Event::COMPLETE);
    playback->play();
    playback->fadeOut(1);
    for (int step = 1; step <= 10; ++step) {
        // The level drops on every sixth frame, a tenth of 80 each time: five frames at 80, then
        // 72, and so on to 0.
        EXPECT_EQ(heardAfter(5), 88 - 8 * step);
        // Checked one frame before each drop, so the event cannot come before the tenth.
        EXPECT_EQ(completions.count(), 0);
        EXPECT_EQ(heardAfter(), 80 - 8 * step);
        // Two seconds are longer than the whole fade; if it ran on during the pause, step 5 would
        // find silence.
        if (step == 4) {
            playback->pause();
            host.runSeconds(2);
            playback->play();
        }
    }
    EXPECT_EQ(completions.count(), 1);
    EXPECT_FALSE(playback->fadingOut());
}

TEST_F(Playback, EndsAFadeAfterWholeStepsOrWithItsPass)
{
    // Steps last 6 frames and their number is rounded: 2.5 becomes 3, 2.4 becomes 2, and 0.1 still
    // takes one. A fade of 5 seconds is cut off at frame 60, where the pass ends, although the
    // playback would repeat without end.
    for (const auto& [seconds, frames] : {std::pair{0.25, 18}, {0.24, 12}, {0.01, 6}, {5.0, 60}}) {
        const auto playback = make<SoundPlayback>(*high, 0);
        playback->play();
        playback->fadeOut(seconds);
        host.runFrames(frames - 1);
        EXPECT_TRUE(playback->playing()) << seconds;
        host.runFrames();
        EXPECT_FALSE(playback->playing()) << seconds;
    }
}

TEST_F(Playback, CompletesWhenALaterPassGetsNoOutput)
{
    const auto playback = make<SoundPlayback>(*steadySound(1, 100), 0);
    EventRecorder completions(*playback, Event::COMPLETE);
    playback->play();
    // Priority 1 puts this listener ahead of the playback's own, so the outputs are gone when it
    // asks for the next pass.
    EventRecorder thief(*playback->channel(), Event::COMPLETE, [this](Event&) { takeAllOutputs(); }, {.priority = 1});
    host.runFrames();
    // Without an output it has to report its end; otherwise whoever waits for COMPLETE would wait
    // forever.
    EXPECT_EQ(completions.count(), 1);
    EXPECT_FALSE(playback->playing());
}
