/*
 * Follows one pointer over the stage and sends its events to the object beneath it. Presses, moves
 * and releases first pass through moveTo(), which stores the position, finds the target and brings
 * _hovered up to date, so roll events come before the event itself. _pressedBy decides whose input
 * counts, and _pressedObject remembers where a click has to end.
 */
#include "platform/display/PointerRouter.h"

#include "platform/display/Stage.h"
#include "platform/object/Delivery.h"

#include <algorithm>

namespace platform {

void PointerRouter::press(PointerSource source, Point position)
{
    if (_pressedBy)
        return;
    const Delivery delivery;
    InteractiveObject& target = moveTo(position);
    // Set after moveTo(), so the roll events still report an unpressed pointer and DOWN reports a
    // pressed one.
    _pressedBy = source;
    _pressedObject = &target;
    if (target.takesTyping())
        _stage.setFocus(&target);
    target.dispatchEvent(event(PointerEvent::DOWN));
}

void PointerRouter::move(PointerSource source, Point position)
{
    // With nothing pressed, the mouse alone counts, as a finger has to press first.
    const bool isThePointer = _pressedBy ? *_pressedBy == source : !source.finger;
    if (!isThePointer)
        return;
    const Delivery delivery;
    InteractiveObject& target = moveTo(position);
    target.dispatchEvent(event(PointerEvent::MOVE));
}

void PointerRouter::release(PointerSource source, Point position)
{
    if (_pressedBy != source)
        return;
    const Delivery delivery;
    InteractiveObject& target = moveTo(position);
    // Cleared before the event is made, so that UP already reports an unpressed pointer.
    _pressedBy.reset();
    target.dispatchEvent(event(PointerEvent::UP));
    // A click needs the press and the release on the same object, which must still be on the stage
    // after its UP listeners have run.
    if (_pressedObject == &target && target.stage())
        target.dispatchEvent(event(PointerEvent::CLICK));
    // A lifted finger is nowhere, while a mouse goes on resting where it is.
    if (source.finger)
        rollTo(nullptr);
}

void PointerRouter::leave()
{
    if (_pressedBy && _pressedBy->finger)
        return;
    const Delivery delivery;
    rollTo(nullptr);
    _stage.dispatchEvent(Event(Event::POINTER_LEAVE));
}

void PointerRouter::cancel()
{
    if (!_pressedBy)
        return;
    const Delivery delivery;
    _pressedBy.reset();
    _stage.dispatchEvent(event(PointerEvent::UP));
    rollTo(nullptr);
}

void PointerRouter::refresh()
{
    const Delivery delivery;
    // An empty list means that the pointer is nowhere, and the last position must not bring it
    // back.
    if (!_hovered.empty())
        moveTo(_position);
}

bool PointerRouter::isOverHandPointer() const
{
    return !_hovered.empty() && _hovered.back() && _hovered.back()->handPointer();
}

InteractiveObject& PointerRouter::moveTo(Point position)
{
    _position = position;
    _stage.setPointerPosition(position);
    InteractiveObject* target = _stage.pointerTargetAt(position);
    rollTo(target);
    // Relies on the stage giving a target for any position.
    return *target;
}

void PointerRouter::rollTo(InteractiveObject* target)
{
    // Goes from the innermost object outwards, so children roll out before their parents and
    // erasing does not shift the entries still to be visited. Without a target, contains() is
    // false throughout and everything rolls out.
    for (std::size_t index = _hovered.size(); index-- > 0;) {
        InteractiveObject* object = _hovered[index].get();
        if (object && object->contains(target))
            continue;
        _hovered.erase(_hovered.begin() + static_cast<std::ptrdiff_t>(index));
        if (object)
            object->dispatchLocally(event(PointerEvent::ROLL_OUT));
    }
    rollInto(target);
}

void PointerRouter::rollInto(InteractiveObject* object)
{
    if (!object || std::ranges::find(_hovered, object, &WeakRef<InteractiveObject>::get) != _hovered.end())
        return;
    // Parents come first, up to the nearest one already listed: going from A to C, which lies in B
    // within A, rolls over B and then C.
    rollInto(object->parent());
    _hovered.emplace_back(object);
    object->dispatchLocally(event(PointerEvent::ROLL_OVER));
}

PointerEvent PointerRouter::event(EventType<PointerEvent> type) const
{
    return PointerEvent(type, _position, _pressedBy.has_value());
}

} // namespace platform
