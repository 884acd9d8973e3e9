/*
 * Passes a contact to the stored Listener inside a Carrier event that lives only for the call and
 * refers to the contact instead of copying it.
 */
#include "framework/gameEngine/physics/ContactListener.h"

namespace framework::inline gameEngine {

void ContactListener::operator()(const Contact& contact) const
{
    Carrier carrier(contact);
    if (_listener.alive())
        _listener(carrier);
}

} // namespace framework::inline gameEngine
