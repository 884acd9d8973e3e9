#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"
#include "platform/geometry/Point.h"

namespace framework::inline input {

/// A numbered action. What the number means depends on the sender.
class InputEvent : public Event {
public:
    static constexpr EventType<InputEvent> ACTION{"action"};
    /// An action that was held has ended.
    static constexpr EventType<InputEvent> ACTION_ENDED{"actionEnded"};

    InputEvent(EventType<InputEvent> type, int action, std::optional<Point> position = std::nullopt)
        : Event(type.name), action(action), position(position)
    {
    }

    const int action;
    /// Only pointer actions have one, in coordinates of the sender's choice.
    const std::optional<Point> position;
};

} // namespace framework::inline input
