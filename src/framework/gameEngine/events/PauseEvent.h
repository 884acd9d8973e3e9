#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"

namespace framework::inline gameEngine {

/// Sent by the level model.
class PauseEvent : public Event {
public:
    static constexpr EventType<PauseEvent> PAUSED{"paused"};
    static constexpr EventType<PauseEvent> RESUMED{"resumed"};

    explicit PauseEvent(EventType<PauseEvent> type) : Event(type.name) {}
};

} // namespace framework::inline gameEngine
