/*
 * Hands the anchor's bounds, measured in the target's parent, to follow(), and does nothing while
 * either object is gone or the target has no parent.
 */
#include "framework/ui/layout/LayoutConstraint.h"

#include "framework/ui/DisplayUtility.h"
#include "platform/display/Container.h"

namespace framework::inline ui {

void LayoutConstraint::update()
{
    if (_anchor && _target && _target->parent())
        follow(measure(*anchor()));
}

Rectangle LayoutConstraint::measure(const DisplayObject& object) const
{
    if (!_target->parent())
        throw Error("The target of a layout constraint has no parent");
    return DisplayUtility::getObjectBounds(object, *_target->parent());
}

} // namespace framework::inline ui
