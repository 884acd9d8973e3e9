/*
 * Offers the language and sound settings through typed accessors that read and write one record by
 * property name. The typed setters go through set(), so they send the same change event as a
 * direct call of it. get() and set() also take names that have no accessor.
 */
#pragma once

#include "framework/settings/ILanguageSettings.h"
#include "framework/settings/ISoundSettings.h"

/// Language and sound settings over a plain record. Reading a field of another kind than its default throws.
class TestSettings final : public virtual framework::ILanguageSettings, public virtual framework::ISoundSettings {
public:
    // Refers to the text inside the record, so copy it if it has to outlast a later setLanguage().
    const std::string& language() const override { return _values[PROPERTY_LANGUAGE].asText(); }
    void setLanguage(const std::string& language) override { set(PROPERTY_LANGUAGE, language); }
    double musicVolume() const override { return _values[PROPERTY_MUSIC_VOLUME].asNumber(); }
    void setMusicVolume(double volume) override { set(PROPERTY_MUSIC_VOLUME, volume); }
    bool musicMuted() const override { return _values[PROPERTY_MUSIC_MUTED].asBoolean(); }
    void setMusicMuted(bool muted) override { set(PROPERTY_MUSIC_MUTED, muted); }
    double soundEffectsVolume() const override { return _values[PROPERTY_SOUND_EFFECTS_VOLUME].asNumber(); }
    void setSoundEffectsVolume(double volume) override { set(PROPERTY_SOUND_EFFECTS_VOLUME, volume); }
    bool soundEffectsMuted() const override { return _values[PROPERTY_SOUND_EFFECTS_MUTED].asBoolean(); }
    void setSoundEffectsMuted(bool muted) override { set(PROPERTY_SOUND_EFFECTS_MUTED, muted); }

    const platform::Value& get(std::string_view name) const { return _values[name]; }
    void set(std::string_view name, const platform::Value& value);

    platform::Ref<ICloneable> clone() const override;
    platform::Record serializeToObject(const platform::Value& context = {}) const override;
    void deserializeFromObject(const platform::Value& record, const platform::Value& context = {}) override;

private:
    // The defaults also fix the kind of each field, as deserializeFromObject() compares an
    // incoming value with the one held: a text for "musicVolume" throws.
    platform::Record _values{{"language", "en"},
                             {"musicVolume", 0.5},
                             {"musicMuted", false},
                             {"soundEffectsVolume", 0.9},
                             {"soundEffectsMuted", false}};
};
