#include "framework/util/TypeUtility.h"

#include "platform/object/Class.h"
#include "platform/object/PropertyTable.h"

namespace framework::inline util {

namespace {

[[noreturn]] void refuseToSet(std::string_view name, const std::string& ownerClassName)
{
    throw Error("Cannot set property '" + std::string(name) + "' of " + ownerClassName);
}

const char* kindOf(const Value& value)
{
    if (value.isBoolean())
        return "Boolean";
    if (value.isNumber())
        return "Number";
    if (value.isText())
        return "Text";
    if (value.isArray())
        return "Array";
    if (value.isRecord())
        return "Record";
    return value.isFunction() ? "Function" : "null";
}

} // namespace

bool TypeUtility::hasField(const Value& owner, std::string_view name)
{
    if (const auto object = owner.object())
        return hasField(*object, name);
    return owner.isRecord() && owner.asRecord().has(name);
}

bool TypeUtility::hasField(const Object& owner, std::string_view name)
{
    const Property* found = owner.propertyTable().find(name);
    return found && found->get;
}

Value TypeUtility::getField(const Value& owner, std::string_view name)
{
    if (const auto object = owner.object())
        return getField(*object, name);
    return owner[name];
}

Value TypeUtility::getField(const Object& owner, std::string_view name)
{
    const Property* found = owner.propertyTable().find(name);
    return found && found->get ? found->get(owner) : Value();
}

void TypeUtility::setField(const Value& owner, std::string_view name, const Value& value)
{
    if (const auto object = owner.object())
        setField(*object, name, value);
    else if (owner.isRecord())
        owner.asRecord().set(name, value);
    else
        refuseToSet(name, getObjectClassName(owner));
}

void TypeUtility::setField(Object& owner, std::string_view name, const Value& value)
{
    const Property* found = owner.propertyTable().find(name);
    if (!found || !found->set)
        refuseToSet(name, Class::qualifiedNameOf(typeid(owner)));
    found->set(owner, value);
}

bool TypeUtility::implementsInterface(const Class& type, const Class& interface)
{
    return isSubClass(type, interface);
}

bool TypeUtility::isSubClass(const Class& type, const Class& base)
{
    return type != base && type.derivesFrom(base);
}

bool TypeUtility::isClassInstance(const Value& value)
{
    return value.isText() || value.isArray() || (value.isObject() && !isEnumValue(value));
}

bool TypeUtility::isEnumValue(const Value& value)
{
    return value.object<EnumValue>() != nullptr;
}

bool TypeUtility::isEnumType(const Value& value)
{
    return value.isClass() && !value.asClass().enumValues().isNull();
}

Array TypeUtility::getEnumValues(const Class& type)
{
    return Array::from(type.enumValues().items());
}

std::string TypeUtility::getObjectClassName(const Value& value)
{
    if (const Class* type = value.classOrNull())
        return type->qualifiedName();
    if (const auto enumerator = value.object<EnumValue>())
        return Class::qualifiedNameOf(enumerator->type());
    if (const Object* object = value.object().get())
        return Class::qualifiedNameOf(typeid(*object));
    return kindOf(value);
}

} // namespace framework::inline util
