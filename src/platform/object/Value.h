#pragma once

#include "platform/object/Array.h"
#include "platform/object/EnumValue.h"
#include "platform/object/Function.h"
#include "platform/object/Object.h"
#include "platform/object/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Class;

template <class T>
concept Numeric = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Null, a boolean, a number, a text, an Array, a Record, a class, a function or an object: the stuff of
/// configuration, state records and stored data.
///
/// The readers come in two kinds. numberOr() and its like answer their fallback for a value of any other kind, and
/// asNumber() and its like throw an Error for it.
class Value {
public:
    Value();
    Value(std::nullptr_t) : Value() {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Array array);
    Value(Record record);
    Value(const Class& type);
    Value(const Class* type);
    Value(Function function);

    template <std::same_as<bool> Boolean>
    Value(Boolean boolean) : Value(Exactly{}, boolean)
    {
    }

    template <Numeric T>
    Value(T number) : Value(Exactly{}, static_cast<double>(number))
    {
    }

    template <NamedEnum E>
    Value(E enumerator) : Value(EnumValue::of(enumerator))
    {
    }

    template <class Result, class... Parameters>
    Value(Result (*function)(Parameters...)) : Value(function ? Value(Function(function)) : Value())
    {
    }

    template <std::derived_from<Object> T>
    Value(Ref<T> object) : Value(Exactly{}, Ref<Object>(std::move(object)))
    {
    }

    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value())
    {
    }

    // Defined out of line: the variant's own are costly to compile in every file.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static const Value& null();

    bool isNull() const;
    bool isBoolean() const;
    bool isNumber() const;
    bool isText() const;
    bool isArray() const;
    bool isRecord() const;
    bool isClass() const;
    bool isFunction() const;
    bool isObject() const;

    /// A record's field. Null when it is missing or this is no record, so lookups can be chained.
    const Value& operator[](std::string_view name) const;

    bool booleanOr(bool fallback) const;
    double numberOr(double fallback) const;
    std::string textOr(std::string_view fallback) const;

    /// The fraction is cut off; a number that does not fit gives the fallback.
    int integerOr(int fallback) const;

    /// For stored counts and numbers that name something: one with a fraction, like one that does not fit, gives the
    /// fallback.
    int wholeIntegerOr(int fallback) const;

    /// For colours and masks. A negative integer gives its two's complement.
    std::uint32_t bitsOr(std::uint32_t fallback) const;

    bool asBoolean() const;
    double asNumber() const;
    int asInteger() const;
    std::uint32_t asBits() const;
    const std::string& asText() const;
    Array asArray() const;
    Record asRecord() const;
    const Class& asClass() const;

    /// Like asArray() and asRecord(), but null reads as a new, empty one.
    Array items() const;
    Record fields() const;

    const Class* classOrNull() const;

    /// Null unless this holds a T.
    template <class T = Object>
    Ref<T> object() const
    {
        return refAs<T>(anyObject());
    }

    template <class T = Object>
    Ref<T> asObject() const
    {
        Ref<T> found = object<T>();
        if (!found)
            refuseAs(typeid(T));
        return found;
    }

    template <NamedEnum E>
    E asEnum() const
    {
        return static_cast<E>(enumIndex(typeid(E)));
    }

    /// Null reads as no function.
    template <class Signature>
    Signature* function() const
    {
        return isNull() ? nullptr : asFunction().as<Signature>();
    }

    /// The text form, for messages: a text as it stands, "null", "true", "1.5", "[1, 2]", "{x: 1}".
    std::string toString() const;

    /// Booleans, numbers and texts are equal by content, everything else by identity.
    bool operator==(const Value& other) const;

private:
    struct Exactly {};
    Value(Exactly, bool boolean);
    Value(Exactly, double number);
    Value(Exactly, Ref<Object> object);

    template <class T>
    const T& get(std::string_view kind) const;
    Ref<Object> anyObject() const;
    const Function& asFunction() const;
    int enumIndex(const std::type_info& type) const;
    [[noreturn]] void refuseAs(std::string_view kind) const;
    [[noreturn]] void refuseAs(const std::type_info& type) const;

    std::variant<std::monostate, bool, double, std::string, Array, Record, const Class*, Function, Ref<Object>> _held;
};

struct Field {
    std::string name;
    Value value;
};

template <class Range>
Array Array::from(const Range& items)
{
    Array array;
    for (const auto& item : items)
        array.push(item);
    return array;
}

} // namespace platform
