#pragma once

#include "framework/settings/ISettings.h"

namespace framework::inline gameEngine {

class InputControlScheme;

class IInputSettings : public virtual ISettings {
public:
    static constexpr std::string_view PROPERTY_CONTROL_SCHEME = "controlScheme";
    static constexpr std::string_view PROPERTY_CUSTOM_CONTROL_SCHEME = "customControlScheme";

    /// The identifier of the selected scheme; 0 or less selects the custom one.
    virtual int controlScheme() const = 0;
    virtual void setControlScheme(int id) = 0;

    /// May be null. The setter changes the given scheme's identifier to InputControlScheme::CUSTOM_ID.
    virtual InputControlScheme* customControlScheme() const = 0;
    virtual void setCustomControlScheme(Ref<InputControlScheme> scheme) = 0;
};

} // namespace framework::inline gameEngine
