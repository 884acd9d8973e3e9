#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"

namespace framework::inline gameEngine {

/// Sent by a level state after each step.
class TimeEvent : public Event {
public:
    static constexpr EventType<TimeEvent> UPDATE{"update"};

    explicit TimeEvent(EventType<TimeEvent> type) : Event(type.name) {}
};

} // namespace framework::inline gameEngine
