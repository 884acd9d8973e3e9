#pragma once

#include "platform/events/Event.h"
#include "platform/geometry/Point.h"

namespace platform {

/// What the mouse or the first finger does.
class PointerEvent : public Event {
public:
    /// These go to the topmost object under the pointer that takes pointer input, and bubble.
    static constexpr EventType<PointerEvent> DOWN{"pointerDown"};
    static constexpr EventType<PointerEvent> MOVE{"pointerMove"};
    static constexpr EventType<PointerEvent> UP{"pointerUp"};
    static constexpr EventType<PointerEvent> CLICK{"click"};

    /// These go to each object that the pointer enters or leaves, counting its descendants as part of it.
    static constexpr EventType<PointerEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<PointerEvent> ROLL_OUT{"rollOut"};

    explicit PointerEvent(EventType<PointerEvent> type, Point stagePosition = {}, bool buttonDown = false)
        : Event(type.name, {.bubbles = true}), stagePosition(stagePosition), buttonDown(buttonDown)
    {
    }

    const Point stagePosition;
    const bool buttonDown;
};

} // namespace platform
