#pragma once

#include "platform/events/Event.h"
#include "quorvel/game/SliceFailure.h"

#include <span>

namespace quorvel {

/// Sent to the slice line object as the player draws.
class SliceEvent : public Event {
public:
    static constexpr EventType<SliceEvent> SLICE_MOVED{"sliceMoved"};
    static constexpr EventType<SliceEvent> SLICE_COMPLETED{"sliceCompleted"};
    /// The finger was lifted inside the shape.
    static constexpr EventType<SliceEvent> SLICE_CANCELED{"sliceCanceled"};

    explicit SliceEvent(EventType<SliceEvent> type, std::span<const Point> slicePoints = {})
        : SliceEvent(type.name, slicePoints)
    {
    }

    /// In the shape's coordinates, from where the slice entered it. They last only as long as the event.
    const std::span<const Point> slicePoints;

protected:
    SliceEvent(std::string_view type, std::span<const Point> slicePoints) : Event(type), slicePoints(slicePoints) {}
};

class SliceFailedEvent : public SliceEvent {
public:
    static constexpr EventType<SliceFailedEvent> SLICE_FAILED{"sliceFailed"};

    SliceFailedEvent(EventType<SliceFailedEvent> type, std::span<const Point> slicePoints, SliceFailure sliceFailure)
        : SliceEvent(type.name, slicePoints), sliceFailure(sliceFailure)
    {
    }

    const SliceFailure sliceFailure;
};

} // namespace quorvel
