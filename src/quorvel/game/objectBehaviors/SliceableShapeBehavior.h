#pragma once

#include "framework/gameEngine/objects/BehaviorBase.h"
#include "quorvel/game/events/ShapeEvents.h"
#include "quorvel/game/objectBehaviors/IScaleBehavior.h"
#include "quorvel/game/objectBehaviors/ISliceableShapeBehavior.h"

namespace quorvel {

class InvertedPolygonShape;

/// Cuts the outline that the InvertedPolygonShape of its object's body holds, and sends the events of ShapeEvents.h.
class SliceableShapeBehavior : public BehaviorBase,
                               public virtual ISliceableShapeBehavior,
                               public virtual IScaleBehavior {
public:
    using BehaviorBase::BehaviorBase;

    /// The state's "points" run clockwise on the screen.
    void activate(const Value& state = {}) override;
    void deactivate() override;

    const std::vector<Point>& points() const override;
    void setPoints(std::vector<Point> points) override;
    void scale(double factor) override;

    SliceResult slice(std::span<const Point> points) override;
    SliceResult checkSlice(std::span<const Point> points) override;
    bool pointIsInside(Point point) const override;
    void getSliceIntersections(Point from, Point to, std::vector<Point>& crossings) override;

    /// Splits the outline without changing it. The larger piece is the one to stay.
    ShapeSliceData getSliceData(std::span<const Point> slicePoints) const;

private:
    std::optional<SliceFailure> judge(ShapeSliceData& data);
    std::optional<SliceFailure> askRules(EventType<ShapeSlicingEvent> type, ShapeSliceData& data);

    InvertedPolygonShape* _polygonShape = nullptr;
    /// The id that the next new point gets.
    int _maxID = 0;
    std::vector<int> _boundsSegments;
};

} // namespace quorvel
