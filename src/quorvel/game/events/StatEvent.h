/*
 * Pairs a statistic's name with its new value. The name is held as a view, so its characters must
 * outlive the event.
 */
#pragma once

#include "platform/events/Event.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Sent to the level state.
class StatEvent : public Event {
public:
    static constexpr EventType<StatEvent> STAT_CHANGED{"statChanged"};

    StatEvent(EventType<StatEvent> type, std::string_view statName, Value statValue)
        : Event(type.name), statName(statName), statValue(std::move(statValue))
    {
    }

    const std::string_view statName;
    const Value statValue;
};

} // namespace quorvel
