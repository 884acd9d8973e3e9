/*
 * Keeps a list of subscriptions sorted by priority and walks events along a chain of parents.
 * propagate() climbs from the target, linking one Hop per call, and the topmost dispatcher then
 * runs the phases while those calls are still open. add() and remove() replace the list as a
 * whole, so notify() can loop over the one it took hold of while listeners come and go.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/object/Delivery.h"

#include <algorithm>

namespace platform {

struct EventDispatcher::Subscription {
    std::string_view type;
    Listener listener;
    ListenerOptions options;

    // Priority is left out: adding a living listener again with another priority changes nothing,
    // and removing it needs no priority.
    bool operator==(const Subscription& other) const
    {
        return type == other.type && listener == other.listener && options.useCapture == other.options.useCapture;
    }
};

/// One dispatcher on an event's path. The path is fixed before any listener runs, and lives on the call stack.
struct EventDispatcher::Hop {
    EventDispatcher* dispatcher;
    const Hop* below;
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

bool EventDispatcher::dispatchEvent(Event& event)
{
    const Delivery delivery;
    event._target = this;
    // Lets an event whose propagation was stopped be sent again; a cancellation is kept.
    event._propagationStopped = false;
    propagate(event, nullptr);
    return !event.isDefaultPrevented();
}

void EventDispatcher::dispatchLocally(Event&& event)
{
    const Delivery delivery;
    event._target = this;
    notify(event, false);
}

void EventDispatcher::add(std::string_view type, const Listener& listener, ListenerOptions options)
{
    const Subscription added{type, listener, options};
    if (hasSubscription(added))
        return;

    auto subscriptions = copyOfLivingSubscriptions();
    // A new listener goes behind all of equal or higher priority: 3 added to 5, 3, 0 lands just
    // before the 0.
    const auto firstLower = std::ranges::find_if(
        *subscriptions, [&](const Subscription& other) { return other.options.priority < options.priority; });
    subscriptions->insert(firstLower, added);
    _subscriptions = std::move(subscriptions);
    onListenerAdded(type);
}

void EventDispatcher::remove(std::string_view type, const Listener& listener, ListenerOptions options)
{
    const Subscription removed{type, listener, options};
    if (!hasSubscription(removed))
        return;

    auto subscriptions = copyOfLivingSubscriptions();
    std::erase(*subscriptions, removed);
    _subscriptions = std::move(subscriptions);
}

bool EventDispatcher::hasListener(std::string_view type) const
{
    return _subscriptions && std::ranges::any_of(*_subscriptions, [&](const Subscription& subscription) {
               return subscription.type == type && subscription.listener.alive();
           });
}

bool EventDispatcher::hasSubscription(const Subscription& wanted) const
{
    // A dead listener does not count: a new object may have taken its address.
    return _subscriptions && std::ranges::any_of(*_subscriptions, [&](const Subscription& subscription) {
               return subscription == wanted && subscription.listener.alive();
           });
}

// Dead subscriptions are dropped here and nowhere else, so they linger until the list next
// changes.
std::shared_ptr<EventDispatcher::Subscriptions> EventDispatcher::copyOfLivingSubscriptions() const
{
    auto copy = std::make_shared<Subscriptions>(_subscriptions ? *_subscriptions : Subscriptions{});
    std::erase_if(*copy, [](const Subscription& subscription) { return !subscription.listener.alive(); });
    return copy;
}

void EventDispatcher::propagate(Event& event, const Hop* below)
{
    const Hop here{this, below};
    if (EventDispatcher* parent = propagationParent()) {
        parent->propagate(event, &here);
    } else {
        // For a button in a panel on a stage, capture visits the stage and the panel, the target
        // step the button, and bubbling the panel and the stage. The loop ends at the hop with
        // nothing below it, which is the target.
        for (const Hop* hop = &here; hop->below; hop = hop->below)
            hop->dispatcher->notify(event, true);
        event._target->notify(event, false);
        if (event._traits.bubbles)
            bubble(event, here);
    }
}

void EventDispatcher::bubble(Event& event, const Hop& top)
{
    if (!top.below)
        return;
    // Recursing before notifying lets the lowest ancestor go first. The target, with nothing below
    // it, returns without a second turn.
    bubble(event, *top.below);
    top.dispatcher->notify(event, false);
}

void EventDispatcher::notify(Event& event, bool capturing)
{
    const auto subscriptions = _subscriptions;
    if (!subscriptions || event._propagationStopped)
        return;
    event._currentTarget = this;
    for (const auto& [type, listener, options] : *subscriptions) {
        // Asked just before each call, since an earlier listener may have destroyed this one.
        if (options.useCapture == capturing && type == event.type() && listener.alive())
            listener(event);
    }
}

} // namespace platform
