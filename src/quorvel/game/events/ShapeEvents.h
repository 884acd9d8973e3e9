#pragma once

#include "platform/events/Event.h"
#include "quorvel/game/ShapeSliceData.h"

namespace quorvel {

/// Sent to the shape object when it has a new outline.
class ShapeEvent : public Event {
public:
    static constexpr EventType<ShapeEvent> POINTS_CHANGED{"pointsChanged"};

    ShapeEvent(EventType<ShapeEvent> type, std::span<const Point> points) : Event(type.name), points(points) {}

    const std::span<const Point> points;
};

/// Sent to the shape object for a slice that has passed every test, while it still has its old outline.
class ShapeSliceEvent : public Event {
public:
    static constexpr EventType<ShapeSliceEvent> SHAPE_SLICED{"shapeSliced"};

    ShapeSliceEvent(EventType<ShapeSliceEvent> type, ShapeSliceData& sliceData)
        : ShapeSliceEvent(type.name, sliceData, {})
    {
    }

    ShapeSliceData& sliceData;

protected:
    ShapeSliceEvent(std::string_view type, ShapeSliceData& sliceData, EventTraits traits)
        : Event(type, traits), sliceData(sliceData)
    {
    }
};

/// Sent to the shape object for its rules to judge a slice. They may refuse it, or change its pieces.
class ShapeSlicingEvent : public ShapeSliceEvent {
public:
    static constexpr EventType<ShapeSlicingEvent> SHAPE_SLICING{"shapeSlicing"};
    /// For a slice that is still being drawn.
    static constexpr EventType<ShapeSlicingEvent> SHAPE_CHECK_SLICE{"shapeCheckSlice"};

    ShapeSlicingEvent(EventType<ShapeSlicingEvent> type, ShapeSliceData& sliceData)
        : ShapeSliceEvent(type.name, sliceData, {.cancelable = true})
    {
    }

    /// The last refusal is the one that is reported.
    void preventSlice(SliceFailure failure)
    {
        preventDefault();
        sliceFailData = failure;
    }

    std::optional<SliceFailure> sliceFailData;
};

} // namespace quorvel
