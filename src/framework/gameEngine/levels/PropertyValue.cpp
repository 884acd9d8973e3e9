/*
 * Moves a key path and its value to and from a record; the context plays no part.
 */
#include "framework/gameEngine/levels/PropertyValue.h"

namespace framework::inline gameEngine {

Record PropertyValue::serializeToObject(const Value& /*context*/) const
{
    return {{"key", key}, {"value", value}};
}

void PropertyValue::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    key = record["key"].items();
    value = record["value"];
}

} // namespace framework::inline gameEngine
