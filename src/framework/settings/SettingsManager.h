#pragma once

#include "framework/events/ValueEvent.h"
#include "framework/settings/ISettings.h"
#include "platform/events/StaticEventSource.h"

namespace framework::inline events {
class DataEvent;
}

namespace framework::inline settings {

/// Owns the settings in use, and stores them at every change.
///
/// It sends Event::INIT once loading has answered, and ValueEvent::VALUE_CHANGED after a change has been stored.
class SettingsManager : public StaticEventSource<SettingsManager> {
public:
    /// The property name under which it is announced that the settings were replaced as a whole.
    static constexpr std::string_view PROPERTY_SETTINGS = "settings";

    /// Needs the models, among them an ISettingsStorageModel.
    static void initialize();

    /// Null until loading has answered, or when the settings are no T.
    template <class T = ISettings>
    static T* settings()
    {
        return dynamic_cast<T*>(settingsInUse());
    }

    template <class T = ISettings>
    static const T* defaultSettings()
    {
        return dynamic_cast<const T*>(defaults());
    }

    static void saveSettings();

    /// Replaces the settings in use by a copy of the defaults, and stores that.
    static void loadDefaultSettings();

private:
    static ISettings* settingsInUse();
    static const ISettings* defaults();

    static void onSettingsLoaded(const DataEvent& event);
    static void onSettingsLoadError();
    static void onSettingChanged(const ValueEvent& event);
    static void finishLoading(Ref<ISettings> loaded);
    static void use(Ref<ISettings> replacement);
    static void announceReplacement();
};

} // namespace framework::inline settings
