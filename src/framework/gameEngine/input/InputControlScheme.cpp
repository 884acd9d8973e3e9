/*
 * Converts a control scheme to a record and back, with its key maps as lists of key and action
 * pairs. Cloning goes through the same two conversions, so a field left out of either one would be
 * lost in copies as well as in stored schemes.
 */
#include "framework/gameEngine/input/InputControlScheme.h"

#include "framework/util/SerializationUtility.h"

namespace framework::inline gameEngine {

Array InputControlScheme::serializeKeyActions(const KeyActions& actions)
{
    Array records;
    for (const auto& [key, action] : actions)
        records.push(Record{{"key", key}, {"action", action}});
    return records;
}

InputControlScheme::KeyActions InputControlScheme::deserializeKeyActions(const Value& records)
{
    KeyActions actions;
    // For a repeated key the last record wins: key 65 with action 1 and then 2 ends up as 2. A
    // record without a key lands under key 0.
    for (const Value& record : records.items())
        actions[record["key"].bitsOr(0)] = record["action"].wholeIntegerOr(NO_ACTION);
    return actions;
}

Ref<ICloneable> InputControlScheme::clone() const
{
    // The identifier is copied too, so customScheme() sets a new one afterwards.
    return SerializationUtility::deserialize<InputControlScheme>(serializeToObject());
}

Record InputControlScheme::serializeToObject(const Value& /*context*/) const
{
    return {{"id", id},
            {"name", SerializationUtility::serializeText(name)},
            {"mouseUpAction", mouseUpAction},
            {"mouseDownAction", mouseDownAction},
            {"mouseMoveAction", mouseMoveAction},
            {"keyDownActions", serializeKeyActions(keyDownActions)},
            {"keyUpActions", serializeKeyActions(keyUpActions)}};
}

void InputControlScheme::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    // A record without a whole number here becomes a custom scheme, and missing actions become
    // NO_ACTION. Each field is overwritten, so nothing of the earlier scheme remains.
    id = record["id"].wholeIntegerOr(CUSTOM_ID);
    name = record["name"].textOr("");
    mouseUpAction = record["mouseUpAction"].wholeIntegerOr(NO_ACTION);
    mouseDownAction = record["mouseDownAction"].wholeIntegerOr(NO_ACTION);
    mouseMoveAction = record["mouseMoveAction"].wholeIntegerOr(NO_ACTION);
    keyDownActions = deserializeKeyActions(record["keyDownActions"]);
    keyUpActions = deserializeKeyActions(record["keyUpActions"]);
}

} // namespace framework::inline gameEngine
