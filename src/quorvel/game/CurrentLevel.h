#pragma once

#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/models/ILevelModel.h"
#include "framework/mvc/ModelFactory.h"
#include "quorvel/Prelude.h"

namespace quorvel {

inline ILevelModel& levelModel()
{
    return *ModelFactory::getModel<ILevelModel>();
}

/// For the behaviours of game objects, which are active only while there is a level.
inline LevelState& currentLevelState()
{
    return *levelModel().currentLevelState();
}

} // namespace quorvel
