/*
 * Resizes the target to the anchor's measured size plus two offsets, which fromCurrentOffset()
 * takes from the sizes at the time of its call.
 */
#include "framework/ui/layout/SizeConstraint.h"

#include "framework/ui/DisplayUtility.h"

namespace framework::inline ui {

SizeConstraint::SizeConstraint(DisplayObject& target, DisplayObject& anchor, double widthOffset, double heightOffset)
    : LayoutConstraint(target, anchor), widthOffset(widthOffset), heightOffset(heightOffset)
{
}

Ref<SizeConstraint> SizeConstraint::fromCurrentOffset(DisplayObject& target, DisplayObject& anchor)
{
    auto constraint = make<SizeConstraint>(target, anchor);
    // The target needs a parent by now, or measure() throws.
    const Rectangle targetBounds = constraint->measure(target);
    const Rectangle anchorBounds = constraint->measure(anchor);
    // A target 80 wide and an anchor 100 wide give -20; once the anchor is 150 wide, follow() asks
    // for 130.
    constraint->widthOffset = targetBounds.width - anchorBounds.width;
    constraint->heightOffset = targetBounds.height - anchorBounds.height;
    return constraint;
}

void SizeConstraint::follow(const Rectangle& anchorBounds)
{
    DisplayUtility::setObjectSize(*target(), anchorBounds.width + widthOffset, anchorBounds.height + heightOffset);
}

} // namespace framework::inline ui
