#pragma once

#include "quorvel/game/SliceFailure.h"

#include <span>

namespace quorvel {

/// One slice, and the two pieces that it makes. A slice that is still being drawn has only slicePoints and
/// startSliceIndex.
struct ShapeSliceData {
    /// The caller's own points.
    std::span<const Point> slicePoints;
    std::vector<int> slicePointIDs;

    /// The index of an edge plus the fraction of the way along it; -1 for an end that is not on the outline, and then
    /// there are no pieces.
    double startSlicePosition = -1;
    double endSlicePosition = -1;
    int startSliceIndex = -1;
    int endSliceIndex = -1;

    /// The piece that stays, with a record in which the rules note what they know about it.
    std::vector<Point> newPoints;
    std::vector<int> newPointIDs;
    Value newShapeData;

    /// The piece that falls away.
    std::vector<Point> removedPoints;
    std::vector<int> removedPointIDs;
    Value removedShapeData;

    void exchangePieces()
    {
        std::swap(newPoints, removedPoints);
        std::swap(newPointIDs, removedPointIDs);
        std::swap(newShapeData, removedShapeData);
    }
};

struct SliceResult {
    ShapeSliceData sliceData;
    std::optional<SliceFailure> sliceFailData;

    bool success() const { return !sliceFailData; }
};

} // namespace quorvel
