#pragma once

#include "framework/Prelude.h"

namespace framework::inline util {

/// Type tests, and access by name to the fields of a record or the listed properties of an object.
class TypeUtility {
public:
    static bool hasField(const Value& owner, std::string_view name);
    static bool hasField(const Object& owner, std::string_view name);

    /// Null when there is no such field.
    static Value getField(const Value& owner, std::string_view name);
    static Value getField(const Object& owner, std::string_view name);

    /// A record gains a field that it lacks; an object that cannot take it throws.
    static void setField(const Value& owner, std::string_view name, const Value& value);
    static void setField(Object& owner, std::string_view name, const Value& value);

    static bool implementsInterface(const Class& type, const Class& interface);

    /// False for the class itself.
    static bool isSubClass(const Class& type, const Class& base);

    static bool isDynamicObject(const Value& value) { return value.isRecord(); }

    /// Texts and arrays count as instances; records and enumerators do not.
    static bool isClassInstance(const Value& value);
    static bool isEnumValue(const Value& value);
    static bool isEnumType(const Value& value);
    static Array getEnumValues(const Class& type);

    /// As in "framework.util::TypeUtility", for a class and for an instance alike.
    static std::string getObjectClassName(const Value& value);
};

} // namespace framework::inline util
