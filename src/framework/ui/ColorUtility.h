#pragma once

#include <cstdint>

namespace framework::inline ui {

class ColorUtility {
public:
    /// Blends two RGB colours channel by channel; the fraction is held to 0..1.
    static std::uint32_t lerpColor(std::uint32_t from, std::uint32_t to, double fraction);
};

} // namespace framework::inline ui
