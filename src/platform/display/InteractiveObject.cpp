/*
 * Offers the object itself, not one of its children, as the pointer's target if it is visible,
 * enabled and hit, and adds two named properties to those of DisplayObject.
 */
#include "platform/display/InteractiveObject.h"

#include "platform/object/PropertyTable.h"

namespace platform {

InteractiveObject* InteractiveObject::pointerTargetAt(Point point)
{
    return visible() && _pointerEnabled && isHitAt(point) ? this : nullptr;
}

const PropertyTable& InteractiveObject::propertyTable() const
{
    using Self = InteractiveObject;
    static const PropertyTable table{DisplayObject::propertyTable(),
                                     {property<&Self::pointerEnabled, &Self::setPointerEnabled>("pointerEnabled"),
                                      property<&Self::tabIndex, &Self::setTabIndex>("tabIndex")}};
    return table;
}

} // namespace platform
