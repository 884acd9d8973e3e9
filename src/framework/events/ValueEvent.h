/*
 * Tells listeners which property was set, and its values before and after.
 */
#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"

namespace framework::inline events {

/// A property has been set.
class ValueEvent : public Event {
public:
    static constexpr EventType<ValueEvent> VALUE_CHANGED{"valueChanged"};

    ValueEvent(EventType<ValueEvent> type, std::string_view propertyName, Value newValue, Value oldValue = {})
        : Event(type.name), propertyName(propertyName), newValue(std::move(newValue)), oldValue(std::move(oldValue))
    {
    }

    // An own copy of the name, so the event does not depend on the storage behind the
    // constructor's string_view.
    const std::string propertyName;
    const Value newValue;
    const Value oldValue;
};

} // namespace framework::inline events
