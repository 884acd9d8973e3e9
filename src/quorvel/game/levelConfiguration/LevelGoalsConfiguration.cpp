/*
 * Converts the level's goals to and from records, and clones them by the same route.
 */
#include "quorvel/game/levelConfiguration/LevelGoalsConfiguration.h"

#include "framework/util/SerializationUtility.h"

namespace quorvel {

Ref<ICloneable> LevelGoalsConfiguration::clone() const
{
    // The copy passes through a record, so a field left out of either method below would come back
    // with its default.
    return SerializationUtility::deserialize<LevelGoalsConfiguration>(serializeToObject());
}

Record LevelGoalsConfiguration::serializeToObject(const Value& /*context*/) const
{
    return {{"maxRemainingArea", maxRemainingArea}, {"progressVisible", progressVisible}, {"points", points}};
}

void LevelGoalsConfiguration::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    // The default of 0 is the strictest goal, as nothing may remain.
    maxRemainingArea = record["maxRemainingArea"].numberOr(0);
    progressVisible = record["progressVisible"].booleanOr(false);
    points = record["points"].integerOr(0);
}

} // namespace quorvel
