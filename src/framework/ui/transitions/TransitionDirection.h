#pragma once

#include "framework/Prelude.h"

namespace framework::inline ui {

enum class TransitionDirection { IN, OUT };

} // namespace framework::inline ui
