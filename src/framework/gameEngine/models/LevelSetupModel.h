#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/models/ILevelSetupModel.h"

namespace framework::inline gameEngine {

class LevelSetupModel : public virtual ILevelSetupModel, public virtual IConfigurable {
public:
    std::vector<Ref<StageSetup>> stages;
    std::string defaultStageID;
    std::string defaultLevelID;

    /// Reads "objects", "effects", "stages", "defaultStageID" and "defaultLevelID".
    void configure(const Value& configuration) override;

    /// Reads "objects" and "effects", and gives the context through which records find these definitions by
    /// identifier: {"objects": {id: GameObjectSetup}, "effects": {id: EffectSetup}}.
    Record deserializeObjectsAndEffects(const Value& configuration);

    const std::vector<Ref<StageSetup>>& getStages() const override { return stages; }
    StageSetup* getStage(std::string_view id) const override;
    StageSetup* getDefaultStage() const override { return getStage(defaultStageID); }

    LevelSetup* getLevel(std::string_view id) const override;
    LevelSetup* getNextLevel(std::string_view id) const override;
    LevelSetup* getDefaultLevel() const override { return getLevel(defaultLevelID); }
    int getLevelIndex(std::string_view id) const override;

    GameObjectSetup* getObject(std::string_view id) const override;
    EffectSetup* getEffect(std::string_view id) const override;

private:
    LevelSetup* levelAt(int index) const;

    Record _objects;
    Record _effects;
};

} // namespace framework::inline gameEngine
