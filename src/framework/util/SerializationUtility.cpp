#include "framework/util/SerializationUtility.h"

#include "platform/object/Class.h"

namespace framework::inline util {

namespace {

struct ColorTransformField {
    std::string_view name;
    double ColorTransform::*member;
};

constexpr ColorTransformField COLOR_TRANSFORM_FIELDS[] = {
    {"redMultiplier", &ColorTransform::redMultiplier},   {"greenMultiplier", &ColorTransform::greenMultiplier},
    {"blueMultiplier", &ColorTransform::blueMultiplier}, {"alphaMultiplier", &ColorTransform::alphaMultiplier},
    {"redOffset", &ColorTransform::redOffset},           {"greenOffset", &ColorTransform::greenOffset},
    {"blueOffset", &ColorTransform::blueOffset},         {"alphaOffset", &ColorTransform::alphaOffset},
};

/// Replaces each element of an array, or each field's value of a record.
template <class Replace>
void replaceChildren(const Value& tree, const Replace& replace)
{
    if (tree.isArray()) {
        Array items = tree.asArray();
        for (std::size_t index = 0; index < items.size(); ++index)
            items.set(index, replace(items[index]));
    } else if (tree.isRecord()) {
        Record record = tree.asRecord();
        for (const auto& [name, value] : record)
            record.set(name, replace(value));
    }
}

const Value& aliasIn(const Value& marker, const TypeMarkers& markers)
{
    return markers.aliasKey.empty() ? Value::null() : marker[markers.aliasKey];
}

} // namespace

Record point(double x, double y)
{
    return {{"x", x}, {"y", y}};
}

Array SerializationUtility::serializeArray(const Array& items, const Value& context)
{
    Array records;
    for (const Value& item : items) {
        const auto serializable = item.object<IObjectSerializable>();
        records.push(serializable ? serializable->serializeToObject(context) : item);
    }
    return records;
}

Array SerializationUtility::deserializeArray(const Value& records, const Class& type, const Value& context)
{
    if (!type.derivesFrom(classOf<IObjectSerializable>()))
        return Array::from(records.items());

    Array items;
    for (const Value& record : records.items()) {
        const auto item = type.create<IObjectSerializable>();
        item->deserializeFromObject(record, context);
        items.push(item);
    }
    return items;
}

Value SerializationUtility::serializePoint(const std::optional<Point>& position)
{
    return position ? point(position->x, position->y) : Value();
}

std::optional<Point> SerializationUtility::deserializePoint(const Value& record)
{
    if (record.isNull())
        return std::nullopt;
    return Point{record["x"].numberOr(0), record["y"].numberOr(0)};
}

Value SerializationUtility::serializeRectangle(const std::optional<Rectangle>& rectangle)
{
    if (!rectangle)
        return {};
    return Record{{"x", rectangle->x}, {"y", rectangle->y}, {"width", rectangle->width}, {"height", rectangle->height}};
}

std::optional<Rectangle> SerializationUtility::deserializeRectangle(const Value& record)
{
    if (record.isNull())
        return std::nullopt;
    return Rectangle{record["x"].numberOr(0), record["y"].numberOr(0), record["width"].numberOr(0),
                     record["height"].numberOr(0)};
}

Array SerializationUtility::serializePoints(const std::vector<Point>& points)
{
    Array records;
    for (const Point position : points)
        records.push(serializePoint(position));
    return records;
}

std::vector<Point> SerializationUtility::deserializePoints(const Value& records)
{
    std::vector<Point> points;
    for (const Value& record : records.items())
        points.push_back(deserializePoint(record).value_or(Point{}));
    return points;
}

Value SerializationUtility::serializeColorTransform(const std::optional<ColorTransform>& transform)
{
    if (!transform)
        return {};
    Record record;
    for (const auto& [name, member] : COLOR_TRANSFORM_FIELDS)
        record.set(name, (*transform).*member);
    return record;
}

std::optional<ColorTransform> SerializationUtility::deserializeColorTransform(const Value& record)
{
    if (record.isNull())
        return std::nullopt;
    ColorTransform transform;
    for (const auto& [name, member] : COLOR_TRANSFORM_FIELDS)
        transform.*member = record[name].numberOr(transform.*member);
    return transform;
}

void SerializationUtility::replaceTypes(const Value& tree, const TypeMarkers& markers)
{
    replaceChildren(tree, [&](const Value& child) -> Value {
        if (const Class* type = child.classOrNull())
            return getTypeAliasObject(*type, markers);
        replaceTypes(child, markers);
        return child;
    });
}

void SerializationUtility::replaceTypeAliases(const Value& tree, const TypeMarkers& markers)
{
    replaceChildren(tree, [&](const Value& child) -> Value {
        if (isAliasedType(child, markers))
            return getAliasedType(child, markers);
        replaceTypeAliases(child, markers);
        return child;
    });
}

Record SerializationUtility::getTypeAliasObject(const Class& type, const TypeMarkers& markers)
{
    for (const auto& [alias, aliased] : markers.aliases.fields()) {
        if (!markers.aliasKey.empty() && aliased.classOrNull() == &type)
            return {{std::string(markers.aliasKey), alias}};
    }
    return {{std::string(markers.typeKey), type.name()}};
}

bool SerializationUtility::isAliasedType(const Value& value, const TypeMarkers& markers)
{
    return !aliasIn(value, markers).isNull() || !value[markers.typeKey].isNull();
}

const Class* SerializationUtility::getAliasedType(const Value& value, const TypeMarkers& markers)
{
    const Value& alias = aliasIn(value, markers);
    if (!alias.isNull() && !markers.aliases.isNull()) {
        if (const Class* type = markers.aliases[alias.toString()].classOrNull())
            return type;
        throw Error("Type alias not found: '" + alias.toString() + "'");
    }

    const Value& name = value[markers.typeKey];
    if (name.isNull())
        return nullptr;
    if (const Class* type = Class::find(name.toString()))
        return type;
    throw Error("Type not found: '" + name.toString() + "'");
}

} // namespace framework::inline util

namespace platform {

using framework::SerializationUtility;

Value ValueConversion<Point>::toValue(Point typed)
{
    return SerializationUtility::serializePoint(typed);
}

Point ValueConversion<Point>::fromValue(const Value& value)
{
    return *SerializationUtility::deserializePoint(value.asRecord());
}

Value ValueConversion<Rectangle>::toValue(const Rectangle& typed)
{
    return SerializationUtility::serializeRectangle(typed);
}

Rectangle ValueConversion<Rectangle>::fromValue(const Value& value)
{
    return *SerializationUtility::deserializeRectangle(value.asRecord());
}

Value ValueConversion<ColorTransform>::toValue(const ColorTransform& typed)
{
    return SerializationUtility::serializeColorTransform(typed);
}

ColorTransform ValueConversion<ColorTransform>::fromValue(const Value& value)
{
    return *SerializationUtility::deserializeColorTransform(value.asRecord());
}

} // namespace platform
