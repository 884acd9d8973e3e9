#pragma once

#include "framework/Prelude.h"

namespace framework::inline util {

/// Key paths into, and copies of, trees of records, arrays and objects.
///
/// A key path is an array of steps. A text names a property; a whole number is an index into an array; a record, the
/// selector, picks the first element of an array whose properties match all its fields. A step that does not fit the
/// value it is applied to throws.
class ObjectUtility {
public:
    /// Both give null when a step finds nothing.
    static Value getProperty(const Value& root, const Array& path);
    static Value getObjectField(const Value& value, const Value& step);

    /// False when a step before the last finds nothing: no record is created on the way.
    /// A last step of null appends to an array.
    static bool setProperty(const Value& root, const Array& path, const Value& value);

    /// Nothing unless the step is a whole number.
    static std::optional<int> indexOfStep(const Value& step);

    /// The index of the first match; the array's size when there is none.
    static std::size_t findBySelector(const Array& items, const Record& selector);

    /// Copies arrays and records; everything else is shared.
    static Value cloneValue(const Value& value, bool deep = true);

    /// One level deep.
    static Record cloneObject(const Value& record);

    /// The target is a record or an object; the values are shared.
    static void copyProperties(const Value& source, const Value& target,
                               std::initializer_list<std::string_view> excluded = {});

    /// A new record, in which the second's fields win.
    static Record mergeObjects(const Value& first, const Value& second);

    /// Whether all that the part holds is in the same place in the whole. Null holds nothing.
    static bool includes(const Value& whole, const Value& part);

    static bool isDynamicObject(const Value& value) { return value.isRecord(); }

    /// For debugging: { name: "text", nested: { count: 1 } }
    static std::string traceObject(const Record& record);
};

} // namespace framework::inline util
