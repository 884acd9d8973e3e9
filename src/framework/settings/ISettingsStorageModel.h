#pragma once

#include "framework/mvc/IModel.h"
#include "framework/settings/ISettings.h"

namespace framework::inline settings {

class ISettingsStorageModel : public virtual IModel, public virtual EventDispatcher {
public:
    /// Answers with DataEvent::DATA_LOADED, or with DataErrorEvent::DATA_LOAD_ERROR and the settings perhaps half
    /// filled.
    virtual void loadSettings(ISettings& settings) = 0;

    /// Answers with DataEvent::DATA_SAVED.
    virtual void saveSettings(ISettings& settings) = 0;

    /// For whoever finds that a loaded value is of no use: the next save keeps a copy of what it replaces.
    virtual void markUnreadable() = 0;
};

} // namespace framework::inline settings
