/*
 * Plays a sound through one channel at a time; without a channel it is silent, and the place to go
 * on from is kept in milliseconds. When a channel completes, the next pass starts on a new one, or
 * the playback resets itself and reports its end. A timer drives the fade by lowering a factor on
 * top of the two volumes.
 */
#include "framework/media/SoundPlayback.h"

#include "platform/Timer.h"
#include "platform/audio/SoundOutput.h"
#include "platform/object/Numbers.h"

#include <algorithm>

namespace framework::inline media {

SoundPlayback::SoundPlayback(const Sound& sound, int loops, double volume)
    : loops(loops), _sound(refTo(sound)), _volume(volume)
{
}

SoundPlayback::~SoundPlayback()
{
    dropChannel();
}

void SoundPlayback::setVolume(double volume)
{
    _volume = volume;
    applyVolume();
}

void SoundPlayback::setGlobalVolume(double volume)
{
    _globalVolume = volume;
    applyVolume();
}

double SoundPlayback::currentPosition() const
{
    return (_channel ? _channel->position() : _resumePosition) / 1000;
}

void SoundPlayback::setCurrentPosition(double seconds)
{
    const bool wasPlaying = playing();
    // Must come before the next line, because pausing overwrites the resume position with the
    // channel's own.
    pause();
    _resumePosition = seconds * 1000;
    if (wasPlaying)
        play();
}

bool SoundPlayback::play()
{
    if (playing())
        return true;
    _channel = _sound->play(_resumePosition, heardVolume());
    // Used up, so that the next pass starts at the beginning.
    _resumePosition = 0;
    if (_channel)
        _channel->addEventListener(Event::COMPLETE, this, &SoundPlayback::onSoundComplete);
    if (_fadeOutTimer)
        _fadeOutTimer->start();
    return playing();
}

void SoundPlayback::pause()
{
    if (_channel)
        _resumePosition = _channel->position();
    dropChannel();
    if (_fadeOutTimer)
        _fadeOutTimer->stop();
}

void SoundPlayback::stop()
{
    pause();
    // The resets follow pause(), which has just stored a position. Clearing the timer also ends
    // fadingOut().
    _currentLoop = 0;
    _resumePosition = 0;
    _fadeOutTimer = nullptr;
}

void SoundPlayback::fadeOut(double seconds)
{
    _fadeOutTime = seconds;
    _fadeOutTimeElapsed = 0;
    if (_fadeOutTimer) {
        _fadeOutTimer->reset();
    } else {
        // One second gives 1000 / 100 = 10 ticks; 0.02 seconds rounds to 0 and is raised to 1.
        const int ticks = std::max(roundToInteger(seconds * 1000 / FADE_OUT_INTERVAL), 1);
        _fadeOutTimer = make<Timer>(FADE_OUT_INTERVAL, ticks);
        _fadeOutTimer->addEventListener(Timer::TICK, this, &SoundPlayback::onFadeOutTimerInterval);
        _fadeOutTimer->addEventListener(Event::COMPLETE, this, &SoundPlayback::onFadeOutTimerComplete);
    }
    if (playing())
        _fadeOutTimer->start();
}

/// With the fade's factor, so that a volume written during a fade does not sound in full until the next step.
double SoundPlayback::heardVolume() const
{
    // With 0.3 of 1 second elapsed, the factor is 0.7.
    const bool faded = fadingOut() && _fadeOutTimeElapsed > 0;
    return getConcatenatedVolume() * (faded ? 1 - _fadeOutTimeElapsed / _fadeOutTime : 1);
}

void SoundPlayback::applyVolume()
{
    if (_channel)
        _channel->setVolume(heardVolume());
}

void SoundPlayback::dropChannel()
{
    if (_channel)
        _channel->stop();
    _channel = nullptr;
}

void SoundPlayback::complete()
{
    // Comes before the event, so that a listener finds the playback reset and can start it again.
    stop();
    dispatchEvent(Event(Event::COMPLETE));
}

void SoundPlayback::onSoundComplete()
{
    // With 3 loops the passes end at _currentLoop 0, 1 and 2, and 2 >= 3 - 1 makes the third the
    // last. During a fade the end of any pass is the end.
    const bool lastPass = fadingOut() || (loops > 0 && _currentLoop >= loops - 1);
    // play() does nothing while a channel is held, so the finished one has to go first.
    dropChannel();
    ++_currentLoop;
    if (lastPass || !play())
        complete();
}

void SoundPlayback::onFadeOutTimerInterval()
{
    if (!playing())
        return;
    _fadeOutTimeElapsed += FADE_OUT_INTERVAL / 1000;
    applyVolume();
}

} // namespace framework::inline media
