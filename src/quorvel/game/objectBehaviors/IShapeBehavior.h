#pragma once

#include "framework/util/IBehavior.h"
#include "platform/geometry/Point.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Holds a closed outline, in its object's coordinates.
class IShapeBehavior : public virtual IBehavior {
public:
    virtual const std::vector<Point>& points() const = 0;
    virtual void setPoints(std::vector<Point> points) = 0;
};

} // namespace quorvel
