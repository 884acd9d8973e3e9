#pragma once

#include "framework/gameEngine/input/InputControlScheme.h"

namespace framework::inline gameEngine {

/// The scheme that the settings in use select from the registered IControlSchemeModel.
/// Throws when it does not exist or is not allowed.
Ref<InputControlScheme> selectControlScheme();

/// For start-up, once the settings are loaded: a stored choice that cannot be selected would make every level fail to
/// load, so it gives way to the default scheme. The other settings stay.
void fallBackToDefaultControlScheme();

} // namespace framework::inline gameEngine
