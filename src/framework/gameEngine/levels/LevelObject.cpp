/*
 * Moves the placement of one object to and from a record. The record holds only the ID of the
 * definition, which reading looks up in the context, so the definitions must be in the context's
 * "objects" beforehand. The position is a field here but part of "state" in the record.
 */
#include "framework/gameEngine/levels/LevelObject.h"

#include "framework/gameEngine/objects/GameObjectSetup.h"
#include "framework/util/ObjectUtility.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/PropertyTable.h"

namespace framework::inline gameEngine {

Record LevelObject::serializeToObject(const Value& context) const
{
    // The entries below go into a clone, so writing leaves the member state unchanged. The
    // position field replaces any position that the state still carries from reading.
    Record placedState = ObjectUtility::cloneValue(state).fields();
    placedState.set("position", SerializationUtility::serializePoint(position));
    placedState.set("rotation", 0);
    // No list is written as null, and null is read back as no list.
    const Value changes = properties ? SerializationUtility::serializeArray(*properties, context) : Value();
    return {{"id", id}, {"state", placedState}, {"objectID", objectID()}, {"properties", changes}};
}

void LevelObject::deserializeFromObject(const Value& record, const Value& context)
{
    id = record["id"].textOr("");
    const Value& definitionID = record["objectID"];
    object = definitionID.isNull() ? nullptr : context["objects"][definitionID.asText()].object<GameObjectSetup>();
    state = ObjectUtility::cloneValue(record["state"]);
    position = SerializationUtility::deserializePoint(state["position"]).value_or(Point{});
    properties.reset();
    if (!record["properties"].isNull())
        properties = SerializationUtility::deserializeArray<PropertyValue>(record["properties"], context);
}

const PropertyTable& LevelObject::propertyTable() const
{
    using Self = LevelObject;
    static const PropertyTable table{Object::propertyTable(),
                                     {field<&Self::id>("id"), property<&Self::objectID>("objectID"),
                                      field<&Self::state>("state"), field<&Self::properties>("properties")}};
    return table;
}

Value LevelObject::objectID() const
{
    // A missing definition gives null, which deserializeFromObject() turns back into a null
    // object.
    return object ? Value(object->id) : Value();
}

} // namespace framework::inline gameEngine
