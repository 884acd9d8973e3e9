#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"

namespace framework::inline gameEngine {

/// Asks for its sender to be drawn anew.
class GraphicsEvent : public Event {
public:
    static constexpr EventType<GraphicsEvent> INVALIDATED{"graphicsInvalidated"};

    explicit GraphicsEvent(EventType<GraphicsEvent> type) : Event(type.name) {}
};

} // namespace framework::inline gameEngine
