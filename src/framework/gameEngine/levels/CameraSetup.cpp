/*
 * Moves a camera definition to and from a record. The configuration is cloned both ways, so that
 * later changes to the record do not reach the setup.
 */
#include "framework/gameEngine/levels/CameraSetup.h"

#include "framework/util/ObjectUtility.h"

namespace framework::inline gameEngine {

Record CameraSetup::serializeToObject(const Value& /*context*/) const
{
    return {{"type", type}, {"configuration", ObjectUtility::cloneValue(configuration)}};
}

void CameraSetup::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    type = record["type"].classOrNull();
    configuration = ObjectUtility::cloneValue(record["configuration"]);
}

} // namespace framework::inline gameEngine
