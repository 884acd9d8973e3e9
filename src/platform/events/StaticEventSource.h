/*
 * Lets a service send events without an instance: the static add and remove calls forward to one
 * EventDispatcher that belongs to the Service type. The first call of any of them creates it, so
 * there is no set-up step. The deriving service reaches the same dispatcher through the protected
 * dispatcher().
 */
#pragma once

#include "platform/events/EventDispatcher.h"

namespace platform {

/// Gives a static service a dispatcher of its own, which takes listeners before the service is started.
template <class Service>
class StaticEventSource {
public:
    template <class E, class Receiver, class Method, class Owner>
    static void addEventListener(EventType<E> type, Receiver* receiver, Method Owner::*method,
                                 ListenerOptions options = {})
    {
        dispatcher().addEventListener(type, receiver, method, options);
    }

    template <class E, class... Parameters>
    static void addEventListener(EventType<E> type, void (*function)(Parameters...), ListenerOptions options = {})
    {
        dispatcher().addEventListener(type, function, options);
    }

    template <class E, class Receiver, class Method, class Owner>
    static void removeEventListener(EventType<E> type, Receiver* receiver, Method Owner::*method,
                                    ListenerOptions options = {})
    {
        dispatcher().removeEventListener(type, receiver, method, options);
    }

    template <class E, class... Parameters>
    static void removeEventListener(EventType<E> type, void (*function)(Parameters...), ListenerOptions options = {})
    {
        dispatcher().removeEventListener(type, function, options);
    }

protected:
    static EventDispatcher& dispatcher()
    {
        // A local static is built on first use, so listeners can be added even during static
        // initialisation, in whatever order that runs. The template gives each Service its own
        // copy; without the parameter, all services would share one set of listeners.
        static EventDispatcher dispatcher;
        return dispatcher;
    }
};

} // namespace platform
