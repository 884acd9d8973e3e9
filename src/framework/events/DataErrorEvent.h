#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"

namespace framework::inline events {

/// A failed load or save.
class DataErrorEvent : public Event {
public:
    static constexpr EventType<DataErrorEvent> DATA_SAVE_ERROR{"dataSaveError"};
    static constexpr EventType<DataErrorEvent> DATA_LOAD_ERROR{"dataLoadError"};

    explicit DataErrorEvent(EventType<DataErrorEvent> type, std::string error = {}, Value referenceObject = {},
                            Value errorID = {})
        : Event(type.name), error(std::move(error)), referenceObject(std::move(referenceObject)),
          errorID(std::move(errorID))
    {
    }

    const std::string error;
    /// The object that was to be filled.
    const Value referenceObject;
    const Value errorID;
};

} // namespace framework::inline events
