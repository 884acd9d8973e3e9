#pragma once

#include "framework/gameEngine/levels/ILevelSummary.h"
#include "framework/gameEngine/levels/LevelStatus.h"

namespace framework::inline gameEngine {

class LevelSummaryBase : public virtual ILevelSummary {
public:
    /// As it was when the level ended.
    LevelStatus status = LevelStatus::NONE;
    std::string levelID;
};

} // namespace framework::inline gameEngine
