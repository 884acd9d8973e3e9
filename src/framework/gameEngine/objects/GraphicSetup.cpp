/*
 * Saves, loads and copies the definition of one graphic. The record is the centre of it: clone()
 * writes one and reads it back into a new instance, so a field left out of either serializing
 * method is also lost in every copy. propertyTable() lists the same five fields.
 */
#include "framework/gameEngine/objects/GraphicSetup.h"

#include "framework/util/ObjectUtility.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"
#include "platform/object/PropertyTable.h"

namespace framework::inline gameEngine {

Ref<ICloneable> GraphicSetup::clone() const
{
    auto copy = make<GraphicSetup>();
    copy->deserializeFromObject(serializeToObject());
    return copy;
}

Record GraphicSetup::serializeToObject(const Value& /*context*/) const
{
    return {{"id", id},
            {"position", SerializationUtility::serializePoint(position)},
            {"rotation", rotation},
            {"type", type},
            {"configuration", ObjectUtility::cloneValue(configuration)}};
}

// Every field is overwritten. Without a usable entry, the position becomes a default point, the
// rotation 0 and the type null, so whoever creates the graphic must reckon with a missing type.
void GraphicSetup::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    id = record["id"].textOr("");
    position = SerializationUtility::deserializePoint(record["position"]).value_or(Point{});
    rotation = record["rotation"].numberOr(0);
    type = record["type"].classOrNull();
    configuration = ObjectUtility::cloneValue(record["configuration"]);
}

const PropertyTable& GraphicSetup::propertyTable() const
{
    using Self = GraphicSetup;
    static const PropertyTable table{Object::propertyTable(),
                                     {field<&Self::id>("id"), field<&Self::type>("type"),
                                      field<&Self::position>("position"), field<&Self::rotation>("rotation"),
                                      field<&Self::configuration>("configuration")}};
    return table;
}

} // namespace framework::inline gameEngine
