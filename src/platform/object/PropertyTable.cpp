/*
 * Looks a name up among a class's own properties, then along its base tables, which must outlive
 * the tables built on them.
 */
#include "platform/object/PropertyTable.h"

namespace platform {

PropertyTable::PropertyTable(const PropertyTable& base, std::initializer_list<Property> own) : _base(&base), _own(own)
{
}

const Property* PropertyTable::find(std::string_view name) const
{
    for (const Property& own : _own) {
        if (own.name == name)
            return &own;
    }
    return _base ? _base->find(name) : nullptr;
}

} // namespace platform
