#pragma once

#include "platform/object/Object.h"

#include <span>
#include <vector>

namespace platform {

class SoundOutput;

/// Mono samples between -1 and 1. A sound resource derives from it and hands over its samples.
class Sound : public virtual Object {
public:
    static constexpr int SAMPLE_RATE = 48000;

    explicit Sound(std::vector<float> samples = {}) : _samples(std::move(samples)) {}

    std::span<const float> samples() const { return _samples; }

    /// Plays the sound once, from a position in milliseconds. Null when no output is free.
    Ref<SoundOutput> play(double position = 0, double volume = 1) const;

private:
    std::vector<float> _samples;
};

} // namespace platform
