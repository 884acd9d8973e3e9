/*
 * Reads, writes, copies, compares and prints nested values. A path is a list of steps: text names
 * a field, a whole number is an array index, and a record selects the first array item with
 * matching fields. Reading follows the steps in a loop, while writing goes down by recursion, so
 * that changed copies can be put back into their owners on the way up. Where a path meets null, a
 * read gives null and a write returns false.
 */
#include "framework/util/ObjectUtility.h"

#include "framework/util/TypeUtility.h"
#include "platform/object/Numbers.h"
#include "platform/object/PropertyTable.h"

#include <algorithm>
#include <span>

namespace framework::inline util {

namespace {

[[noreturn]] void refuseStep(const Value& step)
{
    throw Error("Unknown key value type: " + step.toString());
}

// An array takes an index from 0 up, or null to append. A selector can lead to an item but cannot
// be the last step of a write; like 1.5 or -1, it throws there.
void writeStep(const Value& owner, const Value& step, const Value& value)
{
    const std::optional<int> index = ObjectUtility::indexOfStep(step);
    if (step.isText())
        TypeUtility::setField(owner, step.asText(), value);
    else if (owner.isArray() && index && *index >= 0)
        owner.asArray().set(*index, value);
    else if (owner.isArray() && step.isNull())
        owner.asArray().push(value);
    else
        refuseStep(step);
}

/// A typed property, such as a point or a list, is read as a copy, and a change to that would be lost.
void writeBackIfCopy(const Value& owner, const Value& step, const Value& changed)
{
    const auto object = owner.object();
    const Property* typed = object ? object->propertyTable().find(step.asText()) : nullptr;
    // When a fresh read already equals the changed child, the change has reached the owner and the
    // setter is left alone.
    if (typed && typed->set && typed->get(*object) != changed)
        typed->set(*object, changed);
}

bool writePath(const Value& owner, std::span<const Value> path, const Value& value)
{
    // The path broke off. Nothing has been changed, since the write happens only at the last step.
    if (owner.isNull())
        return false;
    if (path.size() == 1) {
        writeStep(owner, path.front(), value);
        return true;
    }

    const Value child = ObjectUtility::getObjectField(owner, path.front());
    if (!writePath(child, path.subspan(1), value))
        return false;
    // Runs once the deeper levels are done: for the steps "position" and "x", x is set on a copy
    // of the point, and that copy is then stored in the owner.
    writeBackIfCopy(owner, path.front(), child);
    return true;
}

std::string traceValue(const Value& value)
{
    if (value.isRecord())
        return ObjectUtility::traceObject(value.asRecord());
    // The quotation marks tell the text "5" from the number 5.
    return value.isText() ? '"' + value.asText() + '"' : value.toString();
}

} // namespace

Value ObjectUtility::getProperty(const Value& root, const Array& path)
{
    // An empty path gives the root itself.
    Value found = root;
    for (const Value& step : path)
        found = getObjectField(found, step);
    return found;
}

Value ObjectUtility::getObjectField(const Value& value, const Value& step)
{
    if (value.isNull())
        return {};
    // Tested before the array check, so on an array text asks for a field and is not taken as an
    // index.
    if (step.isText())
        return TypeUtility::getField(value, step.asText());
    if (!value.isArray())
        refuseStep(step);

    const Array items = value.asArray();
    if (const std::optional<int> index = indexOfStep(step))
        return *index >= 0 ? items[*index] : Value();
    if (!step.isRecord())
        refuseStep(step);
    return items[findBySelector(items, step.asRecord())];
}

bool ObjectUtility::setProperty(const Value& root, const Array& path, const Value& value)
{
    if (path.empty())
        throw Error("The key path is empty");
    return writePath(root, {path.begin(), path.end()}, value);
}

std::optional<int> ObjectUtility::indexOfStep(const Value& step)
{
    if (!step.isNumber())
        return std::nullopt;
    // The converted number has to equal the original: 3.0 gives 3, but 2.5 equals no integer and
    // gives none.
    const std::optional<int> index = toInteger(step.asNumber());
    return index == step.asNumber() ? index : std::nullopt;
}

std::size_t ObjectUtility::findBySelector(const Array& items, const Record& selector)
{
    const auto matches = [&](const Value& item) {
        return std::ranges::all_of(selector, [&](const Field& wanted) {
            // The field has to exist, so a wanted null does not match an item that lacks the
            // field.
            return TypeUtility::hasField(item, wanted.name) && TypeUtility::getField(item, wanted.name) == wanted.value;
        });
    };
    // Without a match this is the number of items, one past the last index. An empty selector
    // matches the first item.
    return std::ranges::find_if(items, matches) - items.begin();
}

// Copying goes down through arrays and records alone; a value of another kind is handed on as it
// is.
Value ObjectUtility::cloneValue(const Value& value, bool deep)
{
    if (value.isArray()) {
        Array copy;
        for (const Value& item : value.asArray())
            copy.push(deep ? cloneValue(item) : item);
        return copy;
    }
    if (value.isRecord()) {
        Record copy;
        for (const auto& [name, held] : value.asRecord())
            copy.set(name, deep ? cloneValue(held) : held);
        return copy;
    }
    return value;
}

Record ObjectUtility::cloneObject(const Value& record)
{
    return cloneValue(record, false).fields();
}

void ObjectUtility::copyProperties(const Value& source, const Value& target,
                                   std::initializer_list<std::string_view> excluded)
{
    for (const auto& [name, value] : source.fields()) {
        if (std::ranges::find(excluded, name) == excluded.end())
            TypeUtility::setField(target, name, value);
    }
}

Record ObjectUtility::mergeObjects(const Value& first, const Value& second)
{
    // Starting from a clone leaves the first argument unchanged. The second wins where both have a
    // field: { a: 1, b: 2 } and { b: 3 } give { a: 1, b: 3 }.
    Record merged = cloneObject(first);
    copyProperties(second, merged);
    return merged;
}

bool ObjectUtility::includes(const Value& whole, const Value& part)
{
    if (whole.isRecord() && part.isRecord()) {
        return std::ranges::all_of(part.asRecord(),
                                   [&](const Field& field) { return includes(whole[field.name], field.value); });
    }
    // Items are compared by position: [1, 2, 3] includes [1, 2] but not [2, 3].
    if (whole.isArray() && part.isArray()) {
        std::size_t index = 0;
        return std::ranges::all_of(part.asArray(),
                                   [&](const Value& item) { return includes(whole.asArray()[index++], item); });
    }
    // Null in the part asks for nothing, so it matches whatever the whole has there.
    return part.isNull() || part == whole;
}

std::string ObjectUtility::traceObject(const Record& record)
{
    std::string fields;
    // Nested records come back here through traceValue(). A field called name with the text x
    // prints as { name: "x" }.
    for (const auto& [name, value] : record)
        fields += (fields.empty() ? "" : ", ") + name + ": " + traceValue(value);
    return "{ " + fields + " }";
}

} // namespace framework::inline util
