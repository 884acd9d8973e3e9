#include "quorvel/assets/sounds/Synthesizer.h"

#include "platform/audio/Sound.h"
#include "platform/object/Numbers.h"
#include "quorvel/Prelude.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel::assets::sounds {

namespace {

constexpr double RATE = Sound::SAMPLE_RATE;
constexpr double INAUDIBLE = 0.001;

/// The root mean square over the time in which the ear adds up what it hears.
constexpr double LOUDNESS = 0.085;
constexpr double LISTENING_TIME = 0.2;

/// Below this pitch, ears and small loudspeakers give less and less.
constexpr double LOWEST_FULL_PITCH = 250;

std::size_t samplesIn(double seconds)
{
    return roundToInteger(seconds * RATE);
}

/// The factor per sample that leaves a tenth after the time.
double fallPerSample(double seconds)
{
    return std::pow(0.1, 1 / (seconds * RATE));
}

double tuningOf(double pitch)
{
    return 2 * std::sin(std::numbers::pi * pitch / RATE);
}

double smoothStep(double share)
{
    return share < 1 ? share * share * (3 - 2 * share) : 1;
}

/// A mass on a spring: left alone it swings in a sine, and damped and shaken it is a band-pass filter.
struct Resonator {
    double position = 0;
    double velocity = 0;

    double step(double tuning, double damping = 0, double input = 0)
    {
        position += tuning * velocity;
        velocity += tuning * (damping * (input - velocity) - position);
        return velocity;
    }
};

double loudnessOf(const std::vector<double>& samples)
{
    const std::size_t window = samplesIn(LISTENING_TIME);
    const double tuning = tuningOf(LOWEST_FULL_PITCH);
    std::vector<double> energySoFar(samples.size() + 1);
    double bass = 0;
    double most = 0;
    for (std::size_t count = 1; count <= samples.size(); ++count) {
        const double heard = samples[count - 1] - bass;
        bass += tuning * heard;
        energySoFar[count] = energySoFar[count - 1] + heard * heard;
        most = std::max(most, energySoFar[count] - energySoFar[count - std::min(count, window)]);
    }
    return std::sqrt(most / static_cast<double>(window));
}

} // namespace

Synthesizer::Synthesizer(double seconds) : _samples(samplesIn(seconds)) {}

void Synthesizer::addTone(const Voice& voice)
{
    add(voice, [string = Resonator{.position = 1}](double tuning) mutable { return string.step(tuning); });
}

void Synthesizer::addNoise(const Voice& voice, double width)
{
    // A narrow or low band lets less through; this keeps it about as strong as a tone of its level.
    const double strength = std::sqrt(RATE / (voice.pitch * width));
    add(voice, [&, first = Resonator{}, second = Resonator{}](double tuning) mutable {
        return second.step(tuning, width, first.step(tuning, width, scatter(-strength, strength)));
    });
}

double Synthesizer::scatter(double least, double most)
{
    _noiseState = _noiseState * 1664525U + 1013904223U;
    return least + (most - least) * (_noiseState * 0x1p-32);
}

std::vector<float> Synthesizer::finish() const
{
    const double gain = LOUDNESS / loudnessOf(_samples);
    const double fadeLength = static_cast<double>(_samples.size()) / 4;
    std::vector<float> finished(_samples.size());
    for (std::size_t index = 0; index < finished.size(); ++index) {
        const auto left = static_cast<double>(finished.size() - 1 - index);
        finished[index] = static_cast<float>(_samples[index] * gain * smoothStep(left / fadeLength));
    }
    return finished;
}

template <class Source>
void Synthesizer::add(const Voice& voice, Source nextSample)
{
    const double fall = fallPerSample(voice.decay);
    const double glide = fallPerSample(voice.glide);
    const double finalTuning = tuningOf(voice.pitch * voice.bend);
    double detuning = tuningOf(voice.pitch) - finalTuning;
    double level = voice.level;
    double risen = 0;
    for (std::size_t index = samplesIn(voice.start); index < _samples.size() && level > INAUDIBLE; ++index) {
        _samples[index] += nextSample(finalTuning + detuning) * level * smoothStep(risen);
        detuning *= glide;
        if (risen < 1)
            risen += 1 / (voice.attack * RATE);
        else
            level *= fall;
    }
}

} // namespace quorvel::assets::sounds
