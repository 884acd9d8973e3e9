/*
 * Plays short sounds through a host that collects the mixed samples, and compares those samples
 * one by one. A frame is 800 samples at 48 per millisecond, so positions and sample indexes can be
 * worked out by hand. Outputs are mixed when frames run, so a change made between two frames is
 * heard from the first sample of the next.
 */
#include "platform/audio/SoundOutput.h"
#include "support/AllocationCounter.h"
#include "support/EventRecorder.h"
#include "support/Sounds.h"
#include "support/TestHost.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::Each;

TEST(Mixer, AddsSoundsAtTheirVolumesAndFromTheirPositions)
{
    TestHost host;
    std::vector<float> ramp(1000);
    // Dividing by a power of two keeps the values exact, so the sums can be compared with
    // EXPECT_EQ.
    for (std::size_t index = 0; index < ramp.size(); ++index)
        ramp[index] = static_cast<float>(index) / 2048;
    // 10 ms skip 480 samples, which leaves 520 to hear: indexes 0 to 519 of the output.
    make<Sound>(ramp)->play(10);
    const auto output = steadySound(0.5F, 9000)->play(0, 0.5);
    host.runFrames();
    output->setVolume(1);
    host.runFrames();

    const auto samples = host.takeSamples();
    EXPECT_EQ(samples[0], 0.25F + ramp[480]);
    EXPECT_EQ(samples[519], 0.25F + ramp[999]);
    EXPECT_EQ(samples[520], 0.25F);
    EXPECT_EQ(samples[SAMPLES_PER_FRAME], 0.5F);
    EXPECT_DOUBLE_EQ(output->position(), 2000.0 / 60);
}

TEST(Mixer, AllocatesNothingWhileASoundGoesOn)
{
    TestHost host;
    steadySound(0.5F, 20 * SAMPLES_PER_FRAME)->play();
    host.runFrames();
    // Counting starts after the first frame, so what starting the sound may allocate is left out.
    const AllocationCounter allocations;
    host.runFrames(10);
    EXPECT_EQ(allocations.count(), 0);
}

TEST(Mixer, CompletesAtTheLastSampleSoThatTheNextSoundFollowsWithoutAGap)
{
    TestHost host;
    EventRecorder completions(*steadySound(0.5F, 1000)->play(), Event::COMPLETE,
                              [](Event&) { steadySound(0.25F, 100)->play(); });
    host.runFrames(10);

    std::vector<float> expected(1000, 0.5F);
    expected.resize(1100, 0.25F);
    // The second sound ends at sample 1100, inside the second frame, whose rest is silent. The
    // later frames deliver no samples.
    expected.resize(2 * SAMPLES_PER_FRAME, 0);
    EXPECT_EQ(host.takeSamples(), expected);
    EXPECT_EQ(completions.count(), 1);
}

TEST(Mixer, SendsNoCompletionForAStoppedOutputAndFreesIt)
{
    TestHost host;
    const auto sound = steadySound(0, 10);
    std::vector<Ref<SoundOutput>> outputs;
    // Once every output is taken, play returns null, which ends the loop.
    while (const auto output = sound->play())
        outputs.push_back(output);
    ASSERT_EQ(outputs.size(), Mixer::MAX_OUTPUTS);

    // Both sounds end in the same frame, so the second is stopped after its own end was reached
    // but before its completion is sent.
    EventRecorder first(*outputs[0], Event::COMPLETE, [&](Event&) { outputs[1]->stop(); });
    EventRecorder stopped(*outputs[1], Event::COMPLETE);
    stopped.listenTo(*outputs[2], Event::COMPLETE);
    outputs[2]->stop();
    EXPECT_TRUE(sound->play());
    host.runFrames();
    EXPECT_EQ(stopped.count(), 0);
}

TEST(Mixer, TakesAnyVolumeAndPosition)
{
    TestHost host;
    const struct {
        double position;
        double volume;
        float heard;
    } cases[] = {{0, -0.2, 0}, {0, NAN, 0}, {0, 1e300, 0.5F}, {-5, 1, 0.5F}, {NAN, 1, 0.5F}, {1e300, 1, 0}};
    for (const auto& [position, volume, heard] : cases) {
        EventRecorder completions(*steadySound(0.5F, SAMPLES_PER_FRAME)->play(position, volume), Event::COMPLETE);
        host.runFrames();
        EXPECT_THAT(host.takeSamples(), Each(heard)) << position << " " << volume;
        EXPECT_EQ(completions.count(), 1);
    }
}

TEST(Mixer, TurnsALoudMixDownInsteadOfClippingItAndThenRecovers)
{
    TestHost host;
    steadySound(0.5F, 20 * SAMPLES_PER_FRAME)->play();
    const auto burst = make<Sound>(std::vector<float>{-1, 0.5F, 1});
    for (int count = 0; count < 10; ++count)
        burst->play();
    host.runFrames(20);

    const auto samples = host.takeSamples();
    EXPECT_THAT(samples, Each(testing::FloatNear(0, 1)));
    // The first sample sums to 0.5 - 10 = -9.5 and turns the mix down to 1 / 9.5. The second, 0.5
    // + 5 = 5.5, is still under that gain, where clipping would have given 1.
    EXPECT_NEAR(samples[1], 5.5 / 9.5, 0.001);
    EXPECT_EQ(samples.back(), 0.5F);
}
