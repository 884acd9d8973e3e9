/*
 * Turns doubles into ints and text, with a defined result for NaN, infinities and numbers out of
 * range. The rounding functions first find a whole number, which saturate() then fits into an int.
 * numberToText() deals with NaN, zero, sign and infinity, and leaves the positive rest to
 * positiveNumberToText().
 */
#include "platform/object/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr double SMALLEST_INTEGER = std::numeric_limits<int>::min();
constexpr double LARGEST_INTEGER = std::numeric_limits<int>::max();

int saturate(double wholeNumber)
{
    // Clamping turns 3e9 into 2147483647. NaN passes through the clamp, gets no value from
    // toInteger() and ends as 0.
    return toInteger(std::clamp(wholeNumber, SMALLEST_INTEGER, LARGEST_INTEGER)).value_or(0);
}

std::string shortestText(double number, std::chars_format format)
{
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format).ptr};
}

std::string positiveNumberToText(double number)
{
    // Below this every whole number is exact; above it the fixed format would write digits that say nothing.
    constexpr double EXACT_LIMIT = 9007199254740992.0;
    if (number >= 0.000001 && number < EXACT_LIMIT)
        return shortestText(number, std::chars_format::fixed);

    const std::string scientific = shortestText(number, std::chars_format::scientific);
    std::string digits = scientific.substr(0, scientific.find('e'));
    // Parsing drops the plus sign and leading zeros of the exponent, so "1e-07" ends as "1e-7".
    const int exponent = std::stoi(scientific.substr(digits.size() + 1));
    if (exponent < 0 || exponent >= 21)
        return digits + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);

    std::erase(digits, '.');
    // Zeros fill the places up to the exponent: 1.5e+16 leaves the digits "15", which grow to 17
    // places.
    digits.resize(exponent + 1, '0');
    return digits;
}

} // namespace

std::optional<int> toInteger(double number)
{
    const double whole = std::trunc(number);
    // The fraction is already gone, so 2147483647.9 still fits. NaN fails both comparisons and
    // yields nothing, which keeps the cast defined.
    if (whole >= SMALLEST_INTEGER && whole <= LARGEST_INTEGER)
        return static_cast<int>(whole);
    return std::nullopt;
}

double roundHalfUp(double number)
{
    // Halves go up for negative numbers too: -2.5 becomes -2, where std::round would give -3.
    return std::floor(number + 0.5);
}

int roundToInteger(double number)
{
    return saturate(roundHalfUp(number));
}

int floorToInteger(double number)
{
    return saturate(std::floor(number));
}

int ceilToInteger(double number)
{
    return saturate(std::ceil(number));
}

std::string numberToText(double number)
{
    if (std::isnan(number))
        return "NaN";
    // Negative zero also compares equal to 0 and is written without a sign.
    if (number == 0)
        return "0";
    const std::string sign = number < 0 ? "-" : "";
    return sign + (std::isinf(number) ? "Infinity" : positiveNumberToText(std::abs(number)));
}

} // namespace platform
