/*
 * Keeps the table that finds a Class by its dotted name, and derives such names from type
 * information. The constructor enters each Class, and of() looks up an object's dynamic type by
 * name, giving null if that type was never entered.
 */
#include "platform/object/Class.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>

namespace platform {

namespace {

std::map<std::string, const Class*, std::less<>>& classesByName()
{
    // Local, because Class objects register themselves before main() and the table must exist by
    // then.
    static std::map<std::string, const Class*, std::less<>> classes;
    return classes;
}

std::string dottedNameOf(const std::type_info& type)
{
    // The demangler allocates with malloc, hence free. If it fails, the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, 1, '.');
    return name;
}

} // namespace

Class::Class(const std::type_info& type) : _type(type), _name(dottedNameOf(type))
{
    // If the name is already taken, the first entry stays.
    classesByName().emplace(_name, this);
}

const Class* Class::find(std::string_view dottedName)
{
    const auto entry = classesByName().find(dottedName);
    return entry != classesByName().end() ? entry->second : nullptr;
}

const Class* Class::of(const Object& object)
{
    return find(dottedNameOf(typeid(object)));
}

std::string Class::qualifiedNameOf(const std::type_info& type)
{
    const std::string name = dottedNameOf(type);
    const auto lastDot = name.rfind('.');
    // Only the last dot changes: "a.b.C" becomes "a.b::C".
    return lastDot == std::string::npos ? name : name.substr(0, lastDot).append("::").append(name, lastDot + 1);
}

} // namespace platform
