#pragma once

#include "framework/Prelude.h"
#include "platform/object/ValueConversion.h"
#include "platform/text/Unicode.h"

namespace framework::inline ui {

using TextTransform = std::string (*)(std::string_view text);

class TextTransforms {
public:
    static constexpr TextTransform UPPER_CASE = &toUpperCase;
    static constexpr TextTransform LOWER_CASE = &toLowerCase;

    /// The name of the style, and of the property through which a control can take a transform.
    static constexpr std::string_view PROPERTY = "textTransform";

    /// Null reads as no transform.
    static TextTransform from(const Value& value) { return ValueConversion<TextTransform>::fromValue(value); }

    /// Leaves the transform to a control that applies it itself: an ITextControl, or one that has the property.
    static void handTo(Object& control, const Value& transform);

    /// Transforms each run of text between the tags and character references.
    static std::string applyToMarkup(TextTransform transform, std::string_view markup);
};

} // namespace framework::inline ui
