#pragma once

#include "framework/IObjectSerializable.h"
#include "platform/geometry/ColorTransform.h"
#include "platform/geometry/Rectangle.h"
#include "platform/object/ValueConversion.h"

#include <vector>

namespace framework::inline util {

/// The record form of a point, for content tables.
Record point(double x, double y);

/// How a class is written in a stored tree: as a record whose one field holds its dotted name or its alias.
struct TypeMarkers {
    /// From alias to class; null for no aliases.
    Value aliases;
    std::string_view typeKey = "__type";
    /// Empty for no aliases.
    std::string_view aliasKey = "__alias";
};

/// Record forms. Every writer gives null for nothing, and every reader nothing for null.
class SerializationUtility {
public:
    /// Items that are not serialisable are taken over as they are.
    static Array serializeArray(const Array& items, const Value& context = {});

    template <std::derived_from<IObjectSerializable> T>
    static Array serializeArray(const std::vector<Ref<T>>& items, const Value& context = {})
    {
        return serializeArray(Array::from(items), context);
    }

    /// Null gives an empty list. For a class that is not serialisable the records are taken over as they are.
    static Array deserializeArray(const Value& records, const Class& type, const Value& context = {});

    template <std::derived_from<IObjectSerializable> T>
    static std::vector<Ref<T>> deserializeArray(const Value& records, const Value& context = {})
    {
        std::vector<Ref<T>> items;
        for (const Value& record : records.items())
            items.push_back(deserialize<T>(record, context));
        return items;
    }

    template <std::derived_from<IObjectSerializable> T>
    static Ref<T> deserialize(const Value& record, const Value& context = {})
    {
        Ref<T> object = make<T>();
        object->deserializeFromObject(record, context);
        return object;
    }

    /// The empty text stands for nothing.
    static Value serializeText(std::string_view text) { return text.empty() ? Value() : Value(text); }

    /// A missing field reads as 0.
    static Value serializePoint(const std::optional<Point>& position);
    static std::optional<Point> deserializePoint(const Value& record);
    static Value serializeRectangle(const std::optional<Rectangle>& rectangle);
    static std::optional<Rectangle> deserializeRectangle(const Value& record);

    /// Null reads as no points.
    static Array serializePoints(const std::vector<Point>& points);
    static std::vector<Point> deserializePoints(const Value& records);

    /// A missing field reads as neutral.
    static Value serializeColorTransform(const std::optional<ColorTransform>& transform);
    static std::optional<ColorTransform> deserializeColorTransform(const Value& record);

    /// Classes to markers and back, in place and at any depth. A marker that names no class throws.
    static void replaceTypes(const Value& tree, const TypeMarkers& markers = {});
    static void replaceTypeAliases(const Value& tree, const TypeMarkers& markers = {});

    static Record getTypeAliasObject(const Class& type, const TypeMarkers& markers = {});
    static bool isAliasedType(const Value& value, const TypeMarkers& markers = {});
    static const Class* getAliasedType(const Value& value, const TypeMarkers& markers = {});
};

} // namespace framework::inline util

template <>
struct platform::ValueConversion<platform::Point> {
    static Value toValue(Point typed);
    static Point fromValue(const Value& value);
};

template <>
struct platform::ValueConversion<platform::Rectangle> {
    static Value toValue(const Rectangle& typed);
    static Rectangle fromValue(const Value& value);
};

template <>
struct platform::ValueConversion<platform::ColorTransform> {
    static Value toValue(const ColorTransform& typed);
    static ColorTransform fromValue(const Value& value);
};
