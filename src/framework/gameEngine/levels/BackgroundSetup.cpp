/*
 * Copies a background definition and moves it to and from a record, leaving the configuration to
 * helpers shared with other definitions. A null configuration gets no entry in the record.
 */
#include "framework/gameEngine/levels/BackgroundSetup.h"

#include "framework/configuration/IConfiguration.h"

namespace framework::inline gameEngine {

Ref<ICloneable> BackgroundSetup::clone() const
{
    auto copy = make<BackgroundSetup>();
    copy->type = type;
    copy->configuration = cloneConfiguration(configuration);
    return copy;
}

Record BackgroundSetup::serializeToObject(const Value& context) const
{
    Record record{{"type", type}};
    if (!configuration.isNull())
        record.set("configuration", serializeConfiguration(configuration, context));
    return record;
}

void BackgroundSetup::deserializeFromObject(const Value& record, const Value& context)
{
    // The type has to be read first, because deserializeConfiguration() takes it to interpret the
    // configuration.
    type = record["type"].classOrNull();
    configuration = deserializeConfiguration(type, record["configuration"], context);
}

} // namespace framework::inline gameEngine
