/*
 * Reads and writes a named list of levels in its order. The context is handed on to the levels,
 * whose objects find their definitions in it.
 */
#include "framework/gameEngine/levels/StageSetup.h"

#include "framework/util/SerializationUtility.h"

namespace framework::inline gameEngine {

Record StageSetup::serializeToObject(const Value& context) const
{
    return {{"id", id}, {"name", name}, {"levels", SerializationUtility::serializeArray(levels, context)}};
}

void StageSetup::deserializeFromObject(const Value& record, const Value& context)
{
    id = record["id"].textOr("");
    name = record["name"].textOr("");
    levels = SerializationUtility::deserializeArray<LevelSetup>(record["levels"], context);
}

} // namespace framework::inline gameEngine
