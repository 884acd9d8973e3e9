#pragma once

#include <cstdint>

namespace framework::inline gameEngine {

/// The contact groups that something belongs to, and those that it may touch.
struct ContactFilter {
    static constexpr std::uint32_t ALL = 0xFFFFFFFF;

    std::uint32_t group = ALL;
    std::uint32_t mask = ALL;

    constexpr bool mayMeet(ContactFilter other) const { return (group & other.mask) != 0 && (other.group & mask) != 0; }
};

} // namespace framework::inline gameEngine
