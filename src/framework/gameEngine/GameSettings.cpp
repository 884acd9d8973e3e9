/*
 * Holds the player's settings for sound, language and controls, reports changes to them and
 * converts them to and from a record. The setters, and copyProperties() through them, go by way of
 * change(), which sends a ValueEvent; deserializeFromObject() writes the fields directly and sends
 * none. Saving and loading use the same property names as the events.
 */
#include "framework/gameEngine/GameSettings.h"

#include "framework/events/ValueEvent.h"
#include "framework/gameEngine/input/InputControlScheme.h"
#include "framework/util/SerializationUtility.h"

#include <cmath>
#include <utility>

namespace framework::inline gameEngine {

namespace {

/// A record from an older or a hand-edited file may lack a volume, and one that read as none would silence the game
/// for good: the next save would store it.
double volumeOr(const Value& stored, double fallback)
{
    const double volume = stored.numberOr(fallback);
    // 0 is a valid volume and is kept, while -0.5, infinity and NaN give the fallback. There is no
    // upper limit: 1.5 passes.
    return std::isfinite(volume) && volume >= 0 ? volume : fallback;
}

} // namespace

template <class T>
void GameSettings::change(std::string_view name, T& setting, T value)
{
    // The new value is in place before the event goes out, so a listener that reads the setting
    // finds it. The event is sent even when old and new are equal, and is not built at all when
    // nobody listens.
    const T oldValue = std::exchange(setting, std::move(value));
    if (hasEventListener(ValueEvent::VALUE_CHANGED))
        dispatchEvent(ValueEvent(ValueEvent::VALUE_CHANGED, name, setting, oldValue));
}

void GameSettings::setMusicVolume(double volume)
{
    change(PROPERTY_MUSIC_VOLUME, _musicVolume, volume);
}

void GameSettings::setMusicMuted(bool muted)
{
    change(PROPERTY_MUSIC_MUTED, _musicMuted, muted);
}

void GameSettings::setSoundEffectsVolume(double volume)
{
    change(PROPERTY_SOUND_EFFECTS_VOLUME, _soundEffectsVolume, volume);
}

void GameSettings::setSoundEffectsMuted(bool muted)
{
    change(PROPERTY_SOUND_EFFECTS_MUTED, _soundEffectsMuted, muted);
}

void GameSettings::setLanguage(const std::string& language)
{
    change(PROPERTY_LANGUAGE, _language, language);
}

void GameSettings::setControlScheme(int id)
{
    change(PROPERTY_CONTROL_SCHEME, _controlScheme, id);
}

void GameSettings::setCustomControlScheme(Ref<InputControlScheme> scheme)
{
    // The caller's own object is marked as the custom scheme and kept, not a copy. Null is allowed
    // and leaves the settings without one.
    if (scheme)
        scheme->id = InputControlScheme::CUSTOM_ID;
    change(PROPERTY_CUSTOM_CONTROL_SCHEME, _customControlScheme, std::move(scheme));
}

void GameSettings::copyProperties(const GameSettings& other)
{
    setMusicMuted(other._musicMuted);
    setMusicVolume(other._musicVolume);
    setSoundEffectsMuted(other._soundEffectsMuted);
    setSoundEffectsVolume(other._soundEffectsVolume);
    setLanguage(other._language);
    setControlScheme(other._controlScheme);
    // Cloned, so that the two settings do not share a scheme and a change to one leaves the other
    // alone. The other setters here take plain values.
    setCustomControlScheme(cloneOf(other._customControlScheme));
}

Ref<ICloneable> GameSettings::clone() const
{
    auto copy = make<GameSettings>();
    copy->copyProperties(*this);
    return copy;
}

Record GameSettings::serializeToObject(const Value& context) const
{
    // Without a custom scheme the field is still written, as null, which deserializeFromObject()
    // skips.
    const Value customScheme = _customControlScheme ? _customControlScheme->serializeToObject(context) : Value();
    Record record;
    record.set(PROPERTY_MUSIC_VOLUME, _musicVolume);
    record.set(PROPERTY_MUSIC_MUTED, _musicMuted);
    record.set(PROPERTY_SOUND_EFFECTS_VOLUME, _soundEffectsVolume);
    record.set(PROPERTY_SOUND_EFFECTS_MUTED, _soundEffectsMuted);
    record.set(PROPERTY_LANGUAGE, SerializationUtility::serializeText(_language));
    record.set(PROPERTY_CONTROL_SCHEME, _controlScheme);
    record.set(PROPERTY_CUSTOM_CONTROL_SCHEME, customScheme);
    return record;
}

void GameSettings::deserializeFromObject(const Value& record, const Value& context)
{
    // A field that is missing or unusable keeps the value this object already has, so a partial
    // record changes just what it contains.
    const Record stored = record.asRecord();
    _musicVolume = volumeOr(stored[PROPERTY_MUSIC_VOLUME], _musicVolume);
    _musicMuted = stored[PROPERTY_MUSIC_MUTED].booleanOr(_musicMuted);
    _soundEffectsVolume = volumeOr(stored[PROPERTY_SOUND_EFFECTS_VOLUME], _soundEffectsVolume);
    _soundEffectsMuted = stored[PROPERTY_SOUND_EFFECTS_MUTED].booleanOr(_soundEffectsMuted);
    _language = stored[PROPERTY_LANGUAGE].textOr(_language);
    _controlScheme = stored[PROPERTY_CONTROL_SCHEME].wholeIntegerOr(_controlScheme);
    // Anything but a record, null included, leaves the present custom scheme in place rather than
    // clearing it.
    if (const Value& scheme = stored[PROPERTY_CUSTOM_CONTROL_SCHEME]; scheme.isRecord()) {
        _customControlScheme = SerializationUtility::deserialize<InputControlScheme>(scheme, context);
        // The identifier is set again whatever the record held, so the rule of
        // setCustomControlScheme() also holds for loaded schemes.
        _customControlScheme->id = InputControlScheme::CUSTOM_ID;
    }
}

} // namespace framework::inline gameEngine
