/*
 * Stores one of nine kinds of value in a variant and gives it back through typed readers. The
 * constructors turn null pointers to classes and objects into the null value, so code that finds a
 * class or an object can dereference it unchecked. The "as" readers end in refuseAs(), which
 * throws with the text form of what was found, while the "Or" readers test the kind first and
 * answer their fallback. Number readers share the range checks of toInteger() and toBits().
 */
#include "platform/object/Value.h"

#include "platform/object/Class.h"
#include "platform/object/Numbers.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

// Tries the unsigned range first, so 4294967295 keeps all its bits. Negatives go through int: -1
// becomes 0xFFFFFFFF. NaN fails both comparisons and gets nothing from toInteger().
std::optional<std::uint32_t> toBits(double number)
{
    if (number >= 0 && number <= std::numeric_limits<std::uint32_t>::max())
        return static_cast<std::uint32_t>(number);
    return toInteger(number);
}

// The visitor behind toString(), with one overload for each kind in the variant. Arrays and
// records recurse through Value::toString(), and texts inside them appear without quotes.
struct TextForm {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool boolean) const { return boolean ? "true" : "false"; }
    std::string operator()(double number) const { return numberToText(number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const Class* type) const { return type->name(); }
    std::string operator()(const Function&) const { return "function"; }
    std::string operator()(const Ref<Object>& object) const { return object->toString(); }

    std::string operator()(const Array& array) const
    {
        std::string text = "[";
        // The first item is known by its address, so separators stand only between items and an
        // empty array gives "[]".
        for (const Value& item : array)
            text.append(&item == array.begin() ? "" : ", ").append(item.toString());
        return text + "]";
    }

    std::string operator()(const Record& record) const
    {
        std::string text = "{";
        for (const Field& field : record)
            text.append(&field == record.begin() ? "" : ", ").append(field.name + ": " + field.value.toString());
        return text + "}";
    }
};

} // namespace

Value::Value() = default;
Value::Value(const char* text) : _held(std::string(text)) {}
Value::Value(std::string_view text) : _held(std::string(text)) {}
Value::Value(std::string text) : _held(std::move(text)) {}
Value::Value(Array array) : _held(std::move(array)) {}
Value::Value(Record record) : _held(std::move(record)) {}
Value::Value(const Class& type) : _held(&type) {}
Value::Value(Function function) : _held(function) {}
Value::Value(Exactly, bool boolean) : _held(boolean) {}
Value::Value(Exactly, double number) : _held(number) {}

Value::Value(const Class* type)
{
    // A null pointer leaves the variant at its null state, which is what lets asClass()
    // dereference the pointer it finds.
    if (type)
        _held = type;
}

Value::Value(Exactly, Ref<Object> object)
{
    // As with classes, a null Ref becomes the null value, so isObject() implies an object and
    // TextForm can call it.
    if (object)
        _held = std::move(object);
}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other)
{
    // Through a copy, because the other may lie inside this one: value = value["field"].
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept = default;

const Value& Value::null()
{
    // One lasting instance, so that a lookup that finds nothing can still return a reference.
    static const Value null;
    return null;
}

template <class T>
const T& Value::get(std::string_view kind) const
{
    if (const T* held = std::get_if<T>(&_held))
        return *held;
    // Needs no return after it, as refuseAs() is [[noreturn]] and throws.
    refuseAs(kind);
}

bool Value::isNull() const
{
    return std::holds_alternative<std::monostate>(_held);
}

bool Value::isBoolean() const
{
    return std::holds_alternative<bool>(_held);
}

bool Value::isNumber() const
{
    return std::holds_alternative<double>(_held);
}

bool Value::isText() const
{
    return std::holds_alternative<std::string>(_held);
}

bool Value::isArray() const
{
    return std::holds_alternative<Array>(_held);
}

bool Value::isRecord() const
{
    return std::holds_alternative<Record>(_held);
}

bool Value::isClass() const
{
    return std::holds_alternative<const Class*>(_held);
}

bool Value::isFunction() const
{
    return std::holds_alternative<Function>(_held);
}

bool Value::isObject() const
{
    return std::holds_alternative<Ref<Object>>(_held);
}

const Value& Value::operator[](std::string_view name) const
{
    const auto* record = std::get_if<Record>(&_held);
    return record ? (*record)[name] : null();
}

bool Value::booleanOr(bool fallback) const
{
    return isBoolean() ? asBoolean() : fallback;
}

double Value::numberOr(double fallback) const
{
    return isNumber() ? asNumber() : fallback;
}

std::string Value::textOr(std::string_view fallback) const
{
    return isText() ? asText() : std::string(fallback);
}

int Value::integerOr(int fallback) const
{
    // The fallback passes through a double unharmed, as a double holds every 32-bit integer
    // exactly. 2.9 gives 2, and 1e10 gives the fallback.
    return toInteger(numberOr(fallback)).value_or(fallback);
}

int Value::wholeIntegerOr(int fallback) const
{
    const double number = numberOr(fallback);
    // 2.0 passes and 2.5 does not. NaN is unequal even to itself, so it gives the fallback; an
    // infinity passes this test but is turned away in integerOr().
    return number == std::trunc(number) ? integerOr(fallback) : fallback;
}

std::uint32_t Value::bitsOr(std::uint32_t fallback) const
{
    return toBits(numberOr(fallback)).value_or(fallback);
}

bool Value::asBoolean() const
{
    return get<bool>("a boolean");
}

double Value::asNumber() const
{
    return get<double>("a number");
}

int Value::asInteger() const
{
    if (const auto integer = toInteger(asNumber()))
        return *integer;
    refuseAs("a 32-bit integer");
}

std::uint32_t Value::asBits() const
{
    if (const auto bits = toBits(asNumber()))
        return *bits;
    refuseAs("a 32-bit integer");
}

const std::string& Value::asText() const
{
    return get<std::string>("a text");
}

Array Value::asArray() const
{
    return get<Array>("an array");
}

Record Value::asRecord() const
{
    return get<Record>("a record");
}

const Class& Value::asClass() const
{
    return *get<const Class*>("a class");
}

Array Value::items() const
{
    return isNull() ? Array() : asArray();
}

Record Value::fields() const
{
    // A held record is shared with the caller, so changes to it show here. The empty one made for
    // null is not stored, so changes to it do not.
    return isNull() ? Record() : asRecord();
}

const Class* Value::classOrNull() const
{
    return isClass() ? &asClass() : nullptr;
}

std::string Value::toString() const
{
    return std::visit(TextForm{}, _held);
}

bool Value::operator==(const Value& other) const
{
    // Values of different kinds are unequal: the number 1 is not the text "1". Two nulls are
    // equal, and a NaN is not equal to itself.
    return _held == other._held;
}

Ref<Object> Value::anyObject() const
{
    return isObject() ? std::get<Ref<Object>>(_held) : nullptr;
}

const Function& Value::asFunction() const
{
    return get<Function>("a function");
}

int Value::enumIndex(const std::type_info& type) const
{
    // Enumerators are held as EnumValue objects. The type is compared too, because an index from
    // another enum would otherwise be cast to the wrong enumerator.
    const Ref<EnumValue> enumerator = object<EnumValue>();
    if (!enumerator || enumerator->type() != type)
        refuseAs(type);
    return enumerator->index();
}

void Value::refuseAs(std::string_view kind) const
{
    // Reading true with asNumber() gives "Expected a number but found: true".
    throw Error(std::string("Expected ").append(kind).append(" but found: ").append(toString()));
}

void Value::refuseAs(const std::type_info& type) const
{
    refuseAs(Class::qualifiedNameOf(type));
}

} // namespace platform
