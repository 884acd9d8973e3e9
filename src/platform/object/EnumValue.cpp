/*
 * Makes one object per enumeration type and index at the first request and keeps it in a static
 * map, so later requests share it.
 */
#include "platform/object/EnumValue.h"

#include <map>
#include <typeindex>

namespace platform {

Ref<EnumValue> EnumValue::shared(const std::type_info& type, int index, std::string_view name)
{
    static std::map<std::pair<std::type_index, int>, Ref<EnumValue>> values;
    Ref<EnumValue>& value = values[{type, index}];
    if (!value)
        value = make<EnumValue>(type, index, name);
    return value;
}

} // namespace platform
