/*
 * Defines the two directions of a layout and their names, in the same order.
 */
#pragma once

#include "framework/Prelude.h"

#include <array>

namespace framework::inline ui {

enum class LayoutDirection { VERTICAL, HORIZONTAL };

constexpr auto namesOf(LayoutDirection)
{
    return std::array{"VERTICAL", "HORIZONTAL"};
}

} // namespace framework::inline ui
