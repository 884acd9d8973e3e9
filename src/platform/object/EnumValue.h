#pragma once

#include "platform/object/Object.h"

#include <optional>
#include <string_view>
#include <typeinfo>

namespace platform {

/// An enumeration that counts from 0 and has its names beside it:
///     constexpr auto namesOf(Light) { return std::array{"OFF", "ON"}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    namesOf(value);
};

template <NamedEnum E>
constexpr std::string_view nameOf(E value)
{
    return namesOf(value)[static_cast<std::size_t>(value)];
}

template <NamedEnum E>
constexpr std::optional<E> enumNamed(std::string_view name)
{
    for (std::size_t index = 0; index < namesOf(E{}).size(); ++index) {
        if (nameOf(static_cast<E>(index)) == name)
            return static_cast<E>(index);
    }
    return std::nullopt;
}

/// How an enumerator travels in a Value: as one shared object, so that equal enumerators are the same object.
class EnumValue final : public virtual Object {
public:
    EnumValue(const std::type_info& type, int index, std::string_view name) : _type(type), _index(index), _name(name) {}

    template <NamedEnum E>
    static Ref<EnumValue> of(E value)
    {
        return shared(typeid(E), static_cast<int>(value), nameOf(value));
    }

    const std::type_info& type() const { return _type; }
    int index() const { return _index; }
    std::string toString() const override { return std::string(_name); }

private:
    static Ref<EnumValue> shared(const std::type_info& type, int index, std::string_view name);

    const std::type_info& _type;
    int _index;
    std::string_view _name;
};

} // namespace platform
