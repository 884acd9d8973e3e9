#pragma once

#include "platform/text/TextFormat.h"

namespace platform {

/// Formats for markup text, by tag ("b") or by class (".label").
class StyleSheet : public virtual Object {
public:
    /// Replaces the selector's style. Understood are color ("#999999"), fontSize, fontWeight, fontStyle,
    /// textDecoration, textAlign, letterSpacing and leading.
    void setStyle(std::string_view selector, const Value& style) { _styles.set(selector, style); }

    /// Sets no field for a selector without a style.
    TextFormat formatOf(std::string_view selector) const;

    /// What a record of style properties asks for. A property that makes no sense is left out.
    static TextFormat formatFrom(const Value& style);

private:
    Record _styles;
};

} // namespace platform
