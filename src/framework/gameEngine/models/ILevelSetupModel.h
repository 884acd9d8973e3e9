#pragma once

#include "framework/gameEngine/levels/StageSetup.h"
#include "framework/mvc/IModel.h"
#include "platform/events/EventDispatcher.h"

namespace framework::inline gameEngine {

class EffectSetup;
class GameObjectSetup;

/// All that levels are made from. A lookup answers with the first match, or null. The levels of all stages count as
/// one sequence.
class ILevelSetupModel : public virtual IModel, public virtual EventDispatcher {
public:
    virtual const std::vector<Ref<StageSetup>>& getStages() const = 0;
    virtual StageSetup* getStage(std::string_view id) const = 0;
    virtual StageSetup* getDefaultStage() const = 0;

    virtual LevelSetup* getLevel(std::string_view id) const = 0;
    virtual LevelSetup* getNextLevel(std::string_view id) const = 0;
    virtual LevelSetup* getDefaultLevel() const = 0;

    /// -1 when there is no such level.
    virtual int getLevelIndex(std::string_view id) const = 0;

    virtual GameObjectSetup* getObject(std::string_view id) const = 0;
    virtual EffectSetup* getEffect(std::string_view id) const = 0;
};

} // namespace framework::inline gameEngine
