#pragma once

#include "framework/gameEngine/physics/ContactListener.h"

#include <unordered_map>
#include <vector>

namespace framework::inline gameEngine {

/// The contact listeners of each body, in the order of their registration.
class BodyListeners {
public:
    void add(const IPhysicsBody& body, const ContactListener& listener) { _byBody[&body].push_back(listener); }
    void remove(const IPhysicsBody& body, const ContactListener& listener);
    void removeAll(const IPhysicsBody& body) { _byBody.erase(&body); }
    void clear() { _byBody.clear(); }

    /// Calls the listeners of the body on the shape side. One that is added or removed meanwhile is left out.
    void notify(const Contact& contact);

private:
    bool has(const IPhysicsBody* body, const ContactListener& listener) const;

    std::unordered_map<const IPhysicsBody*, std::vector<ContactListener>> _byBody;
    /// A member so that its storage is reused.
    std::vector<ContactListener> _recipients;
};

} // namespace framework::inline gameEngine
