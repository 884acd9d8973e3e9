/*
 * Chooses the constructor arguments by the class that the identifier names.
 */
#include "framework/resources/GraphicClassResourceProvider.h"

#include "platform/drawing/BitmapData.h"
#include "platform/object/Class.h"

namespace framework::inline resources {

Value GraphicClassResourceProvider::getResource(std::string_view id, std::string_view language) const
{
    const Class* type = getResourceType(id, language);
    // An unknown name also goes on to the base, which answers with null.
    if (type && type->derivesFrom(classOf<BitmapData>()))
        return type->create<BitmapData>(0, 0);
    return ClassResourceProvider::getResource(id, language);
}

} // namespace framework::inline resources
