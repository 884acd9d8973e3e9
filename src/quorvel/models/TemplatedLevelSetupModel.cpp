/*
 * Turns a configuration value into stages of levels and keeps each level's outline and colour for
 * lookup by ID. Each level record is merged with the shared template and deserialized, and its
 * shape is then read back from the finished LevelSetup by key paths that the configuration itself
 * names. The two getters answer from the map that the last configure filled.
 */
#include "quorvel/models/TemplatedLevelSetupModel.h"

#include "framework/collections/CollectionUtility.h"
#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/levels/StageSetup.h"
#include "framework/util/ObjectUtility.h"
#include "framework/util/SerializationUtility.h"

namespace quorvel {

namespace {

Value applyToTemplate(const Value& levelTemplate, const Value& level)
{
    // The changes below are written in place and the same template serves every level, so each
    // level works on its own copy.
    Value record = ObjectUtility::cloneValue(levelTemplate);
    ObjectUtility::copyProperties(level, record, {"properties"});
    // These come after the plain copy, so a change wins where both write the same property, and a
    // later change wins over an earlier one.
    for (const Value& change : level["properties"].items())
        ObjectUtility::setProperty(record, change["key"].asArray(), change["value"]);
    return record;
}

} // namespace

void TemplatedLevelSetupModel::configure(const Value& configuration)
{
    const Record context = deserializeObjectsAndEffects(configuration);
    defaultLevelID = configuration["defaultLevelID"].textOr("");
    defaultStageID = configuration["defaultStageID"].textOr("");
    // Configuring again replaces the earlier levels and shapes instead of adding to them.
    stages.clear();
    _levelShapes.clear();

    for (const Value& stageRecord : configuration["stages"].items()) {
        StageSetup& stage = *stages.emplace_back(make<StageSetup>());
        stage.id = stageRecord["id"].textOr("");
        stage.name = stageRecord["name"].textOr("");
        for (const Value& levelRecord : stageRecord["levels"].items()) {
            const Value record = applyToTemplate(configuration["levelTemplate"], levelRecord);
            stage.levels.push_back(SerializationUtility::deserialize<LevelSetup>(record, context));
            recordShape(stage.levels.back(), configuration);
        }
    }
}

void TemplatedLevelSetupModel::recordShape(const Ref<LevelSetup>& level, const Value& configuration)
{
    const Value points = ObjectUtility::getProperty(level, configuration["shapePointsKey"].asArray());
    const Value color = ObjectUtility::getProperty(level, configuration["shapeColorKey"].asArray());
    // Levels that share an ID share one entry, and the last one read stays.
    _levelShapes[level->id] = {CollectionUtility::mapArray(points, &ValueConversion<Point>::fromValue),
                               color.bitsOr(0)};
}

const std::vector<Point>* TemplatedLevelSetupModel::getLevelShapePoints(std::string_view levelID) const
{
    // The map's transparent comparison finds a string_view without building a string. The pointer
    // returned holds until the next configure.
    const auto shape = _levelShapes.find(levelID);
    return shape == _levelShapes.end() ? nullptr : &shape->second.points;
}

std::optional<std::uint32_t> TemplatedLevelSetupModel::getLevelShapeColor(std::string_view levelID) const
{
    const auto shape = _levelShapes.find(levelID);
    return shape == _levelShapes.end() ? std::nullopt : std::optional(shape->second.color);
}

} // namespace quorvel
