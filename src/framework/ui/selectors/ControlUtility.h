#pragma once

#include "framework/ui/selectors/IControlSelectorCondition.h"
#include "platform/display/Container.h"
#include "platform/object/Class.h"

namespace framework::inline ui {

struct ConditionalControl {
    Object* control;
    SelectorConditions conditions;
};

/// Finds controls in a display tree. From one control, a selector picks:
///     "name"      its first child of that name          a class     its children of that class
///     "*", null   all its children                      an integer  its child at that index
///     ".field"    the object in that data field         an array    what each element picks
/// A path applies its selectors one after another; after a null, the next one searches at any depth.
class ControlUtility {
public:
    using Controls = std::vector<Object*>;
    using ConditionalControls = std::vector<ConditionalControl>;

    static Controls getControlsBySelectorPath(const Array& path, Container& root);

    /// A null selector gives every descendant.
    static Controls getControlsBySelector(const Value& selector, Object& control);

    /// The "target" of a style or a resource: an array is a path, anything else a single selector.
    static Controls getControlsByTarget(const Value& target, Container& root);

    static void appendSelectedControls(const Value& selector, Object& control, Controls& result, bool descend = false);

    /// This path may also hold conditions on the controls selected so far, which pass on to those selected from them:
    /// a record of properties, a condition class, or ":alias" for a class in the aliases. Each control is listed once.
    static ConditionalControls getConditionalControlsBySelectorPath(const Array& path, Container& root,
                                                                    const Record& aliases = {});
    static void createControlConditions(ConditionalControls& controls, const Class& conditionType);

    /// The object itself and everything below it, in all states of a StateButton too.
    template <class T>
    static std::vector<T*> getChildControlsByType(DisplayObject& container)
    {
        std::vector<T*> result;
        appendChildControlsByType(container, result);
        return result;
    }

    template <class T>
    static void appendChildControlsByType(DisplayObject& container, std::vector<T*>& result)
    {
        if (auto* instance = dynamic_cast<T*>(&container))
            result.push_back(instance);
        for (DisplayObject* part : getParts(container))
            appendChildControlsByType(*part, result);
    }

    /// The children of a container, or the states that a StateButton has.
    static std::vector<DisplayObject*> getParts(const Object& control);

    static bool objectIsSearchableContainer(const Object& object);
};

} // namespace framework::inline ui
