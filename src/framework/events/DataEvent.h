/*
 * Carries the result of a data operation to its listeners, along with an object it refers to.
 */
#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"

namespace framework::inline events {

/// A finished load, save or deletion.
class DataEvent : public Event {
public:
    static constexpr EventType<DataEvent> DATA_SAVED{"dataSaved"};
    static constexpr EventType<DataEvent> DATA_LOADED{"dataLoaded"};
    static constexpr EventType<DataEvent> DATA_DELETED{"dataDeleted"};

    explicit DataEvent(EventType<DataEvent> type, Value data = {}, Value referenceObject = {})
        : Event(type.name), data(std::move(data)), referenceObject(std::move(referenceObject))
    {
    }

    // Both are const, as one event may go to several listeners, and none of them should replace
    // what the next one reads.
    const Value data;
    const Value referenceObject;
};

} // namespace framework::inline events
