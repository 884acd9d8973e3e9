#pragma once

#include "platform/audio/Sound.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

/// One playing of a sound, from Sound::play(). It sounds on whether or not anyone keeps it, and sends
/// Event::COMPLETE when it reaches the end.
class SoundOutput : public virtual EventDispatcher {
public:
    SoundOutput(Ref<const Sound> sound, double position, double volume);

    /// Milliseconds into the sound.
    double position() const;

    /// Kept between 0 and 1; NaN is silence.
    double volume() const { return _volume; }
    void setVolume(double volume);

    /// For good, and without an event.
    void stop() { _stopped = true; }

private:
    friend class Mixer;

    std::size_t samplesLeft() const { return _sound->samples().size() - _nextSample; }
    void addTo(std::span<float> mix);

    Ref<const Sound> _sound;
    std::size_t _nextSample;
    double _volume = 0;
    bool _stopped = false;
};

} // namespace platform
