/*
 * Gives the level statuses and their names, which must match in order.
 */
#pragma once

#include <array>

namespace framework::inline gameEngine {

enum class LevelStatus { NONE, ACTIVE, WON, LOST };

constexpr auto namesOf(LevelStatus)
{
    return std::array{"NONE", "ACTIVE", "WON", "LOST"};
}

} // namespace framework::inline gameEngine
