/*
 * Arranges its visible children one after another along an axis, and wraps them at the set size
 * when multiline is on. Listeners on the children start a new layout from the affected child
 * onward. In updateLayout, slotAt finds where to begin, placeChild positions an item and returns
 * the next slot, and updateSize then measures the result.
 */
#include "framework/ui/controls/ListView.h"

#include "framework/ui/DisplayUtility.h"
#include "framework/ui/layout/Axis.h"
#include "platform/object/PropertyTable.h"

#include <algorithm>

namespace framework::inline ui {

ListView::ListView(Layout layout) : Clip(layout)
{
    if (childCount() > 0) {
        // The size is read while the layout's children and scale still determine it. The scale is
        // then reset because the size already contains it.
        _size = {width(), height()};
        DisplayUtility::clearChildren(*this);
        setUniformScale(1);
    }
    addEventListener(Event::ADDED, this, &ListView::onChildAdded);
    addEventListener(Event::REMOVED, this, &ListView::onChildRemoved);
}

void ListView::setLayoutDirection(LayoutDirection direction)
{
    _direction = direction;
    updateLayout();
}

void ListView::setItemSpacing(double spacing)
{
    _spacing = spacing;
    updateLayout();
}

void ListView::setMultiline(bool multiline)
{
    _multiline = multiline;
    updateLayout();
}

void ListView::setSize(double width, double height)
{
    // Without multiline, updateLayout replaces the side along the direction with the extent of the
    // items.
    _size = {width >= 0 ? width : _size.x, height >= 0 ? height : _size.y};
    updateLayout();
}

void ListView::updateLayout(int first, int last, const DisplayObject* excluded)
{
    const int begin = std::clamp(first, 0, childCount());
    // The last index is inclusive: with 5 children, 2 to 3 places two items, while -1 runs to the
    // end.
    const int end = last < 0 || last >= childCount() ? childCount() : last + 1;
    Slot slot = slotAt(begin, excluded);
    for (int index = begin; index < end; ++index) {
        DisplayObject& item = *getChildAt(index);
        if (item.visible() && &item != excluded)
            slot = placeChild(item, slot);
    }
    updateSize(excluded);
    // A list that is itself an item of another list makes the outer one lay out again through this
    // event.
    if (hasEventListener(Event::RESIZE))
        dispatchEvent(Event(Event::RESIZE));
}

void ListView::updateSize(const DisplayObject* excluded)
{
    // A multiline list keeps its given size, since that is the limit at which it wraps.
    if (_multiline)
        return;
    std::optional<Rectangle> covered;
    for (const Ref<DisplayObject>& item : children()) {
        if (item.get() != excluded)
            covered = unite(covered, boundsOf(*item));
    }
    const Axis axis(_direction);
    // The far edge counts from the list's origin, so items covering 10 to 90 give 90. An empty
    // list gets 0.
    _size = axis.point(covered ? axis.farEdge(*covered) : 0, axis.across(_size));
}

void ListView::clearChildren()
{
    // The flag keeps onChildRemoved from laying out once for each child; one layout follows at the
    // end.
    _clearing = true;
    DisplayUtility::clearChildren(*this);
    _clearing = false;
    updateLayout();
}

const PropertyTable& ListView::propertyTable() const
{
    using Self = ListView;
    static const PropertyTable table{Clip::propertyTable(),
                                     {property<&Self::layoutDirection, &Self::setLayoutDirection>("layoutDirection"),
                                      property<&Self::itemSpacing, &Self::setItemSpacing>("itemSpacing"),
                                      property<&Self::multiline, &Self::setMultiline>("multiline")}};
    return table;
}

ListView::Slot ListView::slotAt(int index, const DisplayObject* excluded) const
{
    const Axis axis(_direction);
    // Walks back past hidden and excluded items to the nearest one that takes up room. If there is
    // none, the slot is the origin.
    while (const DisplayObject* before = getChildAt(--index)) {
        if (before->visible() && before != excluded)
            return {axis.farEdge(boundsOf(*before)) + _spacing, axis.across(before->position())};
    }
    return {};
}

ListView::Slot ListView::placeChild(DisplayObject& item, Slot slot) const
{
    const Axis axis(_direction);
    const Rectangle bounds = boundsOf(item);
    // With a size of 100, an item 30 long at 80 would reach 110, so it wraps. If it is 20 broad
    // and the spacing is 5, its line starts 25 further across.
    if (_multiline && slot.along + axis.length(bounds) > axis.along(_size)) {
        slot = {0, slot.across + axis.breadth(bounds) + _spacing};
        item.setPosition(axis.point(0, slot.across));
    } else {
        // An item's drawing need not begin at its position. With the position at 50 and the near
        // edge at 45, a slot at 100 puts the position at 105.
        item.setPosition(axis.point(axis.along(item.position()) - axis.nearEdge(bounds) + slot.along, slot.across));
    }
    return {slot.along + axis.length(bounds) + _spacing, slot.across};
}

Rectangle ListView::boundsOf(const DisplayObject& item) const
{
    return DisplayUtility::getObjectBounds(item, *this);
}

DisplayObject* ListView::childOf(const Event& event) const
{
    auto* item = dynamic_cast<DisplayObject*>(event.target());
    // Targets that are not direct children give null, and the handlers ignore them.
    return item && holds(*item) ? item : nullptr;
}

void ListView::onChildAdded(const Event& event)
{
    DisplayObject* item = childOf(event);
    if (!item)
        return;
    item->addEventListener(Event::RESIZE, this, &ListView::onChildResized);
    if (item->visible())
        item->addEventListener(Event::ADDED_TO_STAGE, this, &ListView::onChildAddedToStage);
}

void ListView::onChildAddedToStage(const Event& event)
{
    // Removed first, so that the child's later arrivals on a stage do not start a layout through
    // this handler.
    event.target()->removeEventListener(Event::ADDED_TO_STAGE, this, &ListView::onChildAddedToStage);
    onChildResized(event);
}

void ListView::onChildResized(const Event& event)
{
    if (const DisplayObject* item = childOf(event))
        updateLayout(getChildIndex(*item));
}

void ListView::onChildRemoved(const Event& event)
{
    DisplayObject* item = childOf(event);
    if (!item)
        return;
    item->removeEventListener(Event::RESIZE, this, &ListView::onChildResized);
    item->removeEventListener(Event::ADDED_TO_STAGE, this, &ListView::onChildAddedToStage);
    // The item still counts as a child here, so it is named as excluded to keep it out of both the
    // positions and the size.
    if (!_clearing)
        updateLayout(getChildIndex(*item), -1, item);
}

} // namespace framework::inline ui
