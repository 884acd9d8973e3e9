/*
 * Converts a configuration between its stored record and the form kept in memory, which is either
 * a typed IConfiguration or a plain value. The class to be configured decides the form on reading;
 * afterwards the value itself shows which it is.
 */
#include "framework/configuration/IConfiguration.h"

#include "framework/util/ObjectUtility.h"
#include "platform/object/Class.h"

namespace framework::inline configuration {

Value deserializeConfiguration(const Class* configured, const Value& record, const Value& context)
{
    const Class* type = configured ? configured->configurationType() : nullptr;
    // No class, a class without a configuration type and a null record all end here. The copy
    // keeps later changes to the result out of the source record.
    if (!type || record.isNull())
        return ObjectUtility::cloneValue(record);

    const auto typed = type->create<IConfiguration>();
    typed->deserializeFromObject(record, context);
    return typed;
}

Value serializeConfiguration(const Value& configuration, const Value& context)
{
    if (const auto typed = configuration.object<IConfiguration>())
        return typed->serializeToObject(context);
    return ObjectUtility::cloneValue(configuration);
}

Value cloneConfiguration(const Value& configuration)
{
    if (const auto typed = configuration.object<IConfiguration>())
        return typed->clone();
    return ObjectUtility::cloneValue(configuration);
}

} // namespace framework::inline configuration
