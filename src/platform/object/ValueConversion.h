#pragma once

#include "platform/object/Value.h"

#include <vector>

namespace platform {

/// How a typed property is read as a Value and written from one. fromValue() throws for a value of the wrong kind.
/// A value type that is not covered here specialises this template beside its own definition.
template <class T>
struct ValueConversion {
    static Value toValue(const T& typed) { return typed; }

    static T fromValue(const Value& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return value.asBoolean();
        else if constexpr (std::is_same_v<T, int>)
            return value.asInteger();
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            return value.asBits();
        else if constexpr (std::is_same_v<T, double>)
            return value.asNumber();
        else if constexpr (std::is_same_v<T, std::string>)
            return value.isNull() ? std::string() : value.asText();
        else if constexpr (std::is_same_v<T, const Class*>)
            return value.isNull() ? nullptr : &value.asClass();
        else if constexpr (NamedEnum<T>)
            return value.asEnum<T>();
        else if constexpr (std::is_function_v<std::remove_pointer_t<T>>)
            return value.function<std::remove_pointer_t<T>>();
        else
            return value;
    }
};

template <class T>
struct ValueConversion<Ref<T>> {
    static Value toValue(const Ref<T>& object) { return object; }
    static Ref<T> fromValue(const Value& value) { return value.isNull() ? nullptr : value.asObject<T>(); }
};

template <std::derived_from<Object> T>
struct ValueConversion<T*> {
    static Value toValue(T* object) { return object ? refTo(*object) : nullptr; }
    static T* fromValue(const Value& value) { return ValueConversion<Ref<T>>::fromValue(value).get(); }
};

template <class T>
struct ValueConversion<std::optional<T>> {
    static Value toValue(const std::optional<T>& typed)
    {
        return typed ? ValueConversion<T>::toValue(*typed) : Value();
    }

    static std::optional<T> fromValue(const Value& value)
    {
        return value.isNull() ? std::nullopt : std::optional<T>(ValueConversion<T>::fromValue(value));
    }
};

/// The Array is a copy of the list: a key path can change the objects in it, but not the list itself.
template <class T>
struct ValueConversion<std::vector<T>> {
    static Value toValue(const std::vector<T>& items)
    {
        Array array;
        for (const T& item : items)
            array.push(ValueConversion<T>::toValue(item));
        return array;
    }

    static std::vector<T> fromValue(const Value& value)
    {
        std::vector<T> items;
        for (const Value& item : value.items())
            items.push_back(ValueConversion<T>::fromValue(item));
        return items;
    }
};

} // namespace platform
