#pragma once

#include <cstdint>

namespace platform {

/// The channels of a 32-bit ARGB colour, each from 0 to 255.
struct Pixel {
    std::uint32_t alpha = 0;
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;

    static constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000;

    static constexpr Pixel of(std::uint32_t argb)
    {
        return {argb >> 24, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF};
    }

    constexpr std::uint32_t argb() const { return alpha << 24 | red << 16 | green << 8 | blue; }

    /// Surfaces store their colours multiplied by their alpha.
    constexpr Pixel premultiplied() const
    {
        // Most pixels of most pictures are opaque: they are spared three divisions both ways.
        if (alpha == 255)
            return *this;
        return {alpha, (red * alpha + 127) / 255, (green * alpha + 127) / 255, (blue * alpha + 127) / 255};
    }

    constexpr Pixel unpremultiplied() const
    {
        if (alpha == 0)
            return {};
        if (alpha == 255)
            return *this;
        const auto restore = [this](std::uint32_t channel) {
            return channel < alpha ? (channel * 255 + alpha / 2) / alpha : 255;
        };
        return {alpha, restore(red), restore(green), restore(blue)};
    }
};

} // namespace platform
