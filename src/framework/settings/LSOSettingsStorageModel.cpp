/*
 * Moves settings between an ISettings object and one property of a stored object. configure() must
 * run first, because it opens the store that loading and saving use. Loading fills the caller's
 * object in place and sends its answer before it returns. The _holdsUnreadableSettings flag links
 * the two directions: a load that loses something sets it, and the next save uses it up.
 */
#include "framework/settings/LSOSettingsStorageModel.h"

#include "framework/events/DataErrorEvent.h"
#include "framework/events/DataEvent.h"
#include "framework/instrumentation/LogManager.h"
#include "framework/util/ObjectUtility.h"
#include "framework/util/SerializationUtility.h"
#include "platform/Application.h"
#include "platform/storage/StoredObject.h"

#include <utility>

namespace framework::inline settings {

namespace {

// A missing name and an empty one both give the fallback.
std::string nameOr(const Value& configured, const std::string& fallback)
{
    const std::string name = configured.textOr("");
    return name.empty() ? fallback : name;
}

} // namespace

void LSOSettingsStorageModel::configure(const Value& entry)
{
    _propertyName = nameOr(entry["settingsPropertyName"], "settings");
    _storedObject = Application::current().openStoredObject(nameOr(entry["sharedObjectName"], "profile"));
    _manualFlush = entry["manualFlush"].booleanOr(false);
}

void LSOSettingsStorageModel::loadSettings(ISettings& settings)
{
    // Nothing stored is answered as a load error, but the flag stays as it is, since there is
    // nothing to preserve.
    if (!_storedObject->has(_propertyName)) {
        const std::string notFound = "Settings not found";
        LogManager::logDebug(*this, notFound);
        announceLoadError(notFound, settings);
        return;
    }

    try {
        const Record stored = _storedObject->get(_propertyName).asRecord();
        // The counterpart of replaceTypes() in saveSettings(); it has to run before the settings
        // read the record.
        SerializationUtility::replaceTypeAliases(stored);
        settings.deserializeFromObject(stored);
        // Serialises the filled settings again: a stored entry that does not come back was not
        // taken in, even though nothing threw. The load still counts as successful.
        _holdsUnreadableSettings = !ObjectUtility::includes(settings.serializeToObject(), stored);
    } catch (const std::exception& error) {
        _holdsUnreadableSettings = true;
        LogManager::logError(*this, error.what(), "Error deserializing settings");
        announceLoadError(error.what(), settings);
        return;
    }

    LogManager::logDebug(*this, "Settings loaded");
    dispatchEvent(DataEvent(DataEvent::DATA_LOADED, refTo(settings)));
}

void LSOSettingsStorageModel::saveSettings(ISettings& settings)
{
    LogManager::logDebug(*this, "Settings saved");
    const Record stored = settings.serializeToObject();
    SerializationUtility::replaceTypes(stored);

    // Reads and clears the flag in one step, so that one bad load leads to one copy. The copy must
    // be made before set() replaces the old value.
    if (std::exchange(_holdsUnreadableSettings, false))
        _storedObject->keepCopyOfFile();
    _storedObject->set(_propertyName, stored);
    if (_manualFlush)
        _storedObject->flush();
    dispatchEvent(DataEvent(DataEvent::DATA_SAVED, refTo(settings)));
}

void LSOSettingsStorageModel::announceLoadError(const std::string& error, ISettings& settings)
{
    dispatchEvent(DataErrorEvent(DataErrorEvent::DATA_LOAD_ERROR, error, refTo(settings)));
}

} // namespace framework::inline settings
