#pragma once

#include "platform/audio/Sound.h"

/// The test host mixes this many samples in a frame.
inline constexpr std::size_t SAMPLES_PER_FRAME = platform::Sound::SAMPLE_RATE / 60;

/// Every sample is the level, so that a mixed sample tells at which volume the sound plays.
inline platform::Ref<platform::Sound> steadySound(float level, std::size_t samples)
{
    return platform::make<platform::Sound>(std::vector<float>(samples, level));
}
