/*
 * Moves the target along one axis so that its chosen point stays at the offset from the anchor's
 * point, both measured in the target's parent.
 */
#include "framework/ui/layout/PositionConstraint.h"

namespace framework::inline ui {

template <LayoutDirection direction>
PositionConstraint<direction>::PositionConstraint(DisplayObject& target, DisplayObject& anchor, double targetPosition,
                                                  double anchorPosition, double offset)
    : LayoutConstraint(target, anchor), targetPosition(targetPosition), anchorPosition(anchorPosition), offset(offset)
{
}

template <LayoutDirection direction>
auto PositionConstraint<direction>::fromCurrentOffset(DisplayObject& target, DisplayObject& anchor,
                                                      double targetPosition, double anchorPosition)
    -> Ref<PositionConstraint>
{
    auto constraint = make<PositionConstraint>(target, anchor, targetPosition, anchorPosition);
    // With a target from 30 to 50 at fraction 0.5 and an anchor from 0 to 100 at fraction 1, this
    // is 40 - 100 = -60.
    constraint->offset = AXIS.atFraction(constraint->measure(target), targetPosition) -
                         AXIS.atFraction(constraint->measure(anchor), anchorPosition);
    return constraint;
}

template <LayoutDirection direction>
void PositionConstraint<direction>::follow(const Rectangle& anchorBounds)
{
    DisplayObject& object = *target();
    const double place = AXIS.atFraction(anchorBounds, anchorPosition) + offset;
    // For a place of 40, fraction 0.5 and length 20 the near edge goes to 30; the other coordinate
    // is written back unchanged.
    object.setPosition(
        AXIS.point(place - targetPosition * AXIS.length(measure(object)), AXIS.across(object.position())));
}

template class PositionConstraint<LayoutDirection::HORIZONTAL>;
template class PositionConstraint<LayoutDirection::VERTICAL>;

} // namespace framework::inline ui
