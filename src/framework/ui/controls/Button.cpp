/*
 * Shows one look at a time and swaps it as the pointer, the focus and the enabled setting change.
 * The handlers record what happened in flags and call updateState, which asks wantedState for a
 * look and hands it to setCurrentState. Handlers are attached on arrival on the stage and detached
 * on removal, and each of these two events arms the listener for the other. A press is followed on
 * the stage, so that a release outside the button ends it too.
 */
#include "framework/ui/controls/Button.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/PointerEvent.h"
#include "platform/object/PropertyTable.h"

namespace framework::inline ui {

Button::Button(Layout layout) : Clip(layout)
{
    setPointerChildren(false);
    setHandPointer(true);
    setPointerEnabled(true);
    // Must come before resize(), which does nothing without a hit area.
    initializeHitArea();
    // No look is current yet, so this takes all of them off, and updateState then puts one back.
    for (const Ref<DisplayObject>& state : {upState, overState, downState, disabledState})
        initializeState(state);
    // A virtual call in a constructor does not reach a derived override, and the class name makes
    // that plain. A derived class has to take its own looks off in its own constructor.
    Button::updateState();
    resize();
    addEventListener(Event::ADDED_TO_STAGE, this, &Button::onAddedToStage);
}

void Button::setEnabled(bool enabled)
{
    setPointerEnabled(enabled);
    updateState();
}

void Button::setCurrentState(const Ref<DisplayObject>& state)
{
    // Without this test, each update that changes nothing would take the look off and add it
    // again.
    if (state == _currentState)
        return;
    if (_currentState)
        _currentState->removeFromParent();
    _currentState = state;
    if (_currentState)
        addChild(_currentState);
}

void Button::updateState()
{
    const Ref<DisplayObject>& wanted = wantedState();
    setCurrentState(wanted ? wanted : upState);
}

void Button::resize()
{
    if (hitAreaBoundingBox || !hitArea())
        return;
    // The up look has to be a child while its bounds are taken in the button's space. Afterwards
    // initializeState takes it off again, unless it is the current look.
    if (upState != _currentState)
        addChild(upState);
    const Rectangle bounds = upState->getBounds(*this);
    initializeState(upState);
    hitArea()->setWidth(bounds.width);
    hitArea()->setHeight(bounds.height);
}

const PropertyTable& Button::propertyTable() const
{
    using Self = Button;
    static const PropertyTable table{
        Clip::propertyTable(),
        {field<&Self::upState>("upState"), field<&Self::overState>("overState"), field<&Self::downState>("downState"),
         field<&Self::disabledState>("disabledState"), field<&Self::hitAreaBoundingBox>("hitAreaBoundingBox"),
         field<&Self::upOnMouseOut>("upOnMouseOut"), field<&Self::mouseIsOver>("mouseIsOver"),
         field<&Self::mouseIsDown>("mouseIsDown"), field<&Self::hasFocus>("hasFocus"),
         property<&Self::currentState, &Self::setCurrentState>("currentState"),
         property<&Self::enabled, &Self::setEnabled>("enabled")}};
    return table;
}

Ref<DisplayObject> Button::findPart(std::string_view name) const
{
    DisplayObject* part = getChildByName(name);
    return part ? refTo(*part) : nullptr;
}

void Button::initializeState(const Ref<DisplayObject>& state)
{
    if (state && state != _currentState)
        state->removeFromParent();
}

void Button::onAddedToStage()
{
    removeEventListener(Event::ADDED_TO_STAGE, this, &Button::onAddedToStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Button::onRemovedFromStage);
    addEventListener(PointerEvent::ROLL_OVER, this, &Button::onRollOver);
    addEventListener(PointerEvent::ROLL_OUT, this, &Button::onRollOut);
    addEventListener(PointerEvent::DOWN, this, &Button::onMouseDown);
    addEventListener(FocusEvent::FOCUS_IN, this, &Button::onFocusIn);
    addEventListener(FocusEvent::FOCUS_OUT, this, &Button::onFocusOut);
    // Off the stage the button hears no roll-out, release or loss of focus, so flags from an
    // earlier stay could be stale.
    mouseIsDown = mouseIsOver = hasFocus = false;
    updateState();
}

void Button::onRemovedFromStage()
{
    addEventListener(Event::ADDED_TO_STAGE, this, &Button::onAddedToStage);
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &Button::onRemovedFromStage);
    removeEventListener(PointerEvent::ROLL_OVER, this, &Button::onRollOver);
    removeEventListener(PointerEvent::ROLL_OUT, this, &Button::onRollOut);
    removeEventListener(PointerEvent::DOWN, this, &Button::onMouseDown);
    removeEventListener(FocusEvent::FOCUS_IN, this, &Button::onFocusIn);
    removeEventListener(FocusEvent::FOCUS_OUT, this, &Button::onFocusOut);
    // A press cut short by the removal still has its release listener on the stage.
    if (stage())
        stage()->removeEventListener(PointerEvent::UP, this, &Button::onStageMouseUp);
}

void Button::initializeHitArea()
{
    Ref<DisplayObject> area = hitAreaBoundingBox;
    if (!area) {
        auto box = make<Shape>();
        box->graphics().beginFill(0x000000);
        box->graphics().drawRect({0, 0, 100, 100});
        box->graphics().endFill();
        addChild(box);
        area = box;
    }
    area->setVisible(false);
    setHitArea(area.get());
}

const Ref<DisplayObject>& Button::wantedState() const
{
    // The order ranks the conditions: disabled comes before focus and focus before a press, so a
    // focused button shows its over look even while held down. The chosen look may be null, which
    // updateState handles.
    if (!enabled())
        return disabledState;
    if (hasFocus)
        return overState;
    if (looksPressed())
        return downState;
    return mouseIsOver ? overState : upState;
}

void Button::onMouseDown()
{
    // An earlier listener of the same press may have taken the button off the stage.
    if (!stage())
        return;
    stage()->addEventListener(PointerEvent::UP, this, &Button::onStageMouseUp);
    mouseIsDown = true;
    updateState();
}

void Button::onStageMouseUp(const PointerEvent& event)
{
    // The listener sits on the stage, which the event supplies as its current target, so this does
    // not depend on the button's own stage().
    event.currentTarget()->removeEventListener(PointerEvent::UP, this, &Button::onStageMouseUp);
    mouseIsDown = false;
    updateState();
}

void Button::onRollOver(const PointerEvent& event)
{
    // A held pointer counts only on the button where its press began.
    mouseIsOver = !event.buttonDown || mouseIsDown;
    updateState();
}

void Button::onRollOut()
{
    // mouseIsDown stays set, so a held pointer that comes back can make the button look pressed
    // again.
    mouseIsOver = false;
    updateState();
}

void Button::onFocusIn()
{
    hasFocus = true;
    updateState();
}

void Button::onFocusOut()
{
    hasFocus = false;
    updateState();
}

} // namespace framework::inline ui
