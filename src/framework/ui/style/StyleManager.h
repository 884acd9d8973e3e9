#pragma once

#include "framework/Prelude.h"
#include "platform/display/Container.h"
#include "platform/events/StaticEventSource.h"
#include "platform/object/Value.h"
#include "platform/object/WeakRef.h"

#include <functional>

namespace framework::inline events {
class ValueEvent;
}

namespace framework::inline ui {

/// Styles controls from records, once and without conditions; a StyleContainer does more. It sends Event::INIT when it
/// is ready and Event::CHANGE when the language may have changed.
class StyleManager : public StaticEventSource<StyleManager> {
public:
    /// Gets the styles for which a control has no property.
    using Fallback = std::function<void(Object& control, std::string_view name, const Value& value)>;

    struct ControlStyles {
        WeakRef<Object> control;
        Record styles;
    };

    static void initialize();

    /// An input field keeps its "textTransform" for what is typed, until it leaves the stage.
    static void applyStyles(Object* control, const Value& styles, const Fallback& fallback = {});

    /// Applies the global definitions and then the given ones, to all that they select in the container or to one
    /// control of it.
    static void applyChildrenStyles(Container& container, const Value& definitions = {}, const Fallback& fallback = {});
    static void applyChildStyles(Container& container, Object& control, const Value& definitions = {},
                                 bool recursive = true, const Fallback& fallback = {});

    /// Adds the styles of the definitions for the current language, later ones over earlier ones.
    static void mergeChildrenStyles(Container& container, const Value& definitions, std::vector<ControlStyles>& merged);
    static void mergeChildStyles(Container& container, const Object& control, const Value& definitions, Record& merged);

private:
    static void onSettingsValueChanged(const ValueEvent& event);
};

} // namespace framework::inline ui
