#pragma once

#include <cstdint>

namespace platform {

/// Turns each channel (0 to 255) into channel · multiplier + offset.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Paints every pixel in one colour and keeps its alpha.
    static ColorTransform tint(std::uint32_t rgb);

    /// This transform followed by the next.
    ColorTransform then(const ColorTransform& next) const;

    /// This transform without its alpha multiplier.
    ColorTransform withoutFade() const;

    bool isNeutral() const { return *this == ColorTransform{}; }
    bool operator==(const ColorTransform&) const = default;
};

} // namespace platform
