/*
 * Refuses slices that start or end on a blocked edge, and draws the blocked edges. It listens to
 * the events that the shape dispatches on the same object: one while a slice is being drawn, one
 * before a slice is carried out and one after. Subclasses supply the answer for an edge and keep
 * their data in step through updateSliceData and slice.
 */
#include "quorvel/game/objectBehaviors/SliceableEdgesBehaviorBase.h"

#include "framework/math/Polygon.h"
#include "platform/drawing/Graphics.h"
#include "quorvel/game/objectBehaviors/ISliceableShapeBehavior.h"

namespace quorvel {

void SliceableEdgesBehaviorBase::configure(const Value& configuration)
{
    _edgeColor = configuration["edgeColor"].bitsOr(0);
    _edgeWidth = configuration["edgeWidth"].integerOr(0);
}

void SliceableEdgesBehaviorBase::activate(const Value& state)
{
    BehaviorBase::activate(state);
    GameObject& object = gameObject();
    // This copies the ids as they stand now, so the shape must have its outline by then; later
    // changes arrive through onShapeSliced.
    if (const auto* shape = object.getBehaviorByType<ISliceableShapeBehavior>())
        edgeIDs = shape->pointIDs;
    object.addEventListener(ShapeSlicingEvent::SHAPE_SLICING, this, &SliceableEdgesBehaviorBase::onShapeSlicing);
    object.addEventListener(ShapeSlicingEvent::SHAPE_CHECK_SLICE, this,
                            &SliceableEdgesBehaviorBase::onShapeCheckingSlice);
    object.addEventListener(ShapeSliceEvent::SHAPE_SLICED, this, &SliceableEdgesBehaviorBase::onShapeSliced);
}

void SliceableEdgesBehaviorBase::deactivate()
{
    edgeIDs.clear();
    GameObject& object = gameObject();
    object.removeEventListener(ShapeSlicingEvent::SHAPE_SLICING, this, &SliceableEdgesBehaviorBase::onShapeSlicing);
    object.removeEventListener(ShapeSlicingEvent::SHAPE_CHECK_SLICE, this,
                               &SliceableEdgesBehaviorBase::onShapeCheckingSlice);
    object.removeEventListener(ShapeSliceEvent::SHAPE_SLICED, this, &SliceableEdgesBehaviorBase::onShapeSliced);
    BehaviorBase::deactivate();
}

void SliceableEdgesBehaviorBase::drawShape(Graphics& graphics, std::span<const Point> points,
                                           const BitmapData& /*fill*/, Point /*fillOffset*/,
                                           const Value& shapeData) const
{
    graphics.lineStyle(_edgeWidth, _edgeColor);
    graphics.moveTo(points.front());
    for (int edge = 0; edge < std::ssize(points); ++edge) {
        // The pen travels round the whole outline and is down only on blocked edges. If edge 1 of
        // a square is blocked, it moves to point 1, draws to point 2, then moves on to 3 and 0.
        if (getEdgeSliceable(edge, shapeData))
            graphics.moveTo(Polygon::edgeEnd(points, edge));
        else
            graphics.lineTo(Polygon::edgeEnd(points, edge));
    }
}

void SliceableEdgesBehaviorBase::onShapeSlicing(ShapeSlicingEvent& event)
{
    ShapeSliceData& data = event.sliceData;
    // The start is tested first, so when both edges are blocked the failure names the start point.
    if (!getEdgeSliceable(data.startSliceIndex))
        event.preventSlice(SliceFailure::Blocked(data.slicePoints.front()));
    else if (!getEdgeSliceable(data.endSliceIndex))
        event.preventSlice(SliceFailure::Blocked(data.slicePoints.back()));
    else
        updateSliceData(data);
}

// The end still follows the finger here, and checkSlice fills in neither an end index nor the
// pieces, so only the start is judged and updateSliceData isn't called.
void SliceableEdgesBehaviorBase::onShapeCheckingSlice(ShapeSlicingEvent& event)
{
    if (!getEdgeSliceable(event.sliceData.startSliceIndex))
        event.preventSlice(SliceFailure::Blocked(event.sliceData.slicePoints.front()));
}

void SliceableEdgesBehaviorBase::onShapeSliced(const ShapeSliceEvent& event)
{
    // Subclass data and edgeIDs change together, so that both describe the new outline when the
    // next slice is judged.
    slice(event.sliceData);
    edgeIDs = event.sliceData.newPointIDs;
}

} // namespace quorvel
