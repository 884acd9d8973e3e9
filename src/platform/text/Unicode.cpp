/*
 * Converts between UTF-8 bytes and code points, and changes case by decoding, mapping each
 * character and encoding again. Decoding eats the front of a view one character at a time, and
 * encoding appends to a string. Both put U+FFFD in place of what is invalid, so bad input yields a
 * longer or odder text but no error.
 */
#include "platform/text/Unicode.h"

#include <array>
#include <bit>
#include <locale>

namespace platform {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The first code that needs a given number of continuation bytes.
constexpr std::array<char32_t, 4> FIRST_CODES{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one marks a continuation byte without its lead.
    if (length == 1 || length > 4)
        return REPLACEMENT;

    // E2 82 AC, for instance, has length 3: the mask 0x0F leaves 2, and six bits from each
    // following byte make 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays in the view and is read afresh as a lead, so C3 41 gives U+FFFD
        // and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The comparison rejects overlong forms: C0 80 would give 0, which needs no second byte.
    return isCharacter(code) && code >= FIRST_CODES[length - 1] ? code : REPLACEMENT;
}

void appendCharacter(std::string& text, char32_t code)
{
    int following = 3;
    while (code < FIRST_CODES[following])
        --following;
    // Only the low byte survives the cast below. Two following bytes give 0x3FE0, hence the lead
    // bits E0.
    const char32_t lead = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(lead | code >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

/// Not the player's locale, so that a text reads the same on every machine.
const std::locale& unicodeLocale()
{
    static const std::locale locale("C.UTF-8");
    return locale;
}

std::string changeCase(std::string_view text, wchar_t (*change)(wchar_t, const std::locale&))
{
    std::u32string characters = decodeUtf8(text);
    for (char32_t& code : characters)
        code = static_cast<char32_t>(change(static_cast<wchar_t>(code), unicodeLocale()));
    return encodeUtf8(characters);
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t code : characters)
        appendCharacter(text, isCharacter(code) ? code : REPLACEMENT);
    return text;
}

std::string toUpperCase(std::string_view text)
{
    return changeCase(text, &std::toupper<wchar_t>);
}

std::string toLowerCase(std::string_view text)
{
    return changeCase(text, &std::tolower<wchar_t>);
}

} // namespace platform
