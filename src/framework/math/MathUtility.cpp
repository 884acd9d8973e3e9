/*
 * Converts script values and text to numbers, blends colours, draws random integers and solves
 * quadratics. Each function stands alone apart from toInt, which builds on toFloat and its type
 * check. The only outside state is the random source of the current Application.
 */
#include "framework/math/MathUtility.h"

#include "platform/Application.h"
#include "platform/object/Numbers.h"

#include <charconv>
#include <cmath>

namespace framework::inline math {

bool MathUtility::isInteger(double x)
{
    // A result without a value equals no number, so the comparison is then false.
    return toInteger(x) == x;
}

int MathUtility::toInt(const Value& value)
{
    constexpr double PERIOD = 4294967296.0;
    // remainder yields -2^31 to 2^31, so 3000000000 becomes -1294967296. The upper end does not
    // fit an int and is turned into -2^31 below.
    const double wrapped = std::remainder(std::trunc(toFloat(value)), PERIOD);
    return toInteger(wrapped == PERIOD / 2 ? -wrapped : wrapped).value_or(0);
}

double MathUtility::toFloat(const Value& value)
{
    if (!value.isNumber())
        throw Error("Class cast error");
    return value.asNumber();
}

std::uint32_t MathUtility::parseHex(std::string_view text)
{
    if (text.starts_with("0x"))
        text.remove_prefix(2);

    std::uint32_t number = 0;
    for (const char character : text) {
        std::uint32_t digit = 0;
        if (std::from_chars(&character, &character + 1, digit, 16).ec != std::errc())
            break;
        // The shift drops the oldest digit after eight, so 123456789 leaves 0x23456789.
        number = number << 4 | digit;
    }
    return number;
}

std::uint32_t MathUtility::lerpColor(std::uint32_t from, std::uint32_t to, double t)
{
    const double share = clamp(t, 0, 1);
    const auto blend = [&](int shift, std::uint32_t mask) {
        const double channel = (from >> shift & mask) * (1 - share) + (to >> shift & mask) * share;
        return static_cast<std::uint32_t>(roundToInteger(channel)) << shift;
    };
    // Everything above bit 15 is blended as one number, which is red alone while the top byte is
    // 0.
    return blend(16, 0xFFFF) + blend(8, 0xFF) + blend(0, 0xFF);
}

int MathUtility::random(int min, int max)
{
    // Subtracting as double keeps a wide range from overflowing int. For 3 to 5 there are 3
    // choices, and a draw of 0.99 gives 3 + floor(2.97) = 5.
    const double choices = static_cast<double>(max) - min + 1;
    return floorToInteger(min + std::floor(Application::current().random() * choices));
}

std::optional<std::array<double, 2>> MathUtility::solveQuadratic(double a, double b, double c)
{
    const double discriminant = b * b - 4 * a * c;
    if (a == 0 || discriminant < 0)
        return std::nullopt;
    const double root = std::sqrt(discriminant);
    const double factor = 1 / (2 * a);
    return std::array{(-b - root) * factor, (-b + root) * factor};
}

} // namespace framework::inline math
