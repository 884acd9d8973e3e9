#pragma once

#include "framework/gameEngine/BasicBehavior.h"
#include "framework/gameEngine/objects/GameObject.h"

namespace framework::inline gameEngine {

/// The base of a game object's behaviours. A subclass extends activate() and deactivate() to start and stop its work.
/// Objects are pooled with their behaviours, so activate() must set everything that a new life relies on.
class BehaviorBase : public BasicBehavior {
public:
    using Constructor = void(std::string id, GameObject& owner);

    BehaviorBase(std::string id, GameObject& owner) : BasicBehavior(std::move(id)), _gameObject(owner) {}

    IBehaviorOwner& owner() const { return _gameObject; }
    GameObject& gameObject() const { return _gameObject; }

private:
    GameObject& _gameObject;
};

} // namespace framework::inline gameEngine
