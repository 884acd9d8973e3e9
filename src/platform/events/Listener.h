/*
 * Binds an event handler to its receiver with the types erased, so that handlers of different
 * signatures fit one class. A constructor copies the handler's bytes into a fixed buffer and picks
 * the callMethod or callFunction instance that can read them back. Calling the listener goes
 * through that pointer, which restores the typed handler and casts the event. The call does not
 * check the receiver, so alive() has to be asked first.
 */
#pragma once

#include "platform/events/Event.h"
#include "platform/object/Object.h"

#include <array>
#include <cstring>

namespace platform {

/// An object and one of its methods, or a plain function. The handler takes the event or nothing.
class Listener {
public:
    // The receiver becomes an Owner pointer before it becomes void*, because callMethod casts it
    // back to Owner. With multiple inheritance the Owner part may lie at another address than the
    // Receiver.
    template <class E, class Receiver, class Method, class Owner>
    Listener(EventType<E>, Receiver* receiver, Method Owner::*method)
        : _receiver(static_cast<Owner*>(receiver)), _lifetime(receiver->lifetime()),
          _call(&callMethod<E, Method, Owner>)
    {
        store(method);
    }

    template <class E, class... Parameters>
    Listener(EventType<E>, void (*function)(Parameters...)) : _call(&callFunction<E, Parameters...>)
    {
        store(function);
    }

    bool alive() const { return !_receiver || !_lifetime.expired(); }
    void operator()(Event& event) const { _call(*this, event); }
    bool operator==(const Listener& other) const { return _receiver == other._receiver && _handler == other._handler; }

private:
    template <class E, class Method, class Owner>
    static void callMethod(const Listener& listener, Event& event)
    {
        auto* receiver = static_cast<Owner*>(listener._receiver);
        const auto method = listener.load<Method Owner::*>();
        // Decided at compile time: a method that can be called without arguments gets none. The
        // cast in the other branch is unchecked, so the event must really be an E.
        if constexpr (requires { (receiver->*method)(); })
            (receiver->*method)();
        else
            (receiver->*method)(static_cast<E&>(event));
    }

    template <class E, class... Parameters>
    static void callFunction(const Listener& listener, Event& event)
    {
        const auto function = listener.load<void (*)(Parameters...)>();
        if constexpr (sizeof...(Parameters) == 0)
            function();
        else
            function(static_cast<E&>(event));
    }

    template <class Handler>
    void store(Handler handler)
    {
        static_assert(sizeof handler <= sizeof _handler);
        // Bytes beyond the handler keep the zeros of the initialiser, so operator== can compare
        // whole buffers.
        std::memcpy(_handler.data(), &handler, sizeof handler);
    }

    template <class Handler>
    Handler load() const
    {
        Handler handler;
        std::memcpy(&handler, _handler.data(), sizeof handler);
        return handler;
    }

    void* _receiver = nullptr;
    // Weak, so that listening does not keep the receiver alive. It stays empty for a plain
    // function, which is why alive() tests _receiver first.
    std::weak_ptr<const void> _lifetime;
    /// The bytes of the method or function pointer: pointers of different types can be compared in no other way.
    std::array<unsigned char, 2 * sizeof(void*)> _handler{};
    void (*_call)(const Listener&, Event&);
};

} // namespace platform
