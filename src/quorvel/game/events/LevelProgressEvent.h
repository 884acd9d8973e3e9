#pragma once

#include "platform/events/Event.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Sent to the level state when the level has loaded and after every cut.
class LevelProgressEvent : public Event {
public:
    static constexpr EventType<LevelProgressEvent> PROGRESS_CHANGED{"levelProgressChanged"};

    LevelProgressEvent(EventType<LevelProgressEvent> type, double progress, double progressChange = 0)
        : Event(type.name), progress(progress), progressChange(progressChange)
    {
    }

    /// What remains, and how that differs from the last time, as shares of the starting area.
    const double progress;
    const double progressChange;
};

} // namespace quorvel
