#pragma once

#include <cstdint>

namespace quorvel {

/// The bits of a game object's tagsMask. They are not those of ContactGroups.
struct GameObjectTags {
    static constexpr std::uint32_t OBSTACLE = 1;
    static constexpr std::uint32_t SHAPE = 2;
    static constexpr std::uint32_t SLICE_LINE = 4;
};

} // namespace quorvel
