/*
 * Shows a ButtonFace in three states, with a separate ring for the keyboard focus.
 */
#include "quorvel/ui/ActionButton.h"

namespace quorvel {

namespace {

constexpr double RING_GAP = 5;

// The ring is placed here because the _focusRing member looks it up by name during construction.
void layOut(Clip& clip)
{
    clip.place("upState", make<Shape>());
    clip.place("focusRing", make<Shape>());
}

} // namespace

ActionButton::ActionButton(const ButtonFace& face) : Button(layOut)
{
    upState = face.draw(ButtonState::UP);
    overState = face.draw(ButtonState::OVER);
    downState = face.draw(ButtonState::DOWN);
    _focusRing.graphics().lineStyle(3, Theme::INK);
    // The radius grows by the same gap as the bounds, which keeps the ring parallel to the panel's
    // corners.
    _focusRing.graphics().drawRoundRect(upState->getBounds().grown(RING_GAP), Theme::CORNER_RADIUS + RING_GAP);
    ActionButton::updateState();
    resize();
}

void ActionButton::updateState()
{
    _focusRing.setVisible(hasFocus);
    if (enabled() && looksPressed())
        setCurrentState(downState);
    else
        Button::updateState();
}

} // namespace quorvel
