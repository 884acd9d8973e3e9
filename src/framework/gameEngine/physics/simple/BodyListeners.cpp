/*
 * Removes and calls the contact listeners of a body, allowing for listeners that change the
 * registrations while they are being called.
 */
#include "framework/gameEngine/physics/simple/BodyListeners.h"

#include <algorithm>

namespace framework::inline gameEngine {

void BodyListeners::remove(const IPhysicsBody& body, const ContactListener& listener)
{
    // Keeps the lookup below from creating an empty entry, and erase() from being given the end
    // iterator.
    if (!has(&body, listener))
        return;
    std::vector<ContactListener>& listeners = _byBody[&body];
    // Removes one registration only: a listener added twice still runs once afterwards.
    listeners.erase(std::ranges::find(listeners, listener));
    if (listeners.empty())
        removeAll(body);
}

void BodyListeners::notify(const Contact& contact)
{
    const IPhysicsBody* body = contact.shape.shape->body;
    const auto entry = _byBody.find(body);
    if (entry == _byBody.end())
        return;

    // Loops over a copy, because a listener may add or remove others and so invalidate the body's
    // own vector or erase its entry.
    _recipients = entry->second;
    for (const ContactListener& listener : _recipients) {
        // Looks again before each call, since an earlier listener may have removed this one or the
        // whole body.
        if (has(body, listener))
            listener(contact);
    }
}

bool BodyListeners::has(const IPhysicsBody* body, const ContactListener& listener) const
{
    const auto entry = _byBody.find(body);
    return entry != _byBody.end() && std::ranges::find(entry->second, listener) != entry->second.end();
}

} // namespace framework::inline gameEngine
