#pragma once

#include "framework/ui/transitions/TransitionDirection.h"
#include "platform/events/Event.h"

namespace framework::inline ui {

/// For a sender that wants to tell the direction. The toolkit's own classes send a plain Event::COMPLETE.
class TransitionEvent : public Event {
public:
    static constexpr EventType<TransitionEvent> STARTED{"transitionStarted"};
    static constexpr EventType<TransitionEvent> COMPLETE{"transtionComplete"};

    TransitionEvent(EventType<TransitionEvent> type, TransitionDirection direction)
        : Event(type.name), direction(direction)
    {
    }

    const TransitionDirection direction;
};

} // namespace framework::inline ui
