#pragma once

#include "framework/Prelude.h"
#include "framework/util/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace framework::inline util {

class StringUtility {
public:
    StringUtility() = delete;

    using Values = std::vector<std::variant<Value, TimeSpan>>;

    /// In a number pattern: a digit if there is one, and a digit that is always written.
    static constexpr char NUMBER_FORMAT_NUMBER = '#';
    static constexpr char NUMBER_FORMAT_ZERO = '0';
    static constexpr char NUMBER_DECIMAL = '.';
    static constexpr const char* FORMAT_REGEXP = R"(\{(\d+)(:([^}]+))?\})";

    /// Fills the placeholders {N} and {N:specifier}, as in format("{0}/{1:000}", {3, 10}). One without a value stays.
    static std::string format(std::string_view text, const Values& values);

    /// For a text resource, which may be missing.
    template <std::same_as<std::string> Text>
    static std::optional<Text> format(const std::optional<Text>& text, const Values& values)
    {
        return text ? std::optional(format(*text, values)) : std::nullopt;
    }

    /// The text for one placeholder; nothing when there is no value of that index.
    static std::optional<std::string> formatValue(const Values& values, std::size_t index, std::string_view specifier);

    /// The specifier is "n" (thousands separators), "p" (a percentage) or a pattern such as "#,##0.00".
    static std::string formatNumber(double number, std::string_view specifier = {});
    static std::string commaSeperateThousands(double number);

    /// Fills the pattern from the right; digits that are left over go in front.
    static std::string formatInteger(int number, std::string_view pattern);

    /// Fills the pattern from the left with the fraction's digits, cut and never rounded.
    static std::string formatNumberDecimal(double number, std::string_view pattern);

    /// 0.237 gives "24%".
    static std::string formatPercentage(double ratio);

    /// 125 gives "2:05".
    static std::string formatTime(int seconds);

    static bool isEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }

    /// -1, 0 or 1, blind to case, by UTF-16 code units. A missing text comes first.
    static int compareStrings(std::optional<std::string_view> first, std::optional<std::string_view> second);
};

} // namespace framework::inline util
