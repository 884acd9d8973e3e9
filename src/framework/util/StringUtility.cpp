#include "framework/util/StringUtility.h"

#include "framework/math/MathUtility.h"
#include "platform/object/Numbers.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <regex>

namespace framework::inline util {

namespace {

/// Those of the shortest text that reads back as the number, written without an exponent.
std::string fractionDigitsOf(double number)
{
    std::array<char, 400> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed).ptr;
    char* point = std::find(buffer.data(), end, '.');
    return point == end ? std::string() : std::string(point + 1, end);
}

struct FilledPattern {
    std::string text;
    std::string leftOver;
};

FilledPattern fillFromTheLeft(std::string_view pattern, std::string_view digits)
{
    std::string text;
    for (const char symbol : pattern) {
        const bool isOptional = symbol == StringUtility::NUMBER_FORMAT_NUMBER;
        if ((isOptional || symbol == StringUtility::NUMBER_FORMAT_ZERO) && !digits.empty()) {
            text += digits.front();
            digits.remove_prefix(1);
        } else if (!isOptional) {
            text += symbol;
        }
    }
    return {text, std::string(digits)};
}

std::string reversed(std::string_view text)
{
    return {text.rbegin(), text.rend()};
}

std::string signOf(double number)
{
    return number < 0 ? "-" : "";
}

/// Lower-cased, in UTF-16 code units: a character beyond U+FFFF sorts as its surrogates do, below U+E000.
std::u16string comparable(std::string_view text)
{
    std::u16string units;
    for (const char32_t character : decodeUtf8(toLowerCase(text))) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
        }
    }
    return units;
}

/// An index too long to read is one that no list of values reaches.
std::size_t indexOf(const std::csub_match& digits)
{
    std::size_t index = std::numeric_limits<std::size_t>::max();
    std::from_chars(digits.first, digits.second, index);
    return index;
}

} // namespace

std::string StringUtility::format(std::string_view text, const Values& values)
{
    static const std::regex placeholder(FORMAT_REGEXP);

    std::string result;
    const char* rest = text.data();
    const char* const end = text.data() + text.size();
    for (std::cmatch match; std::regex_search(rest, end, match, placeholder); rest = match[0].second) {
        result += match.prefix();
        result += formatValue(values, indexOf(match[1]), match.str(3)).value_or(match.str());
    }
    return result.append(rest, end);
}

std::optional<std::string> StringUtility::formatValue(const Values& values, std::size_t index,
                                                      std::string_view specifier)
{
    if (index >= values.size())
        return std::nullopt;
    if (const auto* duration = std::get_if<TimeSpan>(&values[index]))
        return specifier.empty() ? duration->toString() : duration->format(specifier);

    const auto& value = std::get<Value>(values[index]);
    return value.isNumber() ? formatNumber(value.asNumber(), specifier) : value.toString();
}

std::string StringUtility::formatNumber(double number, std::string_view specifier)
{
    if (specifier.empty())
        return numberToText(number);
    if (specifier == "n")
        return commaSeperateThousands(number);
    if (specifier == "p")
        return formatPercentage(number);

    const std::size_t point = specifier.find(NUMBER_DECIMAL);
    if (point == std::string_view::npos)
        return formatInteger(floorToInteger(number), specifier);
    return signOf(number) + formatInteger(floorToInteger(std::abs(number)), specifier.substr(0, point)) +
           NUMBER_DECIMAL + formatNumberDecimal(number, specifier.substr(point + 1));
}

std::string StringUtility::commaSeperateThousands(double number)
{
    std::string text = numberToText(std::abs(number));
    std::size_t ungrouped = std::min(text.find_first_not_of("0123456789"), text.size());
    while (ungrouped > 3) {
        ungrouped -= 3;
        text.insert(ungrouped, 1, ',');
    }
    return signOf(number) + text;
}

std::string StringUtility::formatInteger(int number, std::string_view pattern)
{
    const std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
    const FilledPattern filled = fillFromTheLeft(reversed(pattern), reversed(digits));
    return signOf(number) + reversed(filled.text + filled.leftOver);
}

std::string StringUtility::formatNumberDecimal(double number, std::string_view pattern)
{
    return fillFromTheLeft(pattern, fractionDigitsOf(number)).text;
}

std::string StringUtility::formatPercentage(double ratio)
{
    return numberToText(roundHalfUp(100 * ratio)) + "%";
}

std::string StringUtility::formatTime(int seconds)
{
    return signOf(seconds) + std::to_string(std::abs(seconds / 60)) + ":" + formatInteger(std::abs(seconds % 60), "00");
}

int StringUtility::compareStrings(std::optional<std::string_view> first, std::optional<std::string_view> second)
{
    if (!first || !second)
        return static_cast<int>(first.has_value()) - static_cast<int>(second.has_value());
    return MathUtility::sign(comparable(*first).compare(comparable(*second)));
}

} // namespace framework::inline util
