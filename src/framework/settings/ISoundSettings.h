/*
 * Declares volume and mute settings for music and for sound effects, each with a getter, a setter
 * and the property name that identifies it in change events.
 */
#pragma once

#include "framework/settings/ISettings.h"

namespace framework::inline settings {

class ISoundSettings : public virtual ISettings {
public:
    static constexpr std::string_view PROPERTY_MUSIC_VOLUME = "musicVolume";
    static constexpr std::string_view PROPERTY_MUSIC_MUTED = "musicMuted";
    static constexpr std::string_view PROPERTY_SOUND_EFFECTS_VOLUME = "soundEffectsVolume";
    static constexpr std::string_view PROPERTY_SOUND_EFFECTS_MUTED = "soundEffectsMuted";

    // Volume and muting are separate properties, so an implementation can silence the music and
    // still hold its volume.
    virtual double musicVolume() const = 0;
    virtual void setMusicVolume(double volume) = 0;

    virtual bool musicMuted() const = 0;
    virtual void setMusicMuted(bool muted) = 0;

    virtual double soundEffectsVolume() const = 0;
    virtual void setSoundEffectsVolume(double volume) = 0;

    virtual bool soundEffectsMuted() const = 0;
    virtual void setSoundEffectsMuted(bool muted) = 0;
};

} // namespace framework::inline settings
