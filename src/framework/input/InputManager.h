#pragma once

#include "framework/Prelude.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/PointerEvent.h"
#include "platform/events/StaticEventSource.h"

namespace platform {
class DisplayObject;
}

namespace framework::inline input {

/// Knows which keys are held and whether the pointer is pressed.
///
/// It passes on the stage's KeyboardEvent::KEY_DOWN and KEY_UP and PointerEvent::DOWN and UP. The repeats of a held
/// key are dropped, and a loss of focus releases every key.
class InputManager : public StaticEventSource<InputManager> {
public:
    /// Starts watching the stage that the target is on.
    static void initialize(const DisplayObject& target);

    static bool keyIsDown(unsigned keyCode);

    static inline bool mouseIsDown = false;

private:
    static void onKeyDown(const KeyboardEvent& event);
    static void onKeyUpCapture(const KeyboardEvent& event);
    static void onKeyUp(const KeyboardEvent& event);
    static void onMouseDown(const PointerEvent& event);
    static void onMouseUp(const PointerEvent& event);
    static void onPointerEventAtStage(const PointerEvent& event);
    static void onMouseLeave();
    static void onDeactivate();
    static void releaseKey(unsigned keyCode);
};

} // namespace framework::inline input
