#pragma once

#include "framework/settings/ISettings.h"

namespace framework::inline settings {

class ILanguageSettings : public virtual ISettings {
public:
    static constexpr std::string_view PROPERTY_LANGUAGE = "language";

    /// A code such as "en"; empty for none.
    virtual const std::string& language() const = 0;
    virtual void setLanguage(const std::string& language) = 0;
};

} // namespace framework::inline settings
