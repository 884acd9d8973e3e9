#pragma once

#include "framework/gameEngine/levels/LevelSetup.h"

namespace framework::inline gameEngine {

/// A run of levels, in the order of play.
class StageSetup : public virtual IObjectSerializable {
public:
    std::string id;
    std::string name;
    std::vector<Ref<LevelSetup>> levels;

    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace framework::inline gameEngine
