/*
 * Measures, aligns, resizes and filters display objects. Alignment has one path: center() calls
 * align(), which turns the target into a point in the space of the object's parent, and
 * alignToPoint() moves the object there. Objects that implement IResizeable are asked for their
 * size and told a new one, while others go by their bounds, width and height. Filters are matched
 * by class. stopOnComplete() may outlast its call, through listeners on the clip.
 */
#include "framework/ui/DisplayUtility.h"

#include "framework/ui/controls/IResizeable.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/drawing/BitmapFilter.h"

#include <algorithm>

namespace framework::inline ui {

namespace {

// Fraction 0 is the left or top edge and 1 the right or bottom one. In bounds with x 10 and width
// 200, 0.5 gives x 110.
Point spotIn(const Rectangle& bounds, double fractionX, double fractionY)
{
    return {bounds.x + bounds.width * fractionX, bounds.y + bounds.height * fractionY};
}

// A position is relative to the parent, so without one there is no space to align in.
const DisplayObject& parentOf(const DisplayObject& object)
{
    if (!object.parent())
        throw Error("An object without a parent cannot be aligned");
    return *object.parent();
}

// Declared ahead because the two listeners refer to each other.
void watchForLastFrame(const Event& event);

// Removes both listeners, whichever of them has fired.
void stopWatching(const Event& event)
{
    event.currentTarget()->removeEventListener(Event::ENTER_FRAME, &watchForLastFrame);
    event.currentTarget()->removeEventListener(Event::REMOVED_FROM_STAGE, &stopWatching);
}

void watchForLastFrame(const Event& event)
{
    auto& clip = dynamic_cast<Clip&>(*event.currentTarget());
    if (clip.currentFrame() == clip.totalFrames()) {
        stopWatching(event);
        clip.stop();
    }
}

} // namespace

void DisplayUtility::clearChildren(Container& container)
{
    // Takes child 0 each time, because a removal moves the others down.
    while (DisplayObject* first = container.getChildAt(0))
        container.removeChild(*first);
}

bool DisplayUtility::isDescendant(const DisplayObject& ancestor, const DisplayObject& object)
{
    // The comparison keeps an object from counting as its own descendant.
    return &ancestor != &object && ancestor.contains(&object);
}

Rectangle DisplayUtility::getObjectBounds(const DisplayObject& object, const DisplayObject& space)
{
    // The stage counts with its full size, not with what is drawn on it. In a space scaled by 2, a
    // stage of 800 by 600 measures 400 by 300.
    if (const Stage* stage = space.stage(); stage == &object) {
        const Point farCorner{static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())};
        return Rectangle::at(space.globalToLocal({})).united(space.globalToLocal(farCorner));
    }

    const Point origin = space.globalToLocal(object.localToGlobal({}));
    // The size that the object reports counts here, measured from its origin, whatever its
    // children cover.
    if (const auto* resizeable = dynamic_cast<const IResizeable*>(&object)) {
        const Point size = resizeable->getSize();
        return {origin.x, origin.y, size.x, size.y};
    }

    const auto* container = dynamic_cast<const Container*>(&object);
    // A container without children has no extent to ask for, so it counts as a point at its
    // origin.
    return container && container->childCount() == 0 ? Rectangle::at(origin) : object.getBounds(space);
}

void DisplayUtility::alignToPoint(DisplayObject& object, double fractionX, double fractionY, Point position)
{
    // Moves by a difference, since the object's origin need not be a corner of its bounds. If the
    // chosen spot is at (60, 40) and belongs at (100, 100), the object moves by (40, 60).
    const Point spot = spotIn(getObjectBounds(object, parentOf(object)), fractionX, fractionY);
    object.setPosition(object.position() + (position - spot));
}

void DisplayUtility::align(DisplayObject& object, double fractionX, double fractionY, const DisplayObject& target,
                           double targetFractionX, double targetFractionY)
{
    // Measured in the space of the object's parent, so the target may sit elsewhere in the display
    // tree.
    const Rectangle targetBounds = getObjectBounds(target, parentOf(object));
    alignToPoint(object, fractionX, fractionY, spotIn(targetBounds, targetFractionX, targetFractionY));
}

void DisplayUtility::centerOnPoint(DisplayObject& object, Point position)
{
    alignToPoint(object, 0.5, 0.5, position);
}

void DisplayUtility::center(DisplayObject& object, const DisplayObject& target)
{
    align(object, 0.5, 0.5, target, 0.5, 0.5);
}

double DisplayUtility::getInnerFillScale(const Rectangle& inner, const Rectangle& outer)
{
    // The smaller ratio makes the inner rectangle fit both ways: 200 by 100 in 400 by 300 gives
    // min(2, 3) = 2. Neither inner side may be zero.
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

void DisplayUtility::setObjectSize(DisplayObject& object, double width, double height)
{
    if (auto* resizeable = dynamic_cast<IResizeable*>(&object)) {
        resizeable->setSize(width, height);
        return;
    }
    // A negative side is left as it is; a resizeable object receives negative values unfiltered
    // and decides for itself.
    if (width >= 0)
        object.setWidth(width);
    if (height >= 0)
        object.setHeight(height);
}

void DisplayUtility::addFilter(DisplayObject& object, Ref<BitmapFilter> filter)
{
    DisplayObject::Filters filters = object.filters();
    // A filter of the same class is replaced in its place, which keeps the order of the list.
    if (const int index = getFilterIndex(object, *filter); index >= 0)
        filters[index] = std::move(filter);
    else
        filters.push_back(std::move(filter));
    object.setFilters(filters);
}

void DisplayUtility::removeFilter(DisplayObject& object, const BitmapFilter& filter)
{
    if (const int index = getFilterIndex(object, filter); index >= 0) {
        DisplayObject::Filters filters = object.filters();
        filters.erase(filters.begin() + index);
        object.setFilters(filters);
    }
}

int DisplayUtility::getFilterIndex(const DisplayObject& object, const BitmapFilter& filter)
{
    const DisplayObject::Filters& filters = object.filters();
    for (int index = 0; index < std::ssize(filters); ++index) {
        const BitmapFilter& held = *filters[index];
        // Compares the exact class: a derived filter is no match, and differing parameters do not
        // matter.
        if (typeid(held) == typeid(filter))
            return index;
    }
    return -1;
}

void DisplayUtility::stopOnComplete(Clip& clip)
{
    // A clip already on its last frame, such as one with a single frame, needs no listeners.
    if (clip.currentFrame() == clip.totalFrames()) {
        clip.stop();
        return;
    }
    clip.addEventListener(Event::ENTER_FRAME, &watchForLastFrame);
    // A clip that leaves the stage early is no longer watched, but it is not stopped either.
    clip.addEventListener(Event::REMOVED_FROM_STAGE, &stopWatching);
}

} // namespace framework::inline ui
