/*
 * Hands configuration to objects whose class is known only at run time, by asking each with a
 * dynamic_cast whether it is an IConfigurable.
 */
#include "framework/configuration/IConfigurable.h"

#include "framework/util/ObjectUtility.h"

namespace framework::inline configuration {

void configureIfPossible(Object& object, const Value& configuration)
{
    auto* configurable = dynamic_cast<IConfigurable*>(&object);
    if (configurable && !configuration.isNull())
        configurable->configure(configuration);
}

void setUpFromEntry(Object& object, const Value& entry)
{
    // Unlike configureIfPossible(), this passes a null entry on to configure() as well.
    if (auto* configurable = dynamic_cast<IConfigurable*>(&object))
        configurable->configure(entry);
    else
        ObjectUtility::copyProperties(entry, refTo(object), {"type"});
}

} // namespace framework::inline configuration
