#pragma once

#include "framework/Prelude.h"

namespace framework::inline gameEngine {

/// Marks the result of a finished level.
class ILevelSummary : public virtual Object {};

} // namespace framework::inline gameEngine
