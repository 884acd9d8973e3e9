#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Rectangle.h"

namespace platform {
class BitmapFilter;
class Clip;
class Container;
class DisplayObject;
} // namespace platform

namespace framework::inline ui {

class DisplayUtility {
public:
    static void clearChildren(Container& container);

    /// An object is not its own descendant.
    static bool isDescendant(const DisplayObject& ancestor, const DisplayObject& object);

    /// The bounds as layouts see them: the stage is its visible area, an IResizeable has its own size (unscaled), and
    /// a container without children has no size.
    static Rectangle getObjectBounds(const DisplayObject& object, const DisplayObject& space);

    /// Moves the object so that the spot at the given fractions of its bounds lies on a point of its parent, or on
    /// such a spot of the target. The object must have a parent.
    static void alignToPoint(DisplayObject& object, double fractionX, double fractionY, Point position);
    static void align(DisplayObject& object, double fractionX, double fractionY, const DisplayObject& target,
                      double targetFractionX, double targetFractionY);
    static void centerOnPoint(DisplayObject& object, Point position);
    static void center(DisplayObject& object, const DisplayObject& target);

    /// The largest uniform scale at which the inner rectangle fits into the outer.
    static double getInnerFillScale(const Rectangle& inner, const Rectangle& outer);

    /// Resizes an IResizeable and scales anything else. A negative value leaves that side as it is.
    static void setObjectSize(DisplayObject& object, double width, double height);

    /// Filters are matched by class, so that an object has at most one of each kind. The index is -1 for none.
    static void addFilter(DisplayObject& object, Ref<BitmapFilter> filter);
    static void removeFilter(DisplayObject& object, const BitmapFilter& filter);
    static int getFilterIndex(const DisplayObject& object, const BitmapFilter& filter);

    /// Stops the clip on its last frame, unless it leaves the stage before.
    static void stopOnComplete(Clip& clip);
};

} // namespace framework::inline ui
