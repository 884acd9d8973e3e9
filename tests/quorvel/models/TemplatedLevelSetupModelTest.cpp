/*
 * Checks that level setups are built from one shared template plus the properties listed for each
 * level. modelOf configures a model with the given stages in place of the configured ones, and
 * stageOf supplies a minimal stage for the odd cases. The first test walks all real levels through
 * getDefaultLevel and getNextLevel and compares each with its design; the second covers paths
 * without a target and missing values.
 */
#include "quorvel/models/TemplatedLevelSetupModel.h"

#include "framework/gameEngine/levels/LevelObject.h"
#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/util/ObjectUtility.h"
#include "quorvel/data/Configuration.h"
#include "quorvel/data/LevelCatalogue.h"
#include "quorvel/data/Levels.h"
#include "quorvel/game/levelConfiguration/LevelGoalsConfiguration.h"
#include "quorvel/game/levelConfiguration/LevelLockConfiguration.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace quorvel;

namespace {

Ref<TemplatedLevelSetupModel> modelOf(const Array& stages)
{
    // Only the stages are replaced; the other settings come from the first entry of the real
    // configuration's models.
    auto model = make<TemplatedLevelSetupModel>();
    model->configure(
        ObjectUtility::mergeObjects(Configuration::tree()["models"].asArray()[0], Record{{"stages", stages}}));
    return model;
}

Array stageOf(const Array& properties)
{
    return {Record{{"levels", Array{Record{{"id", "only"}, {"properties", properties}}}}}};
}

} // namespace

TEST(TemplatedLevelSetupModel, BuildsEveryLevelAsDesignedAndLeavesTheTemplateAlone)
{
    // Every level is built from this template, so a property written into it instead of into a
    // copy would leak into other levels. The text taken before configuring is compared again at
    // the end.
    const std::string templateBefore = Value(Levels::levelTemplate()).toString();
    const auto model = modelOf(Levels::stages());

    const LevelSetup* level = model->getDefaultLevel();
    for (const LevelDesign& design : levelCatalogue()) {
        ASSERT_TRUE(level);
        SCOPED_TRACE(design.id);
        const auto goals = cloneOf(*level->getConfigurationSection<LevelGoalsConfiguration>());
        const auto lock = cloneOf(*level->getConfigurationSection<LevelLockConfiguration>());
        EXPECT_EQ(level->name, design.id);
        EXPECT_EQ(std::tie(goals->maxRemainingArea, goals->points, goals->progressVisible),
                  std::tie(design.goal, design.points, design.progressVisible));
        EXPECT_EQ(std::tie(lock->required, lock->hidden, lock->stateSaved),
                  std::tie(design.required, design.hidden, design.stateSaved));
        EXPECT_EQ(*model->getLevelShapePoints(design.id), design.outline);
        EXPECT_EQ(model->getLevelShapeColor(design.id), design.color);
        // The template contributes the two objects at indexes 0 and 1, so ball n of the design
        // stands at index 2 + n.
        ASSERT_EQ(level->objects.size(), 2 + design.balls.size());
        for (std::size_t ball = 0; ball < design.balls.size(); ++ball)
            EXPECT_EQ(level->objects[2 + ball]->position, design.balls[ball].position);
        level = model->getNextLevel(design.id);
    }
    // The walk has to end together with the catalogue: the last design has no next level.
    EXPECT_FALSE(level);
    EXPECT_EQ(Value(Levels::levelTemplate()).toString(), templateBefore);
}

TEST(TemplatedLevelSetupModel, PassesOverAPathThatLeadsNowhereButNeedsAnOutline)
{
    const Record outline{{"key", Levels::shapePointsKey()}, {"value", Array{Record{{"x", 5}}}}};
    // The path selects an object by an ID that none has, so the property is skipped and the
    // outline after it still applies.
    const Record nowhere{{"key", Array{"objects", Record{{"id", "nobody"}}, "state"}}, {"value", 1}};

    const auto model = modelOf(stageOf({nowhere, outline}));

    // The point is stored without a y, which reads as 0.
    EXPECT_THAT(*model->getLevelShapePoints("only"), testing::ElementsAre(Point{5, 0}));
    // A known level without a colour yields 0, whereas an unknown level yields no value at all.
    EXPECT_EQ(model->getLevelShapeColor("only"), 0U);
    EXPECT_FALSE(model->getLevelShapePoints("other") || model->getLevelShapeColor("other"));
    EXPECT_EQ(errorMessageOf([] { modelOf(stageOf({})); }), "Array cannot be null");
}
