/*
 * Swaps one shown child among the button's looks as the pointer enters, leaves, presses and
 * releases. The listeners set up at construction all end in show(), which keeps _shown and the
 * child's attachment in step. Hit testing goes by the separate hit object alone, whatever look is
 * shown.
 */
#include "platform/display/StateButton.h"

#include "platform/events/PointerEvent.h"

namespace platform {

StateButton::StateButton(Ref<DisplayObject> upState, Ref<DisplayObject> overState, Ref<DisplayObject> downState,
                         Ref<DisplayObject> hitTestState)
    : _upState(std::move(upState)), _overState(std::move(overState)), _downState(std::move(downState)),
      _hitTestState(std::move(hitTestState))
{
    setHandPointer(true);
    addEventListener(PointerEvent::ROLL_OVER, this, &StateButton::onRollOver);
    addEventListener(PointerEvent::ROLL_OUT, this, &StateButton::showUp);
    addEventListener(PointerEvent::DOWN, this, &StateButton::showDown);
    addEventListener(PointerEvent::UP, this, &StateButton::showOver);
    showUp();
}

StateButton::~StateButton()
{
    // Others may still hold a reference to the look, so it can outlive the button.
    if (_shown)
        detach(*_shown);
}

bool StateButton::isHitAt(Point point) const
{
    const auto local = _hitTestState ? toChild(*_hitTestState, point) : std::nullopt;
    return local && _hitTestState->covers(*local);
}

void StateButton::onRollOver(const PointerEvent& event)
{
    // A pointer that comes in with its button already held leaves the look as it is.
    if (!event.buttonDown)
        showOver();
}

void StateButton::show(const Ref<DisplayObject>& state)
{
    // A missing look falls back to the up look; if that is missing too, nothing is shown.
    const Ref<DisplayObject>& next = state ? state : _upState;
    // One object serving as two looks stays attached, with no removal announced.
    if (next == _shown)
        return;
    if (_shown) {
        // Announced while the old look is still attached, before the link is cut.
        announceRemoval(*_shown);
        detach(*_shown);
    }
    _shown = next;
    if (_shown)
        attach(*_shown);
}

} // namespace platform
