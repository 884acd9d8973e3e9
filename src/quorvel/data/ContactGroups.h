#pragma once

#include <cstdint>

namespace quorvel {

/// The bits of the contact groups and masks of the game's physics shapes.
struct ContactGroups {
    static constexpr std::uint32_t ALL = 0xFFFFFFFF;
    static constexpr std::uint32_t NONE = 0;
    static constexpr std::uint32_t SHAPE = 1;
    static constexpr std::uint32_t OBSTACLE = 2;
    static constexpr std::uint32_t SLICE_LINE = 4;
};

} // namespace quorvel
