#pragma once

#include "quorvel/game/ShapeSliceData.h"
#include "quorvel/game/objectBehaviors/IShapeBehavior.h"

namespace quorvel {

class ISliceableShapeBehavior : public virtual IShapeBehavior {
public:
    /// One for each point of the outline. A point keeps its id, and no id serves twice in a level.
    std::vector<int> pointIDs;

    /// Cuts from the first point to the last, which lie on the outline. A refusal changes nothing.
    virtual SliceResult slice(std::span<const Point> points) = 0;

    /// Asks the rules about a slice that is still being drawn.
    virtual SliceResult checkSlice(std::span<const Point> points) = 0;

    virtual bool pointIsInside(Point point) const = 0;

    /// Fills the list with where a movement meets the outline, in no order. A reflex corner that it only touches is
    /// listed twice, a convex one never.
    virtual void getSliceIntersections(Point from, Point to, std::vector<Point>& crossings) = 0;
};

} // namespace quorvel
