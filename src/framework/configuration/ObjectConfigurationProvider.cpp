/*
 * Reads and writes a configuration tree in memory by walking it one field name at a time from the
 * root.
 */
#include "framework/configuration/ObjectConfigurationProvider.h"

#include "framework/util/TypeUtility.h"

#include <span>

namespace framework::inline configuration {

Value ObjectConfigurationProvider::getValue(ConfigurationPath path) const
{
    // An empty path gives the whole tree. The walk does not stop at a missing field but asks for
    // the next name in null.
    Value found = config;
    for (const std::string_view name : path)
        found = TypeUtility::getField(found, name);
    return found;
}

void ObjectConfigurationProvider::setValue(ConfigurationPath path, const Value& value)
{
    const std::span names(path);
    if (names.empty())
        throw Error("The configuration path is empty");

    Value owner = config;
    // The names before the last lead to the owner: for build, version the loop makes sure of
    // build, and version is set on it below.
    for (const std::string_view name : names.first(names.size() - 1)) {
        if (TypeUtility::getField(owner, name).isNull())
            TypeUtility::setField(owner, name, Record{});
        owner = TypeUtility::getField(owner, name);
    }
    TypeUtility::setField(owner, names.back(), value);
}

void ObjectConfigurationProvider::onLoaded()
{
    // Set before the event, because a listener to COMPLETE may read values at once and check
    // loaded() first.
    _loaded = true;
    dispatchEvent(Event(Event::COMPLETE));
}

} // namespace framework::inline configuration
