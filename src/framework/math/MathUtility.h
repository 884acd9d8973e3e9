#pragma once

#include "framework/Prelude.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace framework::inline math {

class MathUtility {
public:
    static constexpr double FLOAT_MAX_VALUE = std::numeric_limits<double>::max();
    static constexpr double FLOAT_MIN_VALUE = std::numeric_limits<double>::denorm_min();

    static constexpr bool isEven(int n) { return n % 2 == 0; }

    /// Both ends count, in either order. NaN lies between nothing.
    static constexpr bool between(double value, double a, double b)
    {
        return (a <= value && value <= b) || (b <= value && value <= a);
    }

    /// Whether x is a whole number that fits in 32 bits.
    static bool isInteger(double x);

    /// Cuts the fraction off and wraps at 32 bits. Both throw for anything but a number.
    static int toInt(const Value& value);
    static double toFloat(const Value& value);

    /// 1 for NaN.
    static constexpr int sign(double x)
    {
        if (x == 0)
            return 0;
        return x < 0 ? -1 : 1;
    }

    /// The low 32 bits of the digits that open the text or follow its "0x"; 0 when there are none.
    static std::uint32_t parseHex(std::string_view text);

    /// Unlike std::clamp, it accepts a min above max.
    static constexpr double clamp(double x, double min, double max)
    {
        if (x < min)
            return min;
        return x > max ? max : x;
    }

    /// Blends two RGB colours channel by channel; t is clamped to 0..1.
    static std::uint32_t lerpColor(std::uint32_t from, std::uint32_t to, double t);

    /// Both ends included.
    static int random(int min, int max);

    /// Every order is equally likely. Not std::shuffle, whose result for a seed differs between standard libraries.
    template <class Items>
    static void randomize(Items& items)
    {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
            std::swap(items[last], items[random(0, last)]);
    }

    /// The roots of a·x² + b·x + c, the smaller first for a positive a. Nothing when they are not real or a is 0.
    static std::optional<std::array<double, 2>> solveQuadratic(double a, double b, double c);
};

} // namespace framework::inline math
