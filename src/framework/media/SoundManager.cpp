/*
 * Keeps the effects that sound or are paused in one list, and finished playbacks in a pool from
 * which a later start of the same sound is served. A start configures a playback, lists it and
 * listens for its completion, which takes it off the list and back to the pool. The settings come
 * down to one factor, which is passed to the listed playbacks and, at 0, keeps new effects from
 * starting.
 */
#include "framework/media/SoundManager.h"

#include "framework/collections/LinkedList.h"
#include "framework/collections/Stack.h"
#include "framework/settings/ISoundSettings.h"
#include "framework/settings/SettingsManager.h"

#include <algorithm>
#include <map>
#include <utility>

namespace framework::inline media {

namespace {

/// Those that are playing or paused, in the order of their starts.
LinkedList<Ref<SoundPlayback>> soundEffects;
// Keyed by the sound's address. A pooled playback holds a reference to its sound, so the address
// cannot pass to another sound while its stack has entries.
std::map<const Sound*, Stack<Ref<SoundPlayback>>> soundEffectPool;
// Stays 0 until initialize() has read the settings, so playSoundEffect() gives null before that.
double effectsVolume = 0;
bool soundEffectsPaused = false;

void onSoundComplete(const Event& event);

// Undoes both steps that playSoundEffect() takes after a successful start, so a reused playback
// never carries the listener twice.
void unlist(SoundPlayback& playback)
{
    playback.removeEventListener(Event::COMPLETE, &onSoundComplete);
    soundEffects.remove(refTo(playback));
}

void removeSoundEffect(SoundPlayback& playback)
{
    // An earlier listener to its completion may have stopped it already.
    if (!soundEffects.contains(refTo(playback)))
        return;
    soundEffectPool[&playback.sound()].push(refTo(playback));
    unlist(playback);
}

void onSoundComplete(const Event& event)
{
    removeSoundEffect(dynamic_cast<SoundPlayback&>(*event.target()));
}

// Pooled playbacks have been through stop(), so they start at their first pass without a fade.
// Loops and volumes are left from the last use, and the caller sets them anew.
Ref<SoundPlayback> takePlayback(const Sound& sound)
{
    std::optional<Ref<SoundPlayback>> idle = soundEffectPool[&sound].pop();
    return idle ? *idle : make<SoundPlayback>(sound);
}

void applySettings()
{
    const auto& settings = *SettingsManager::settings<ISoundSettings>();
    const bool audible = !settings.soundEffectsMuted() && settings.soundEffectsVolume() > 0;
    effectsVolume = audible ? settings.soundEffectsVolume() : 0;
    // Runs before the loop below, which then finds an empty list when effects are muted.
    if (!audible)
        SoundManager::stopSoundEffects();
    for (const Ref<SoundPlayback>& playback : soundEffects)
        playback->setGlobalVolume(effectsVolume);
}

void onSettingsValueChanged(const ValueEvent& event)
{
    if (event.propertyName == ISoundSettings::PROPERTY_SOUND_EFFECTS_VOLUME ||
        event.propertyName == ISoundSettings::PROPERTY_SOUND_EFFECTS_MUTED ||
        event.propertyName == SettingsManager::PROPERTY_SETTINGS)
        applySettings();
}

} // namespace

void SoundManager::initialize()
{
    SettingsManager::addEventListener(ValueEvent::VALUE_CHANGED, &onSettingsValueChanged);
    // No event announces the values that are there already, so they are read once here.
    applySettings();
}

Ref<SoundPlayback> SoundManager::playSoundEffect(const Sound& sound, double volume, int loops)
{
    if (effectsVolume == 0 || volume <= 0)
        return nullptr;
    Ref<SoundPlayback> playback = takePlayback(sound);
    playback->loops = loops;
    playback->setVolume(volume);
    playback->setGlobalVolume(effectsVolume);
    // A playback that found no output is neither listed nor pooled.
    if (!playback->play())
        return nullptr;
    soundEffects.push(playback);
    playback->addEventListener(Event::COMPLETE, &onSoundComplete);
    return playback;
}

void SoundManager::stopSoundEffect(SoundPlayback& playback, double fadeOutTime)
{
    if (!soundEffects.contains(refTo(playback)))
        return;
    if (fadeOutTime > 0) {
        // It stays listed while it fades, and the completion at the end of the fade pools it.
        playback.fadeOut(fadeOutTime);
    } else {
        playback.stop();
        // stop() sends no completion, so the pooling has to be done here.
        removeSoundEffect(playback);
    }
}

void SoundManager::pauseSoundEffects()
{
    soundEffectsPaused = true;
    for (const Ref<SoundPlayback>& playback : soundEffects)
        playback->pause();
}

void SoundManager::resumeSoundEffects()
{
    if (!std::exchange(soundEffectsPaused, false))
        return;
    for (auto walk = soundEffects.iterator(); walk.hasNext();) {
        const Ref<SoundPlayback> playback = *walk.next();
        // An effect started during the pause sounds already, and play() just answers true for it.
        // One that finds no output is dropped without pooling.
        if (!playback->play())
            unlist(*playback);
    }
}

void SoundManager::stopSoundEffects()
{
    // Taking the first effect until none is left keeps no position in a list that unlist()
    // shrinks. These playbacks do not return to the pool.
    while (const auto playback = soundEffects.first()) {
        (*playback)->stop();
        unlist(**playback);
    }
}

bool SoundManager::soundIsPlaying(const Sound& sound)
{
    return std::ranges::any_of(soundEffects,
                               [&](const Ref<SoundPlayback>& playback) { return &playback->sound() == &sound; });
}

} // namespace framework::inline media
