/*
 * Turns records of style properties into a TextFormat. Each helper reads one property and answers
 * with an empty optional when it makes no sense, so that TextFormat::over lets the format
 * underneath show through. formatOf only looks up the selector's record; formatFrom does the rest.
 */
#include "platform/text/StyleSheet.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

/// From a number, or from a text such as "14px".
std::optional<double> lengthIn(const Value& property)
{
    const std::string text = property.toString();
    double length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // Reading stops at the first character that is no part of a number, so "14px" gives 14. The
    // test for a finite value is needed because from_chars also takes "inf" and "nan".
    return error == std::errc{} && std::isfinite(length) ? std::optional(length) : std::nullopt;
}

std::optional<std::uint32_t> colorIn(const Value& property)
{
    const std::string text = property.textOr("");
    if (text.size() != std::string_view("#RRGGBB").size() || text.front() != '#')
        return std::nullopt;
    std::uint32_t color = 0;
    const char* end = text.data() + text.size();
    // The digits must reach the end: "#12345G" stops at the G and gives nothing.
    return std::from_chars(text.data() + 1, end, color, 16).ptr == end ? std::optional(color) : std::nullopt;
}

std::optional<bool> flagIn(const Value& property, std::string_view wordForOn)
{
    // Another word means off, not open, so "normal" can undo a bold format underneath.
    return property.isText() ? std::optional(property.asText() == wordForOn) : std::nullopt;
}

} // namespace

TextFormat StyleSheet::formatOf(std::string_view selector) const
{
    return formatFrom(_styles[selector]);
}

TextFormat StyleSheet::formatFrom(const Value& style)
{
    return {.size = lengthIn(style["fontSize"]),
            .color = colorIn(style["color"]),
            .bold = flagIn(style["fontWeight"], "bold"),
            .italic = flagIn(style["fontStyle"], "italic"),
            .underline = flagIn(style["textDecoration"], "underline"),
            .letterSpacing = lengthIn(style["letterSpacing"]),
            .align = enumNamed<TextAlign>(style["textAlign"].textOr("")),
            .leading = lengthIn(style["leading"])};
}

} // namespace platform
