#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/settings/ISettingsStorageModel.h"

namespace platform {
class StoredObject;
}

namespace framework::inline settings {

/// Keeps the settings as one property of an object of the local store. Before stored settings that could not be read,
/// wholly or in part, are replaced, a copy of their file is kept.
class LSOSettingsStorageModel : public virtual ISettingsStorageModel, public virtual IConfigurable {
public:
    /// Reads "sharedObjectName", "settingsPropertyName" and "manualFlush", and opens the stored object.
    void configure(const Value& entry) override;

    void loadSettings(ISettings& settings) override;
    void saveSettings(ISettings& settings) override;
    void markUnreadable() override { _holdsUnreadableSettings = true; }

private:
    void announceLoadError(const std::string& error, ISettings& settings);

    Ref<StoredObject> _storedObject;
    std::string _propertyName;
    bool _manualFlush = false;
    bool _holdsUnreadableSettings = false;
};

} // namespace framework::inline settings
