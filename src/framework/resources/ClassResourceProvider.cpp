/*
 * Looks a class up by name and instantiates it, so each successful getResource() yields a fresh
 * object.
 */
#include "framework/resources/ClassResourceProvider.h"

#include "platform/object/Class.h"

namespace framework::inline resources {

const Class* ClassResourceProvider::getResourceType(std::string_view id, std::string_view /*language*/) const
{
    return Class::find(id);
}

Value ClassResourceProvider::getResource(std::string_view id, std::string_view language) const
{
    const Class* type = getResourceType(id, language);
    // An unknown name gives a null value instead of an error.
    return type ? type->create() : nullptr;
}

} // namespace framework::inline resources
