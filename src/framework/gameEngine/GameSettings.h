#pragma once

#include "framework/gameEngine/input/IInputSettings.h"
#include "framework/settings/ILanguageSettings.h"
#include "framework/settings/ISoundSettings.h"

#include <limits>

namespace framework::inline gameEngine {

/// The player's sound, language and input settings. A setter announces itself even when the value stays the same.
class GameSettings : public virtual IInputSettings, public virtual ILanguageSettings, public virtual ISoundSettings {
public:
    double musicVolume() const override { return _musicVolume; }
    void setMusicVolume(double volume) override;

    bool musicMuted() const override { return _musicMuted; }
    void setMusicMuted(bool muted) override;

    double soundEffectsVolume() const override { return _soundEffectsVolume; }
    void setSoundEffectsVolume(double volume) override;

    bool soundEffectsMuted() const override { return _soundEffectsMuted; }
    void setSoundEffectsMuted(bool muted) override;

    const std::string& language() const override { return _language; }
    void setLanguage(const std::string& language) override;

    int controlScheme() const override { return _controlScheme; }
    void setControlScheme(int id) override;

    InputControlScheme* customControlScheme() const override { return _customControlScheme.get(); }
    void setCustomControlScheme(Ref<InputControlScheme> scheme) override;

    /// Goes through the setters.
    void copyProperties(const GameSettings& other);
    Ref<ICloneable> clone() const override;

    Record serializeToObject(const Value& context = {}) const override;

    /// Announces nothing, and throws for anything but a record. A field that is missing, null or of the wrong kind
    /// keeps what there was, and so does a volume that is not a finite number of at least 0.
    void deserializeFromObject(const Value& record, const Value& context = {}) override;

private:
    static constexpr double UNSET_VOLUME = std::numeric_limits<double>::quiet_NaN();

    template <class T>
    void change(std::string_view name, T& setting, T value);

    double _musicVolume = UNSET_VOLUME;
    bool _musicMuted = false;
    double _soundEffectsVolume = UNSET_VOLUME;
    bool _soundEffectsMuted = false;
    std::string _language;
    int _controlScheme = 0;
    Ref<InputControlScheme> _customControlScheme;
};

} // namespace framework::inline gameEngine
