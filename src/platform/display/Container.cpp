/*
 * Keeps the list of children and their links to the parent in step. Adding first takes the child
 * from its old parent; removal announces itself, then unlinks the child and drops it from the
 * list. The pointer's target is sought from the end of the list, because the last child is drawn
 * on top.
 */
#include "platform/display/Container.h"

#include "platform/object/Delivery.h"

#include <algorithm>

namespace platform {

Container::~Container()
{
    // A child that someone else holds outlives the container and must not keep a parent that is
    // gone.
    for (const Ref<DisplayObject>& child : _children)
        detach(*child);
}

DisplayObject* Container::getChildAt(int index) const
{
    return index >= 0 && index < childCount() ? _children[index].get() : nullptr;
}

DisplayObject* Container::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found != _children.end() ? found->get() : nullptr;
}

int Container::getChildIndex(const DisplayObject& child) const
{
    const auto found = std::ranges::find(_children, &child, &Ref<DisplayObject>::get);
    return found != _children.end() ? static_cast<int>(found - _children.begin()) : -1;
}

void Container::addChild(const Ref<DisplayObject>& child)
{
    addChildAt(child, childCount());
}

void Container::addChildAt(const Ref<DisplayObject>& child, int index)
{
    // Such a child would make the container an owner of itself.
    if (child->contains(this))
        throw Error("A display object cannot be added to itself or its descendants");

    // The argument may be the old parent's own entry, which is about to go.
    Ref<DisplayObject> held = child;
    DisplayObject& added = *held;
    const Delivery delivery;
    // A loop, because code that runs during a removal may give the child another parent.
    while (added.parent())
        added.removeFromParent();
    // The count is taken after the removal: moving one of this container's own 3 children to index
    // 3 puts it at 2.
    _children.insert(_children.begin() + std::clamp(index, 0, childCount()), std::move(held));
    attach(added);
}

void Container::removeChild(DisplayObject& child)
{
    if (!holds(child))
        throw Error("The object is not a child of this container");

    const Delivery delivery;
    announceRemoval(child);
    // The announcement may have led to the child's removal already, or shifted its index, so both
    // are looked up afresh. The child is detached before the erasure, which may drop the last
    // reference to it.
    if (holds(child)) {
        detach(child);
        _children.erase(_children.begin() + getChildIndex(child));
    }
}

InteractiveObject* Container::pointerTargetAt(Point point)
{
    if (visible() && _pointerChildren) {
        for (int index = childCount() - 1; index >= 0; --index) {
            DisplayObject& candidate = *_children[index];
            const auto local = toChild(candidate, point);
            if (InteractiveObject* target = local ? candidate.pointerTargetAt(*local) : nullptr)
                return target;
        }
    }
    // Reached when no child gives a target, or when the children were not asked.
    return InteractiveObject::pointerTargetAt(point);
}

} // namespace platform
