#pragma once

#include <string_view>

namespace platform {

class EventDispatcher;

/// The name of an event, tied to the class E of the events that are sent under it.
template <class E>
struct EventType {
    std::string_view name;
};

/// How an event travels, apart from the capture phase that every event of a display object has.
struct EventTraits {
    bool bubbles = false;
    bool cancelable = false;
};

class Event {
public:
    static constexpr EventType<Event> INIT{"init"};
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> ENTER_FRAME{"enterFrame"};

    /// The application gained or lost the focus. Sent to the stage first, then to the Application.
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};

    /// Sent to a child after it got a parent and before it loses it. Both bubble.
    static constexpr EventType<Event> ADDED{"added"};
    static constexpr EventType<Event> REMOVED{"removed"};

    /// Sent after the two above, to the child and then to its descendants; they are on the stage in both.
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};

    /// Sent to the stage when the pointer leaves the window.
    static constexpr EventType<Event> POINTER_LEAVE{"pointerLeave"};

    explicit Event(EventType<Event> type, EventTraits traits = {}) : Event(type.name, traits) {}

    std::string_view type() const { return _type; }

    /// The dispatcher that the event was sent to, and the one whose listeners have it now.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// The event goes to no further dispatcher; the remaining listeners of this one still get it.
    void stopPropagation() { _propagationStopped = true; }

    /// Asks the sender not to go ahead. Only a cancelable event takes notice.
    void preventDefault() { _defaultPrevented = _traits.cancelable; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

protected:
    /// For derived classes, whose public constructors take an EventType of their own class.
    explicit Event(std::string_view type, EventTraits traits = {}) : _type(type), _traits(traits) {}

private:
    friend class EventDispatcher;

    std::string_view _type;
    EventTraits _traits;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _propagationStopped = false;
    bool _defaultPrevented = false;
};

} // namespace platform
