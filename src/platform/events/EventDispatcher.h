#pragma once

#include "platform/events/Event.h"
#include "platform/events/Listener.h"
#include "platform/object/Object.h"

#include <vector>

namespace platform {

struct ListenerOptions {
    /// Hear the events of descendants on their way down, instead of at the target and on their way up.
    bool useCapture = false;
    /// Higher priorities are called first, equal ones in the order of registration.
    int priority = 0;
};

/// Sends events to listeners. An event goes to the listeners that the dispatcher had when its turn came: one added
/// meanwhile misses it, one removed meanwhile still gets it.
///
/// Adding a listener twice keeps one. A dispatcher does not keep its listeners alive, and skips those that have died.
class EventDispatcher : public virtual Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    template <class E, class Receiver, class Method, class Owner>
    void addEventListener(EventType<E> type, Receiver* receiver, Method Owner::*method, ListenerOptions options = {})
    {
        add(type.name, Listener(type, receiver, method), options);
    }

    template <class E, class... Parameters>
    void addEventListener(EventType<E> type, void (*function)(Parameters...), ListenerOptions options = {})
    {
        add(type.name, Listener(type, function), options);
    }

    template <class E, class Receiver, class Method, class Owner>
    void removeEventListener(EventType<E> type, Receiver* receiver, Method Owner::*method, ListenerOptions options = {})
    {
        remove(type.name, Listener(type, receiver, method), options);
    }

    template <class E, class... Parameters>
    void removeEventListener(EventType<E> type, void (*function)(Parameters...), ListenerOptions options = {})
    {
        remove(type.name, Listener(type, function), options);
    }

    template <class E>
    bool hasEventListener(EventType<E> type) const
    {
        return hasListener(type.name);
    }

    /// Whether this dispatcher or one of its ancestors has a listener.
    template <class E>
    bool willTrigger(EventType<E> type) const
    {
        return hasEventListener(type) || (propagationParent() && propagationParent()->willTrigger(type));
    }

    /// Runs the event through capture, target and bubble. False when a listener cancelled it.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    /// Gives the event to this dispatcher's own listeners; its ancestors never hear of it.
    void dispatchLocally(Event&& event);

protected:
    virtual EventDispatcher* propagationParent() const { return nullptr; }
    virtual void onListenerAdded(std::string_view /*type*/) {}

private:
    struct Subscription;
    struct Hop;
    using Subscriptions = std::vector<Subscription>;

    void add(std::string_view type, const Listener& listener, ListenerOptions options);
    void remove(std::string_view type, const Listener& listener, ListenerOptions options);
    bool hasListener(std::string_view type) const;
    bool hasSubscription(const Subscription& wanted) const;
    std::shared_ptr<Subscriptions> copyOfLivingSubscriptions() const;

    void propagate(Event& event, const Hop* below);
    static void bubble(Event& event, const Hop& top);
    void notify(Event& event, bool capturing);

    /// Replaced, never changed, so that a delivery can hold on to the list that it began with.
    std::shared_ptr<const Subscriptions> _subscriptions;
};

} // namespace platform
