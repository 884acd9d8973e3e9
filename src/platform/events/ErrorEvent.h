/*
 * Carries an error's text to listeners; with the default traits it neither bubbles nor can be
 * cancelled.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>
#include <utility>

namespace platform {

class ErrorEvent : public Event {
public:
    static constexpr EventType<ErrorEvent> ERROR{"error"};

    ErrorEvent(EventType<ErrorEvent> type, std::string text) : Event(type.name), text(std::move(text)) {}

    const std::string text;
};

} // namespace platform
