#pragma once

#include <cstdint>
#include <vector>

namespace quorvel::assets::sounds {

/// One tone or one band of noise. Times are in seconds and pitches in hertz.
struct Voice {
    double start = 0;
    double level = 1;
    double attack = 0.002;
    /// The time in which the level falls to a tenth.
    double decay = 0.1;
    double pitch = 440;
    /// The pitch glides towards `bend` times itself, and is nine tenths there after the time `glide`.
    double bend = 1;
    double glide = 0.1;
};

/// Builds a short sound out of voices. It comes out the same every time.
class Synthesizer {
public:
    explicit Synthesizer(double seconds);

    void addTone(const Voice& voice);

    /// The width of the band is relative to its pitch: 0.1 whistles and 1 rushes.
    void addNoise(const Voice& voice, double width);

    /// Uniform between the two.
    double scatter(double least, double most);

    /// The samples, faded out to nothing and brought to the one loudness that all sounds have.
    std::vector<float> finish() const;

private:
    template <class Source>
    void add(const Voice& voice, Source nextSample);

    std::vector<double> _samples;
    std::uint32_t _noiseState = 1;
};

} // namespace quorvel::assets::sounds
