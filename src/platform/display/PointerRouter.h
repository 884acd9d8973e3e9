#pragma once

#include "platform/events/PointerEvent.h"
#include "platform/object/WeakRef.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class InteractiveObject;
class Stage;

/// The mouse, or a finger that is told from the others by its number.
struct PointerSource {
    std::optional<std::int64_t> finger;

    bool operator==(const PointerSource&) const = default;
};

/// Turns what the mouse and the fingers do into the events of one pointer. Whichever is pressed first is the pointer
/// until it is released; the others are ignored meanwhile.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage) : _stage(stage) {}

    void press(PointerSource source, Point position);
    void move(PointerSource source, Point position);
    void release(PointerSource source, Point position);

    /// The mouse has left the window.
    void leave();

    /// Ends a press whose release will never come, without a click.
    void cancel();

    /// Rolls over and out of whatever has moved under a resting mouse.
    void refresh();

    bool isOverHandPointer() const;

private:
    InteractiveObject& moveTo(Point position);
    void rollTo(InteractiveObject* target);
    void rollInto(InteractiveObject* object);
    PointerEvent event(EventType<PointerEvent> type) const;

    Stage& _stage;
    Point _position;
    std::optional<PointerSource> _pressedBy;
    WeakRef<InteractiveObject> _pressedObject;
    /// The target and its ancestors, from the stage down; empty while the pointer is nowhere.
    std::vector<WeakRef<InteractiveObject>> _hovered;
};

} // namespace platform
