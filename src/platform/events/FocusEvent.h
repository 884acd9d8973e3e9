#pragma once

#include "platform/events/Event.h"

namespace platform {

/// Sent to the object that gains or loses the keyboard focus. It bubbles.
class FocusEvent : public Event {
public:
    static constexpr EventType<FocusEvent> FOCUS_IN{"focusIn"};
    static constexpr EventType<FocusEvent> FOCUS_OUT{"focusOut"};

    explicit FocusEvent(EventType<FocusEvent> type) : Event(type.name, {.bubbles = true}) {}
};

} // namespace platform
