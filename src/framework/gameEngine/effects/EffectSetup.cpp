/*
 * Turns an effect definition into a record and back. The configuration is cloned in both
 * directions, so that the definition and the record do not share it.
 */
#include "framework/gameEngine/effects/EffectSetup.h"

#include "framework/util/ObjectUtility.h"

namespace framework::inline gameEngine {

Record EffectSetup::serializeToObject(const Value& /*context*/) const
{
    return {{"id", id}, {"type", type}, {"configuration", ObjectUtility::cloneValue(configuration)}, {"depth", depth}};
}

void EffectSetup::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    // A missing field resets the member to its default instead of keeping the earlier value.
    id = record["id"].textOr("");
    type = record["type"].classOrNull();
    depth = record["depth"].integerOr(0);
    configuration = ObjectUtility::cloneValue(record["configuration"]);
}

} // namespace framework::inline gameEngine
