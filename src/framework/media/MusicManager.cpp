/*
 * Plays one piece of music at a time and lets the old one fade out before the next begins. A new
 * track sits in music while the fading one holds fadeOutMusic, and the completion of the fade
 * starts it. Volume, pause and fade state are shared by the whole file, and every start goes
 * through playTrackThatIsDue(), which checks them. initialize() must run for music to be heard,
 * since the volume is 0 until then.
 */
#include "framework/media/MusicManager.h"

#include "framework/configuration/ConfigurationManager.h"
#include "framework/media/SoundPlayback.h"
#include "framework/settings/ISoundSettings.h"
#include "framework/settings/SettingsManager.h"

#include <utility>

namespace framework::inline media {

namespace {

Ref<SoundPlayback> music;
Ref<SoundPlayback> fadeOutMusic;
double musicVolume = 0;
double fadeOutTime = 0;
bool musicPaused = false;

bool isTrackOf(const Ref<SoundPlayback>& track, const Sound* sound)
{
    // Compares addresses, so two Sound objects with the same content are different tracks.
    return track && &track->sound() == sound;
}

void drop(Ref<SoundPlayback>& track)
{
    if (track)
        track->stop();
    track = nullptr;
}

/// The current track waits for as long as another is fading.
void playTrackThatIsDue()
{
    const Ref<SoundPlayback>& track = fadeOutMusic ? fadeOutMusic : music;
    if (track && musicVolume > 0 && !musicPaused)
        track->play();
}

void onMusicComplete()
{
    // Letting go of a finished track allows setMusic() to start the same sound again.
    music = nullptr;
}

void onFadeOutMusicComplete()
{
    fadeOutMusic = nullptr;
    playTrackThatIsDue();
}

void endCurrentTrack(bool fade)
{
    // Only one track can fade at a time, so an earlier fade is cut short here.
    drop(fadeOutMusic);
    // A track that is muted or never started would never finish its fade, and hold up the next for good.
    if (!fade || !music || !(music->playing() || musicPaused)) {
        drop(music);
        return;
    }
    fadeOutMusic = std::exchange(music, nullptr);
    // Without this the end of the fade would also run onMusicComplete() and clear the track that
    // has taken its place.
    fadeOutMusic->removeEventListener(Event::COMPLETE, &onMusicComplete);
    fadeOutMusic->addEventListener(Event::COMPLETE, &onFadeOutMusicComplete);
    fadeOutMusic->fadeOut(fadeOutTime);
}

void applySettings()
{
    const auto& settings = *SettingsManager::settings<ISoundSettings>();
    const bool audible = !settings.musicMuted() && settings.musicVolume() > 0;
    musicVolume = audible ? settings.musicVolume() : 0;
    // When muted the track is stopped but kept, so that it can play again once the sound is back.
    if (music && audible)
        music->setGlobalVolume(musicVolume);
    else if (music)
        music->stop();
    // A fade goes on at the volume it began with, and would be heard until it ends.
    if (!audible)
        drop(fadeOutMusic);
    playTrackThatIsDue();
}

void onSettingsValueChanged(const ValueEvent& event)
{
    if (event.propertyName == ISoundSettings::PROPERTY_MUSIC_VOLUME ||
        event.propertyName == ISoundSettings::PROPERTY_MUSIC_MUTED ||
        event.propertyName == SettingsManager::PROPERTY_SETTINGS)
        applySettings();
}

} // namespace

void MusicManager::initialize()
{
    fadeOutTime = ConfigurationManager::getValue({"sound", "musicFadeOutTime"}).numberOr(0);
    SettingsManager::addEventListener(ValueEvent::VALUE_CHANGED, &onSettingsValueChanged);
    // Comes last to take over the present settings, and starts a track that was set earlier.
    applySettings();
}

void MusicManager::setMusic(const Sound* sound, double volume, int loops)
{
    // The same sound plays on untouched, and the new volume and loops are ignored.
    if (isTrackOf(music, sound))
        return;
    // While paused the old track is cut rather than faded, so it does not hold up the new one on
    // resuming.
    endCurrentTrack(!musicPaused && fadeOutTime > 0);
    if (!sound)
        return;
    music = make<SoundPlayback>(*sound, loops, volume);
    music->setGlobalVolume(musicVolume);
    music->addEventListener(Event::COMPLETE, &onMusicComplete);
    playTrackThatIsDue();
}

void MusicManager::pauseMusic()
{
    musicPaused = true;
    if (music)
        music->pause();
    if (fadeOutMusic)
        fadeOutMusic->pause();
}

void MusicManager::resumeMusic()
{
    if (std::exchange(musicPaused, false))
        playTrackThatIsDue();
}

void MusicManager::stopMusic(bool fadeOut)
{
    const bool fade = fadeOut && fadeOutTime > 0 && musicVolume > 0;
    // With no current track a fading stop leaves a running fade alone, as endCurrentTrack() would
    // cut it off.
    if (music || !fade)
        endCurrentTrack(fade);
}

bool MusicManager::musicIsPlaying(const Sound& sound)
{
    // Goes by the tracks that are held, so one that is waiting, paused or muted counts too.
    return isTrackOf(music, &sound) || isTrackOf(fadeOutMusic, &sound);
}

} // namespace framework::inline media
