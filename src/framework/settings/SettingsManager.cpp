/*
 * Holds the settings object in use, saves it when it reports a change, and passes the change on.
 * initialize() has the storage model fill a copy of the configured defaults, and either answer
 * ends in finishLoading(), which puts a settings object into use. Until then inUse is null, so
 * saveSettings() must not be called earlier.
 */
#include "framework/settings/SettingsManager.h"

#include "framework/configuration/ConfigurationManager.h"
#include "framework/events/DataErrorEvent.h"
#include "framework/events/DataEvent.h"
#include "framework/instrumentation/LogManager.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/settings/ISettingsStorageModel.h"

namespace framework::inline settings {

namespace {

ISettingsStorageModel* storage = nullptr;
// Stays unchanged after initialize(); what goes into use is a clone.
Ref<ISettings> configuredDefaults;
/// The copy of the defaults that the storage model fills; it may answer late.
Ref<ISettings> loading;
Ref<ISettings> inUse;

} // namespace

void SettingsManager::initialize()
{
    LogManager::logInfo(classOf<SettingsManager>(), "Initializing");
    storage = ModelFactory::getModel<ISettingsStorageModel>();
    if (!storage)
        throw Error("No settings storage model is configured");

    configuredDefaults = ConfigurationManager::getValue({"settings", "settingsType"}).asClass().create<ISettings>();
    configuredDefaults->deserializeFromObject(
        ConfigurationManager::getValue({"settings", "defaultSettings"}).asRecord());

    // The listeners come first, because the model may answer inside loadSettings(), as
    // LSOSettingsStorageModel does.
    storage->addEventListener(DataEvent::DATA_LOADED, &onSettingsLoaded);
    storage->addEventListener(DataErrorEvent::DATA_LOAD_ERROR, &onSettingsLoadError);
    loading = cloneOf(configuredDefaults);
    storage->loadSettings(*loading);
}

void SettingsManager::saveSettings()
{
    storage->saveSettings(*inUse);
}

void SettingsManager::loadDefaultSettings()
{
    // use() neither stores nor announces, so both steps follow here.
    use(cloneOf(configuredDefaults));
    saveSettings();
    announceReplacement();
}

ISettings* SettingsManager::settingsInUse()
{
    return inUse.get();
}

const ISettings* SettingsManager::defaults()
{
    return configuredDefaults.get();
}

void SettingsManager::onSettingsLoaded(const DataEvent& event)
{
    finishLoading(event.data.asObject<ISettings>());
}

void SettingsManager::onSettingsLoadError()
{
    // The copy given to the model may be half filled, so a fresh clone of the defaults is used
    // instead.
    finishLoading(cloneOf(configuredDefaults));
}

void SettingsManager::onSettingChanged(const ValueEvent& event)
{
    saveSettings();
    dispatcher().dispatchEvent(
        ValueEvent(ValueEvent::VALUE_CHANGED, event.propertyName, event.newValue, event.oldValue));
}

void SettingsManager::finishLoading(Ref<ISettings> loaded)
{
    // Only the first answer counts; a later one must not replace settings already in use.
    storage->removeEventListener(DataEvent::DATA_LOADED, &onSettingsLoaded);
    storage->removeEventListener(DataErrorEvent::DATA_LOAD_ERROR, &onSettingsLoadError);
    // Comes before both events, so that their listeners already find the new object through
    // settings().
    use(std::move(loaded));
    dispatcher().dispatchEvent(Event(Event::INIT));
    announceReplacement();
}

void SettingsManager::use(Ref<ISettings> replacement)
{
    // The old object may live on elsewhere. If it were still listened to, a change to it would
    // save and announce as if it were in use.
    if (inUse)
        inUse->removeEventListener(ValueEvent::VALUE_CHANGED, &onSettingChanged);
    inUse = std::move(replacement);
    inUse->addEventListener(ValueEvent::VALUE_CHANGED, &onSettingChanged);
}

void SettingsManager::announceReplacement()
{
    // Carries no single setting's name, so listeners must read whatever they depend on again, as
    // ResourceManager does with the language.
    dispatcher().dispatchEvent(ValueEvent(ValueEvent::VALUE_CHANGED, PROPERTY_SETTINGS, inUse));
}

} // namespace framework::inline settings
