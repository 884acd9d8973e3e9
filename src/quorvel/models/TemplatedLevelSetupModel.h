#pragma once

#include "framework/gameEngine/models/LevelSetupModel.h"
#include "quorvel/models/ILevelShapeModel.h"

#include <map>

namespace quorvel {

/// Builds each level from a copy of "levelTemplate" and the level's "properties", a list of {key path, value}.
class TemplatedLevelSetupModel : public LevelSetupModel, public virtual ILevelShapeModel {
public:
    void configure(const Value& configuration) override;

    const std::vector<Point>* getLevelShapePoints(std::string_view levelID) const override;
    std::optional<std::uint32_t> getLevelShapeColor(std::string_view levelID) const override;

private:
    struct LevelShape {
        std::vector<Point> points;
        std::uint32_t color = 0;
    };

    void recordShape(const Ref<LevelSetup>& level, const Value& configuration);

    std::map<std::string, LevelShape, std::less<>> _levelShapes;
};

} // namespace quorvel
