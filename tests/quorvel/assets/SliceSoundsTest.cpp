/*
 * Creates the slice sounds by class name and checks their samples: length, peak, quick start,
 * quiet ends and loudness, and that longer slices sound longer.
 */
#include "platform/audio/Sound.h"
#include "platform/object/Class.h"
#include "support/Testing.h"

#include <algorithm>
#include <numeric>

using namespace platform;

namespace {

constexpr std::size_t MILLISECOND = Sound::SAMPLE_RATE / 1000;

std::vector<float> samplesOf(const std::string& name)
{
    const Class* type = Class::find("quorvel.assets.sounds." + name);
    if (!type)
        throw Error("No sound is called " + name);
    const Ref<Sound> sound = type->create<Sound>();
    return {sound->samples().begin(), sound->samples().end()};
}

float peakOf(std::span<const float> samples)
{
    // Takes the larger swing to either side of zero. The span must not be empty.
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

} // namespace

TEST(SliceSounds, AreShortPromptCleanAndOfOneLoudness)
{
    for (const char* name :
         {"SliceShort", "SliceMedium", "SliceLong", "SliceBroken", "SliceInvalid", "SliceBlocked", "SliceSecret"}) {
        SCOPED_TRACE(name);
        const std::vector<float> sound = samplesOf(name);
        const std::span samples(sound);
        // A second object of the same class must hold the same samples.
        EXPECT_EQ(sound, samplesOf(name));
        EXPECT_LE(samples.size(), 700 * MILLISECOND);
        EXPECT_LT(peakOf(samples), 0.9);
        EXPECT_GT(peakOf(samples.first(10 * MILLISECOND)), 0.05);
        EXPECT_LT(peakOf(samples.first(2)), 0.005);
        EXPECT_LT(peakOf(samples.last(MILLISECOND)), 0.001);

        const auto heard = samples.first(std::min(samples.size(), 200 * MILLISECOND));
        // Divides by 200 ms even if the sound is shorter, so a sound of 100 ms needs twice the
        // mean power. The target of -20 dB is a mean square of 0.01.
        const double power = std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0) / (200 * MILLISECOND);
        EXPECT_NEAR(10 * std::log10(power), -20, 2);
    }
}

TEST(SliceSounds, GrowWithTheSlice)
{
    EXPECT_LT(samplesOf("SliceShort").size(), samplesOf("SliceMedium").size());
    EXPECT_LT(samplesOf("SliceMedium").size(), samplesOf("SliceLong").size());
}
