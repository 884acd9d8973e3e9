#pragma once

#include "platform/events/Event.h"

namespace platform {

/// The keys that the runtime itself acts on. Key codes are the common virtual-key numbers of desktop keyboards.
struct KeyCode {
    static constexpr unsigned BACKSPACE = 8;
    static constexpr unsigned TAB = 9;
    static constexpr unsigned ENTER = 13;
    static constexpr unsigned SHIFT = 16;
};

/// Sent to the object with the keyboard focus, or else to the stage. It bubbles. A held key repeats KEY_DOWN;
/// cancelling that keeps the key from moving the focus or editing a text.
class KeyboardEvent : public Event {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    KeyboardEvent(EventType<KeyboardEvent> type, unsigned keyCode)
        : Event(type.name, {.bubbles = true, .cancelable = true}), keyCode(keyCode)
    {
    }

    const unsigned keyCode;
};

} // namespace platform
