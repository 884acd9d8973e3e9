/*
 * Stores a sliceable flag for each edge, in the order of the base class's edgeIDs, and carries the
 * flags over when the outline changes. A slice that the edge rule accepts goes through
 * updateSliceData, which writes the flags of both pieces into the slice data. If the slice is then
 * carried out, slice takes over the flags of the piece that stays.
 */
#include "quorvel/game/objectBehaviors/SliceableEdgesBehavior.h"

#include "framework/gameEngine/events/GraphicsEvent.h"
#include "platform/object/ValueConversion.h"
#include "quorvel/game/SliceHelper.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr std::string_view EDGES_SLICEABLE = "edgesSliceable";

using Flags = ValueConversion<std::vector<bool>>;

} // namespace

void SliceableEdgesBehavior::activate(const Value& state)
{
    // Has to come first, as it fills edgeIDs, whose size sets the number of flags.
    SliceableEdgesBehaviorBase::activate(state);
    _newEdgesSliceable = state["newEdgesSliceable"].booleanOr(true);
    _edgesSliceable.assign(edgeIDs.size(), true);
    // On a square, a list holding 1 and 7 gives true, false, true, true; the 7 is skipped.
    for (const Value& index : state["unsliceableEdges"].items()) {
        if (const int edge = index.asInteger(); edge >= 0 && edge < std::ssize(_edgesSliceable))
            _edgesSliceable[edge] = false;
    }
    gameObject().dispatchEvent(GraphicsEvent(GraphicsEvent::INVALIDATED));
}

void SliceableEdgesBehavior::deactivate()
{
    _edgesSliceable.clear();
    SliceableEdgesBehaviorBase::deactivate();
}

bool SliceableEdgesBehavior::getEdgeSliceable(int edge, const Value& shapeData) const
{
    // checkSlice can ask about a start that is off the outline; this rule lets it pass.
    if (edge < 0)
        return true;
    if (!shapeData.isNull())
        return shapeData[EDGES_SLICEABLE].items()[edge].booleanOr(true);
    return edge >= std::ssize(_edgesSliceable) || _edgesSliceable[edge];
}

void SliceableEdgesBehavior::updateSliceData(ShapeSliceData& data) const
{
    // An edge that begins at a slice point is the cut, or what is left of an edge that could be sliced.
    const std::vector<bool> sliceFlags(data.slicePointIDs.size(), true);
    const auto flagsOf = [&](const std::vector<int>& pieceIDs) {
        return Flags::toValue(
            SliceHelper::getItemsByID(_edgesSliceable, edgeIDs, sliceFlags, data.slicePointIDs, pieceIDs));
    };
    data.newShapeData.asRecord().set(EDGES_SLICEABLE, flagsOf(data.newPointIDs));
    data.removedShapeData.asRecord().set(EDGES_SLICEABLE, flagsOf(data.removedPointIDs));
}

void SliceableEdgesBehavior::slice(const ShapeSliceData& data)
{
    _edgesSliceable = Flags::fromValue(data.newShapeData[EDGES_SLICEABLE]);
    if (_newEdgesSliceable)
        return;
    const int start = CollectionUtility::indexOf(data.newPointIDs, data.slicePointIDs.front());
    const int end = CollectionUtility::indexOf(data.newPointIDs, data.slicePointIDs.back());
    // An edge has the index of its first point, so cut points at 3 and 4 mark edge 3 alone.
    for (int edge = std::min(start, end); edge < std::max(start, end); ++edge)
        _edgesSliceable[edge] = false;
}

} // namespace quorvel
