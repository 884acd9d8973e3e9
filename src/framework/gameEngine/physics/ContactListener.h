#pragma once

#include "framework/gameEngine/physics/Contact.h"
#include "platform/events/Listener.h"

namespace framework::inline gameEngine {

/// An object and one of its methods, or a plain function, that takes a const Contact&.
class ContactListener {
public:
    template <class Receiver, class Method, class Owner>
    ContactListener(Receiver* receiver, Method Owner::*method) : _listener(Carrier::TYPE, receiver, method)
    {
    }

    ContactListener(void (*function)(const Contact&)) : _listener(Carrier::TYPE, function) {}

    /// Does nothing when the object has died.
    void operator()(const Contact& contact) const;

    bool operator==(const ContactListener&) const = default;

private:
    /// Takes a contact through a Listener, which passes on nothing but events.
    struct Carrier : Event {
        static constexpr EventType<Carrier> TYPE{"contact"};

        explicit Carrier(const Contact& carried) : Event(TYPE.name), contact(carried) {}
        operator const Contact&() const { return contact; }

        const Contact& contact;
    };

    Listener _listener;
};

} // namespace framework::inline gameEngine
