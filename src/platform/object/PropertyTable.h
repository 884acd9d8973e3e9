#pragma once

#include "platform/object/ValueConversion.h"

#include <string_view>
#include <vector>

namespace platform {

/// One name through which an object can be read and written.
struct Property {
    std::string_view name;
    Value (*get)(const Object& object) = nullptr;
    /// Null for a property that can only be read.
    void (*set)(Object& object, const Value& value) = nullptr;
    /// A data member, as opposed to a pair of accessors.
    bool isField = false;
};

/// The properties of a class, listed in its override of Object::propertyTable():
///     static const PropertyTable table{Sprite::propertyTable(),
///                                      {field<&Gauge::easing>("easing"),
///                                       property<&Gauge::level, &Gauge::setLevel>("level")}};
class PropertyTable {
public:
    PropertyTable() = default;
    PropertyTable(const PropertyTable& base, std::initializer_list<Property> own);

    /// A class's own property hides its base's of the same name.
    const Property* find(std::string_view name) const;

private:
    const PropertyTable* _base = nullptr;
    std::vector<Property> _own;
};

namespace detail {

template <class Member, class Owner>
Owner ownerOf(Member Owner::*);

template <class Parameter, class Owner>
std::remove_cvref_t<Parameter> parameterOf(void (Owner::*)(Parameter));

template <auto member>
using OwnerOf = decltype(ownerOf(member));

template <class T>
Value toValue(const T& typed)
{
    return ValueConversion<T>::toValue(typed);
}

} // namespace detail

template <auto member>
Property field(std::string_view name)
{
    using Owner = detail::OwnerOf<member>;
    return {name, [](const Object& object) { return detail::toValue(dynamic_cast<const Owner&>(object).*member); },
            [](Object& object, const Value& value) {
                auto& stored = dynamic_cast<Owner&>(object).*member;
                stored = ValueConversion<std::remove_reference_t<decltype(stored)>>::fromValue(value);
            },
            true};
}

template <auto getter>
Property property(std::string_view name)
{
    return {name, [](const Object& object) {
                return detail::toValue((dynamic_cast<const detail::OwnerOf<getter>&>(object).*getter)());
            }};
}

template <auto getter, auto setter>
Property property(std::string_view name)
{
    return {name, property<getter>(name).get, [](Object& object, const Value& value) {
                using Parameter = decltype(detail::parameterOf(setter));
                (dynamic_cast<detail::OwnerOf<setter>&>(object).*setter)(ValueConversion<Parameter>::fromValue(value));
            }};
}

} // namespace platform
