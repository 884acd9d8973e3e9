/*
 * Copies the settings and converts them to and from records, in which the setup is represented by
 * its id alone.
 */
#include "quorvel/game/levelBehaviors/RemovedShapesBehaviorConfiguration.h"

namespace quorvel {

Ref<ICloneable> RemovedShapesBehaviorConfiguration::clone() const
{
    auto copy = make<RemovedShapesBehaviorConfiguration>();
    copy->shapeObjectTypeID = shapeObjectTypeID;
    // Copies the reference only, so both configurations share one setup.
    copy->removedShapeType = removedShapeType;
    return copy;
}

Record RemovedShapesBehaviorConfiguration::serializeToObject(const Value& /*context*/) const
{
    return {{"shapeObjectTypeID", shapeObjectTypeID},
            {"removedShapeTypeID", removedShapeType ? Value(removedShapeType->id) : Value()}};
}

void RemovedShapesBehaviorConfiguration::deserializeFromObject(const Value& record, const Value& context)
{
    shapeObjectTypeID = record["shapeObjectTypeID"].textOr("");
    // Reading needs a context whose "objects" hold the setup under the id that was written.
    removedShapeType = context["objects"][record["removedShapeTypeID"].textOr("")].object<GameObjectSetup>();
}

} // namespace quorvel
