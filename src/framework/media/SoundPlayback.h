#pragma once

#include "framework/Prelude.h"
#include "platform/audio/Sound.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Timer;
}

namespace framework::inline media {

/// Plays one sound a number of times, with pausing and fading out. It sends Event::COMPLETE when it ends by itself:
/// after its last pass, at the end of a fade, or when a later pass finds no free output.
class SoundPlayback : public virtual EventDispatcher {
public:
    /// Milliseconds between the steps of a fade.
    static constexpr double FADE_OUT_INTERVAL = 100;

    explicit SoundPlayback(const Sound& sound, int loops = 1, double volume = 1);
    ~SoundPlayback() override;

    const Sound& sound() const { return *_sound; }

    /// The passes finished so far.
    int currentLoop() const { return _currentLoop; }

    /// Null unless it sounds.
    SoundOutput* channel() const { return _channel.get(); }
    bool playing() const { return _channel != nullptr; }
    bool fadingOut() const { return _fadeOutTimer != nullptr; }

    double volume() const { return _volume; }
    void setVolume(double volume);

    /// The factor that its manager applies.
    double globalVolume() const { return _globalVolume; }
    void setGlobalVolume(double volume);

    /// Seconds into the sound.
    double currentPosition() const;
    void setCurrentPosition(double seconds);

    /// Goes on from where it was paused; one that sounds already is left alone. False when no output is free.
    bool play();
    void pause();
    void stop();

    /// The fade takes one step at least, and advances only while the playback sounds.
    void fadeOut(double seconds);

    /// The number of passes; 0 is endless.
    int loops;

private:
    double getConcatenatedVolume() const { return _volume * _globalVolume; }
    double heardVolume() const;
    void applyVolume();
    void dropChannel();
    void complete();

    void onSoundComplete();
    void onFadeOutTimerInterval();
    void onFadeOutTimerComplete() { complete(); }

    Ref<const Sound> _sound;
    Ref<SoundOutput> _channel;
    int _currentLoop = 0;
    double _volume;
    double _globalVolume = 1;
    /// In milliseconds.
    double _resumePosition = 0;
    Ref<Timer> _fadeOutTimer;
    double _fadeOutTime = 0;
    double _fadeOutTimeElapsed = 0;
};

} // namespace framework::inline media
