#pragma once

#include "platform/object/Object.h"

#include <span>
#include <vector>

namespace platform {

class Host;
class Sound;
class SoundOutput;

/// Adds up the sounds that are playing and hands the result to the Host. While none plays it does nothing at all.
class Mixer {
public:
    static constexpr std::size_t MAX_OUTPUTS = 32;

    explicit Mixer(Host& host) : _host(host) {}

    /// Null when no output is free.
    Ref<SoundOutput> play(Ref<const Sound> sound, double position, double volume);

    /// Mixes as much as the Host wants. An output completes at its very last sample, so a sound that its handler
    /// starts follows without a gap.
    void frame();

private:
    std::size_t mixUntilAnOutputEnds(std::span<float> mix);
    void completeEndedOutputs();
    void dropStoppedOutputs();
    void limit(std::span<float> mix);

    Host& _host;
    std::vector<Ref<SoundOutput>> _outputs;
    std::vector<float> _mix;
    float _limiterGain = 1;
};

} // namespace platform
