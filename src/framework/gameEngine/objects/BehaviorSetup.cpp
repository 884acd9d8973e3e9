/*
 * Copies, writes and reads the definition of one behaviour, and builds the state record that holds
 * the starting flags. Because the configuration may be typed or plain, it goes through helper
 * functions for each of these. A new field has to be added to clone(), to both serialization
 * methods and to the property table.
 */
#include "framework/gameEngine/objects/BehaviorSetup.h"

#include "framework/configuration/IConfiguration.h"
#include "platform/object/Class.h"
#include "platform/object/PropertyTable.h"

namespace framework::inline gameEngine {

BehaviorSetup::BehaviorSetup(std::string id, const Class* type, Value configuration)
    : id(std::move(id)), type(type), configuration(std::move(configuration))
{
}

// The nesting is the one GameObject::restoreBehaviors() reads. Inactive behaviours need their
// entry too, since a missing flag is taken as active there.
Record BehaviorSetup::initialStateOf(const std::vector<Ref<BehaviorSetup>>& behaviors)
{
    Record entries;
    for (const Ref<BehaviorSetup>& behavior : behaviors)
        entries.set(behavior->id, Record{{"active", behavior->active}});
    return {{"behaviors", entries}};
}

Ref<ICloneable> BehaviorSetup::clone() const
{
    auto copy = make<BehaviorSetup>(id, type, cloneConfiguration(configuration));
    // The constructor does not take the flag, so without this line a copy of an inactive behaviour
    // would be active.
    copy->active = active;
    return copy;
}

Record BehaviorSetup::serializeToObject(const Value& context) const
{
    Record record{{"type", type}, {"active", active}, {"id", id}};
    if (!configuration.isNull())
        record.set("configuration", serializeConfiguration(configuration, context));
    return record;
}

void BehaviorSetup::deserializeFromObject(const Value& record, const Value& context)
{
    // The type is read first, because it is passed on to read the configuration below.
    type = record["type"].classOrNull();
    id = record["id"].textOr("");
    active = record["active"].booleanOr(true);
    configuration = deserializeConfiguration(type, record["configuration"], context);
}

const PropertyTable& BehaviorSetup::propertyTable() const
{
    using Self = BehaviorSetup;
    // Built at the first call and then shared by all instances.
    static const PropertyTable table{Object::propertyTable(),
                                     {field<&Self::id>("id"), field<&Self::type>("type"),
                                      field<&Self::active>("active"), field<&Self::configuration>("configuration")}};
    return table;
}

} // namespace framework::inline gameEngine
