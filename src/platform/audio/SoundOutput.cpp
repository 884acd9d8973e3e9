/*
 * Keeps a place in a sound and adds the samples from there on to a mix, moving the place along.
 */
#include "platform/audio/SoundOutput.h"

#include "platform/object/Numbers.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double SAMPLES_PER_MILLISECOND = Sound::SAMPLE_RATE / 1000.0;

} // namespace

// At 48 samples a millisecond, 500 ms gives sample 24,000, or the end of a shorter sound. The
// length comes from _sound, as the parameter has been moved from.
SoundOutput::SoundOutput(Ref<const Sound> sound, double position, double volume)
    : _sound(std::move(sound)),
      _nextSample(std::min<std::size_t>(std::max(roundToInteger(position * SAMPLES_PER_MILLISECOND), 0),
                                        _sound->samples().size()))
{
    setVolume(volume);
}

double SoundOutput::position() const
{
    return static_cast<double>(_nextSample) / SAMPLES_PER_MILLISECOND;
}

void SoundOutput::setVolume(double volume)
{
    _volume = volume > 0 ? std::min(volume, 1.0) : 0;
}

void SoundOutput::addTo(std::span<float> mix)
{
    // The mixer asks for one sample even of a sound with none left; this then adds nothing.
    const auto samples = _sound->samples().subspan(_nextSample, std::min(mix.size(), samplesLeft()));
    const auto gain = static_cast<float>(_volume);
    for (std::size_t index = 0; index < samples.size(); ++index)
        mix[index] += samples[index] * gain;
    _nextSample += samples.size();
}

} // namespace platform
