/*
 * Turns a press or drag on the bar into a width, which value() reads back as the bar's scale. A
 * press hangs three listeners on the stage, so the drag goes on after the pointer has left the
 * control. Release, or the pointer leaving the stage, takes them off and sends CHANGE. Whether the
 * pointer is over the slider and whether a drag is running together decide the frame.
 */
#include "quorvel/ui/VolumeSlider.h"

#include "platform/Application.h"
#include "platform/display/Stage.h"
#include "quorvel/ui/Theme.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr Point BAR_SIZE{240, 16};
// Centres the bar in the touch height: (64 - 16) / 2 = 24.
constexpr Point BAR_POSITION{0, (Theme::TOUCH_SIZE - BAR_SIZE.y) / 2};

Ref<Sprite> drawBar(std::uint32_t color, double alpha = 1)
{
    auto bar = Theme::panel(BAR_SIZE, color, 4);
    bar->setPosition(BAR_POSITION);
    bar->setAlpha(alpha);
    return bar;
}

void layOut(Clip& clip)
{
    clip.place("hitAreaBoundingBox", Theme::panel({BAR_SIZE.x, Theme::TOUCH_SIZE}, Theme::RAISED, 0));
    clip.place("track", drawBar(Theme::SUNKEN), BAR_POSITION);
    clip.place("bar", drawBar(Theme::ACCENT), BAR_POSITION);
    clip.addFrame("up");
    clip.addFrame("over", {drawBar(Theme::INK, 0.15)});
    clip.addFrame("disabled", {drawBar(Theme::GROUND, 0.7)});
}

} // namespace

VolumeSlider::VolumeSlider() : Clip(layOut)
{
    hitAreaBoundingBox.setVisible(false);
    setHitArea(&hitAreaBoundingBox);
    setPointerChildren(false);
    setHandPointer(true);
    addEventListener(PointerEvent::DOWN, this, &VolumeSlider::onPress);
    addEventListener(PointerEvent::ROLL_OVER, this, &VolumeSlider::onRollOver);
    addEventListener(PointerEvent::ROLL_OUT, this, &VolumeSlider::onRollOut);
    gotoAndStop("up");
}

void VolumeSlider::setControlEnabled(bool enabled)
{
    _controlEnabled = enabled;
    setPointerEnabled(enabled);
    gotoAndStop(enabled ? "up" : "disabled");
    if (!enabled) {
        _isOver = false;
        // Disabling in mid-drag stops it without a CHANGE, which onRelease() alone sends.
        endDrag();
    }
}

void VolumeSlider::onRollOver()
{
    _isOver = true;
    gotoAndStop("over");
}

void VolumeSlider::onRollOut()
{
    _isOver = false;
    // During a drag the "over" frame stays, and onRelease() sets it back. A disabled slider keeps
    // its "disabled" frame.
    if (!_isPressed && _controlEnabled)
        gotoAndStop("up");
}

void VolumeSlider::onPress()
{
    Stage& stage = Application::current().stage();
    stage.addEventListener(PointerEvent::MOVE, this, &VolumeSlider::followPointer);
    stage.addEventListener(PointerEvent::UP, this, &VolumeSlider::onRelease);
    stage.addEventListener(Event::POINTER_LEAVE, this, &VolumeSlider::onRelease);
    _isPressed = true;
    // A press without any movement already sets the value.
    followPointer();
}

void VolumeSlider::followPointer()
{
    // The clamp keeps the value within 0 and 1. With a full width of 240, x = 60 gives 0.25 and x
    // = 300 gives 1.
    bar.setWidth(std::clamp(pointerPosition().x, 0.0, _fullWidth));
    Application::current().redrawAfterEvent();
}

void VolumeSlider::onRelease()
{
    endDrag();
    if (!_isOver)
        gotoAndStop("up");
    dispatchEvent(Event(Event::CHANGE));
}

void VolumeSlider::endDrag()
{
    Stage& stage = Application::current().stage();
    stage.removeEventListener(PointerEvent::MOVE, this, &VolumeSlider::followPointer);
    stage.removeEventListener(PointerEvent::UP, this, &VolumeSlider::onRelease);
    stage.removeEventListener(Event::POINTER_LEAVE, this, &VolumeSlider::onRelease);
    _isPressed = false;
}

} // namespace quorvel
