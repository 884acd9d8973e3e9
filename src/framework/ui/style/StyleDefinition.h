#pragma once

#include "framework/IDisposable.h"
#include "platform/object/Value.h"

namespace framework::inline ui {

/// Styles by name, for the controls that a selector path picks.
class StyleDefinition : public virtual IDisposable {
public:
    StyleDefinition(Array selector, Record styles, std::string language)
        : selector(std::move(selector)), styles(std::move(styles)), language(std::move(language))
    {
    }

    void dispose() override
    {
        selector = Array();
        styles = Record();
    }

    Array selector;
    Record styles;
    /// Empty for all languages.
    std::string language;
};

} // namespace framework::inline ui
