/*
 * Copies the definition of a game object and carries it to and from a record.
 * deserializeFromObject() reads the same keys that serializeToObject() writes, and propertyTable()
 * lists the same five fields, so a new saved field belongs in all three and in clone() too. The
 * pooled flag is in neither the record nor the table; only clone() carries it over.
 */
#include "framework/gameEngine/objects/GameObjectSetup.h"

#include "framework/util/SerializationUtility.h"
#include "platform/object/PropertyTable.h"

namespace framework::inline gameEngine {

Ref<ICloneable> GameObjectSetup::clone() const
{
    auto copy = make<GameObjectSetup>();
    copy->id = id;
    copy->depth = depth;
    copy->tagsMask = tagsMask;
    copy->pooled = pooled;
    copy->graphics = cloneOf(graphics);
    copy->behaviors = cloneOf(behaviors);
    return copy;
}

Record GameObjectSetup::serializeToObject(const Value& context) const
{
    return {{"id", id},
            {"depth", depth},
            {"graphics", SerializationUtility::serializeArray(graphics, context)},
            {"behaviors", SerializationUtility::serializeArray(behaviors, context)},
            {"tagsMask", tagsMask}};
}

// A record without id, depth or tagsMask sets them to empty or 0 instead of keeping the old
// values, while pooled stays as it was.
void GameObjectSetup::deserializeFromObject(const Value& record, const Value& context)
{
    id = record["id"].textOr("");
    depth = record["depth"].integerOr(0);
    graphics = SerializationUtility::deserializeArray<GraphicSetup>(record["graphics"], context);
    behaviors = SerializationUtility::deserializeArray<BehaviorSetup>(record["behaviors"], context);
    tagsMask = record["tagsMask"].bitsOr(0);
}

const PropertyTable& GameObjectSetup::propertyTable() const
{
    using Self = GameObjectSetup;
    static const PropertyTable table{Object::propertyTable(),
                                     {field<&Self::id>("id"), field<&Self::depth>("depth"),
                                      field<&Self::tagsMask>("tagsMask"), field<&Self::graphics>("graphics"),
                                      field<&Self::behaviors>("behaviors")}};
    return table;
}

} // namespace framework::inline gameEngine
