/*
 * Looks texts up in a two-level table, first by language and then by identifier.
 */
#include "framework/resources/ObjectTextResourceProvider.h"

#include "platform/object/Class.h"

namespace framework::inline resources {

const Class* ObjectTextResourceProvider::getResourceType(std::string_view /*id*/, std::string_view /*language*/) const
{
    return &classOf<std::string>();
}

Value ObjectTextResourceProvider::getResource(std::string_view id, std::string_view language) const
{
    // There is no fallback here: ResourceManager::getText() asks a second time with the default
    // language.
    return _tables[language][id];
}

std::vector<std::string> ObjectTextResourceProvider::getAvailableLanguages() const
{
    std::vector<std::string> languages;
    // The field names of the outer record are the language codes.
    for (const Field& table : _tables)
        languages.push_back(table.name);
    return languages;
}

} // namespace framework::inline resources
