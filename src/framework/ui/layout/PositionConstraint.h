#pragma once

#include "framework/ui/layout/Axis.h"
#include "framework/ui/layout/LayoutConstraint.h"

namespace framework::inline ui {

/// Keeps a point of the target at an offset from a point of the anchor, along one axis.
/// It takes the target's own x or y to be its left or top edge.
template <LayoutDirection direction>
class PositionConstraint final : public LayoutConstraint {
public:
    PositionConstraint(DisplayObject& target, DisplayObject& anchor, double targetPosition = 0,
                       double anchorPosition = 0, double offset = 0);

    /// Keeps the present distance between the two points.
    static Ref<PositionConstraint> fromCurrentOffset(DisplayObject& target, DisplayObject& anchor,
                                                     double targetPosition = 0, double anchorPosition = 0);

    /// The two points, each as a fraction of its object's extent: 0 is the left or top edge, 1 the opposite one.
    double targetPosition;
    double anchorPosition;
    double offset;

private:
    static constexpr Axis AXIS{direction};

    void follow(const Rectangle& anchorBounds) override;
};

using XPositionConstraint = PositionConstraint<LayoutDirection::HORIZONTAL>;
using YPositionConstraint = PositionConstraint<LayoutDirection::VERTICAL>;

} // namespace framework::inline ui
