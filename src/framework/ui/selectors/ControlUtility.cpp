/*
 * Resolves selectors and selector paths against a display tree. Each selector in a path replaces
 * the list of current controls by what it picks from them, beginning with the root, and walk()
 * decides which of them search at any depth. appendSelectedControls() does the picking for both
 * kinds of path. Plain lists may name a control twice, while selectFrom() merges repeats and
 * carries the conditions along from source to selected control.
 */
#include "framework/ui/selectors/ControlUtility.h"

#include "framework/ui/selectors/PropertiesSelectorCondition.h"
#include "platform/display/StateButton.h"
#include "platform/object/PropertyTable.h"

#include <algorithm>
#include <utility>

namespace framework::inline ui {

namespace {

using Controls = ControlUtility::Controls;
using ConditionalControls = ControlUtility::ConditionalControls;

bool hasPrefix(const Value& selector, char prefix)
{
    return selector.isText() && selector.asText().starts_with(prefix);
}

std::span<const Ref<DisplayObject>> childrenOf(const Object& control)
{
    const auto* container = dynamic_cast<const Container*>(&control);
    return container ? container->children() : std::span<const Ref<DisplayObject>>();
}

// Adds nothing for an unknown name, a property that is no field, or a field that holds no object.
void appendField(std::string_view name, const Object& control, Controls& result)
{
    const Property* property = control.propertyTable().find(name);
    if (!property || !property->isField)
        return;
    if (const Ref<Object> held = property->get(control).object())
        result.push_back(held.get());
}

// Null, "*" and a class go through all children, while a name or an index stops at the first
// match: selector 1 passes over the child at 0, adds the next and returns.
void appendChildren(const Value& selector, const Object& control, Controls& result)
{
    const bool picksAll = selector.isNull() || selector == "*";
    const auto children = childrenOf(control);
    for (std::size_t index = 0; index < children.size(); ++index) {
        DisplayObject* child = children[index].get();
        if (picksAll || (selector.isClass() && selector.asClass().isInstance(child))) {
            result.push_back(child);
        } else if (selector == child->name() || selector == index) {
            result.push_back(child);
            return;
        }
    }
}

/// Calls visit(element, descend) for each element of a path but the nulls that only set the descend flag. The flag is
/// used up when visit() answers that the element was a selector.
void walk(const Array& path, const auto& visit)
{
    bool descend = false;
    for (std::size_t index = 0; index < path.size(); ++index) {
        // For the path "a", null, "b" the null is skipped and "b" is visited with descend set. A
        // null at the end has no successor to take the flag, so it is visited itself and picks
        // every descendant.
        descend = descend || path[index].isNull();
        if (path[index].isNull() && index + 1 < path.size())
            continue;
        if (visit(path[index], descend))
            descend = false;
    }
}

/// False for an element that is no condition.
bool attachConditions(const Value& element, ConditionalControls& controls, const Record& aliases)
{
    // Text with a colon is read as an alias before anything else, so such a path cannot select a
    // child by a name that begins with one.
    if (hasPrefix(element, ':')) {
        const std::string alias = element.asText().substr(1);
        if (!aliases.has(alias))
            throw Error("Condition alias not found: " + alias);
        ControlUtility::createControlConditions(controls, aliases[alias].asClass());
    } else if (element.isRecord()) {
        for (auto& [control, conditions] : controls)
            conditions.push_back(make<PropertiesSelectorCondition>(*control, element.asRecord()));
    } else if (element.isClass() && element.asClass().derivesFrom(classOf<IControlSelectorCondition>())) {
        ControlUtility::createControlConditions(controls, element.asClass());
    } else {
        return false;
    }
    return true;
}

ConditionalControls selectFrom(const ConditionalControls& sources, const Value& selector, bool descend)
{
    ConditionalControls result;
    for (const ConditionalControl& source : sources) {
        Controls selected;
        ControlUtility::appendSelectedControls(selector, *source.control, selected, descend);
        for (Object* control : selected) {
            // If sources with conditions [a] and [b] both reach one control, it keeps its first
            // place in the result but ends with [b] alone.
            const auto known = std::ranges::find(result, control, &ConditionalControl::control);
            if (known == result.end())
                result.push_back({control, source.conditions});
            else
                known->conditions = source.conditions;
        }
    }
    return result;
}

} // namespace

Controls ControlUtility::getControlsBySelectorPath(const Array& path, Container& root)
{
    if (path.empty())
        return {};
    Controls current{&root};
    walk(path, [&](const Value& selector, bool descend) {
        // The old list is moved out first, because the loop appends to current, and growing a
        // vector invalidates the iterators over it.
        for (Object* control : std::exchange(current, {}))
            appendSelectedControls(selector, *control, current, descend);
        return true;
    });
    return current;
}

Controls ControlUtility::getControlsBySelector(const Value& selector, Object& control)
{
    Controls result;
    appendSelectedControls(selector, control, result, selector.isNull());
    return result;
}

Controls ControlUtility::getControlsByTarget(const Value& target, Container& root)
{
    return target.isArray() ? getControlsBySelectorPath(target.asArray(), root) : getControlsBySelector(target, root);
}

// A name or an index ends the search of one container only, so with descend set each container
// below can add its own first match. The control's own matches come before those from deeper
// levels.
void ControlUtility::appendSelectedControls(const Value& selector, Object& control, Controls& result, bool descend)
{
    if (selector.isArray()) {
        for (const Value& element : selector.asArray())
            appendSelectedControls(element, control, result, descend);
    } else if (hasPrefix(selector, '.')) {
        appendField(selector.asText().substr(1), control, result);
    } else {
        appendChildren(selector, control, result);
    }
    if (descend) {
        for (const Ref<DisplayObject>& child : childrenOf(control))
            appendSelectedControls(selector, *child, result, true);
    }
}

ConditionalControls ControlUtility::getConditionalControlsBySelectorPath(const Array& path, Container& root,
                                                                         const Record& aliases)
{
    if (path.empty())
        return {};
    // The root starts without conditions; one at the head of the path tests the root itself.
    ConditionalControls current{{&root}};
    walk(path, [&](const Value& element, bool descend) {
        if (attachConditions(element, current, aliases))
            return false;
        current = selectFrom(current, element, descend);
        return true;
    });
    return current;
}

// Each control gets a condition object of its own. Controls selected from it later share that
// object, which goes on testing the control it was made for.
void ControlUtility::createControlConditions(ConditionalControls& controls, const Class& conditionType)
{
    for (auto& [control, conditions] : controls)
        conditions.push_back(conditionType.create<IControlSelectorCondition>(*control));
}

std::vector<DisplayObject*> ControlUtility::getParts(const Object& control)
{
    std::vector<DisplayObject*> parts;
    // States that are null are left out, since callers dereference the parts.
    if (const auto* button = dynamic_cast<const StateButton*>(&control))
        std::ranges::remove_copy(button->states(), std::back_inserter(parts), nullptr);
    for (const Ref<DisplayObject>& child : childrenOf(control))
        parts.push_back(child.get());
    return parts;
}

bool ControlUtility::objectIsSearchableContainer(const Object& object)
{
    return dynamic_cast<const Container*>(&object) != nullptr;
}

} // namespace framework::inline ui
