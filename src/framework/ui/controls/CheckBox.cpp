/*
 * Adds a checked flag to the button and, while it is set, picks from a second set of looks. The
 * flag changes through setChecked, which calls updateState to show the matching look; the
 * unchecked case is left to Button. Clicks are heard only while the box is on a stage.
 */
#include "framework/ui/controls/CheckBox.h"

#include "platform/events/PointerEvent.h"
#include "platform/object/PropertyTable.h"

namespace framework::inline ui {

CheckBox::CheckBox(Layout layout) : Button(layout)
{
    // Button's constructor runs before these fields exist, so it cannot take the checked looks off
    // itself.
    for (const Ref<DisplayObject>& state : {upCheckedState, overCheckedState, downCheckedState, disabledCheckedState})
        initializeState(state);
}

void CheckBox::setChecked(bool checked)
{
    _checked = checked;
    updateState();
}

void CheckBox::updateState()
{
    if (!_checked)
        return Button::updateState();
    const Ref<DisplayObject>& wanted = wantedCheckedState();
    setCurrentState(wanted ? wanted : upCheckedState);
}

const PropertyTable& CheckBox::propertyTable() const
{
    using Self = CheckBox;
    static const PropertyTable table{
        Button::propertyTable(),
        {field<&Self::upCheckedState>("upCheckedState"), field<&Self::overCheckedState>("overCheckedState"),
         field<&Self::downCheckedState>("downCheckedState"), field<&Self::disabledCheckedState>("disabledCheckedState"),
         property<&Self::checked, &Self::setChecked>("checked")}};
    return table;
}

void CheckBox::onAddedToStage()
{
    Button::onAddedToStage();
    addEventListener(PointerEvent::CLICK, this, &CheckBox::onClick);
}

void CheckBox::onRemovedFromStage()
{
    Button::onRemovedFromStage();
    removeEventListener(PointerEvent::CLICK, this, &CheckBox::onClick);
}

const Ref<DisplayObject>& CheckBox::wantedCheckedState() const
{
    // Focus plays no part among the checked looks.
    if (!enabled())
        return disabledCheckedState;
    if (looksPressed())
        return downCheckedState;
    return mouseIsOver ? overCheckedState : upCheckedState;
}

void CheckBox::onClick()
{
    // The flag changes before the event goes out, so listeners read the new value.
    setChecked(!_checked);
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace framework::inline ui
