#pragma once

#include "platform/object/ValueConversion.h"

#include <array>

namespace platform {

enum class TextAlign { LEFT, CENTER, RIGHT };

constexpr auto namesOf(TextAlign)
{
    return std::array{"left", "center", "right"};
}

/// How characters look. A field that is not set leaves the choice to the format underneath. Lengths are in the text
/// field's units.
struct TextFormat {
    /// The height of the em. A line is 1.25 times as high.
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> kerning;
    /// Extra room after each character.
    std::optional<double> letterSpacing;

    /// A paragraph takes these from its first character.
    std::optional<TextAlign> align;
    /// Extra room between lines.
    std::optional<double> leading;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    /// Of the first line, and of all lines.
    std::optional<double> indent;
    std::optional<double> blockIndent;
    std::optional<bool> bullet;
    std::optional<std::vector<double>> tabStops;

    /// These travel with the text but do not change its look: there is one typeface, and links are not followed.
    std::optional<std::string> font;
    std::optional<std::string> url;
    std::optional<std::string> target;
    std::optional<std::string> display;

    /// Black, kerned and 12 high, with every field set.
    static const TextFormat& standard();

    /// This format, with the fields that it leaves open taken from another.
    TextFormat over(TextFormat underneath) const;

    bool operator==(const TextFormat&) const = default;
};

/// A record of the fields that are set.
template <>
struct ValueConversion<TextFormat> {
    static Value toValue(const TextFormat& format);
    static TextFormat fromValue(const Value& value);
};

} // namespace platform
