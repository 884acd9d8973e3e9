/*
 * Turns a level's three progress flags into a flat record and back; a clone is made through that
 * same record, so a flag missing from either direction would come back false in the copy.
 */
#include "quorvel/game/levelConfiguration/LevelLockConfiguration.h"

#include "framework/util/SerializationUtility.h"

namespace quorvel {

Ref<ICloneable> LevelLockConfiguration::clone() const
{
    return SerializationUtility::deserialize<LevelLockConfiguration>(serializeToObject());
}

Record LevelLockConfiguration::serializeToObject(const Value& /*context*/) const
{
    return {{"required", required}, {"hidden", hidden}, {"stateSaved", stateSaved}};
}

void LevelLockConfiguration::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    required = record["required"].booleanOr(false);
    hidden = record["hidden"].booleanOr(false);
    stateSaved = record["stateSaved"].booleanOr(false);
}

} // namespace quorvel
