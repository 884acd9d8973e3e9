/*
 * Resolves scene objects from raw configuration on request. Resolving a record copies its base,
 * lays its own fields over that and then applies its edits; values inside go through the same
 * steps, so nested records may have bases of their own. An edit's key is either one field name or
 * a path, which is walked down to the container that holds the last step. Results asked for by
 * identifier can be kept and are then handed out again.
 */
#include "framework/mvc/SceneModel.h"

#include "framework/util/ObjectUtility.h"
#include "framework/util/TypeUtility.h"

#include <span>

namespace framework::inline mvc {

namespace {

/// The value to write; nothing to delete.
using Edit = std::optional<Value>;

/// On a list, any step but an index is a selector. An answer that is not below the list's size names no item.
std::size_t indexIn(const Array& list, const Value& step)
{
    if (const std::optional<int> index = ObjectUtility::indexOfStep(step))
        return *index >= 0 ? *index : list.size();
    return ObjectUtility::findBySelector(list, step.isRecord() ? step.asRecord() : Record{});
}

Value childOf(const Value& container, const Value& step)
{
    if (!container.isArray())
        return TypeUtility::getField(container, step.toString());
    const Array list = container.asArray();
    return list[indexIn(list, step)];
}

void editList(Array list, const Value& step, const Edit& edit)
{
    const std::size_t index = indexIn(list, step);
    const bool exists = index < list.size();
    // An index past the end is written to all the same: 5 on a list of 3 sets item 5. A negative
    // one changes nothing.
    if (const std::optional<int> number = ObjectUtility::indexOfStep(step)) {
        // Deleting by index leaves a gap, so that the indices of later edits still hold.
        if (exists || (edit && *number >= 0))
            list.set(index, edit.value_or(Value()));
    } else if (step.isNull() && edit) {
        // A null step with a value appends.
        list.push(*edit);
    } else if (exists && edit) {
        list.set(index, *edit);
    } else if (exists) {
        // Unlike a delete by index, this moves the later items up.
        list.removeAt(index);
    }
}

void editChild(const Value& container, const Value& step, const Edit& edit)
{
    if (container.isArray())
        editList(container.asArray(), step, edit);
    else if (edit)
        TypeUtility::setField(container, step.toString(), *edit);
    else if (container.isRecord())
        container.asRecord().remove(step.toString());
}

// For the path "items", 2, "x", the first two steps are followed by childOf() and editChild()
// changes "x" in the item reached. A null on the way ends the edit, so missing containers are not
// created.
void editAtPath(const Value& container, std::span<const Value> path, const Edit& edit)
{
    if (container.isNull() || path.empty())
        return;
    if (path.size() == 1)
        editChild(container, path.front(), edit);
    else
        editAtPath(childOf(container, path.front()), path.subspan(1), edit);
}

// A key that is neither text nor a list is ignored.
void applyEdit(const Record& object, const Value& key, const Edit& edit)
{
    if (key.isText())
        editChild(object, key, edit);
    else if (key.isArray())
        editAtPath(object, key.asArray(), edit);
}

} // namespace

void SceneModel::configure(const Value& entry)
{
    _defaultSceneID = entry["defaultSceneID"].textOr("");
    _scenes = entry["scenes"];
    _views = entry["views"];
    _objects = entry["objects"];
}

// Records and lists come back as new ones, while other values are returned as they are.
Value SceneModel::getFullSceneObjectData(const Value& value)
{
    if (value.isRecord())
        return resolveObject(value.asRecord());
    if (!value.isArray())
        return value;

    Array resolved;
    for (const Value& item : value.asArray())
        resolved.push(getFullSceneObjectData(item));
    return resolved;
}

Record SceneModel::getSceneObjectData(std::string_view id, bool cache)
{
    if (_resolvedObjects.has(id))
        return _resolvedObjects[id].asRecord();
    if (_objects[id].isNull())
        throw Error(std::string("Scene object data not found: ").append(id));

    // Bases are resolved by the same call, so a chain of them must not lead back to this object.
    Record resolved = resolveObject(_objects[id].asRecord());
    if (cache)
        _resolvedObjects.set(id, resolved);
    return resolved;
}

Record SceneModel::resolveObject(const Record& raw)
{
    Record resolved;
    // The base may be a kept record that others share, so it is cloned before anything is written
    // to it. It is not kept on account of this call.
    if (const Value& baseType = raw["baseType"]; baseType.isText())
        resolved = ObjectUtility::cloneValue(getSceneObjectData(baseType.asText(), false)).asRecord();

    // A field replaces the base's whole value without merging: over a base with a = {x: 1, y: 2},
    // an own a = {x: 3} leaves only x.
    for (const auto& [name, value] : raw) {
        if (name != "properties")
            resolved.set(name, getFullSceneObjectData(value));
    }

    // Edits come last, so they can reach into inherited and own fields alike, and each sees the
    // result of those before it.
    if (const Value& edits = raw["properties"]; edits.isArray()) {
        for (const Value& edit : edits.asArray()) {
            const bool writes = TypeUtility::hasField(edit, "value");
            applyEdit(resolved, edit["key"], writes ? Edit(getFullSceneObjectData(edit["value"])) : std::nullopt);
        }
    }
    return resolved;
}

} // namespace framework::inline mvc
