#pragma once

#include "framework/gameEngine/objects/GameObject.h"

namespace framework::inline gameEngine {

/// The base of a game object's behaviours. A subclass extends activate() and deactivate() to start and stop its work.
/// Objects are pooled with their behaviours, so activate() must set everything that a new life relies on.
class BehaviorBase : public virtual IBehavior {
public:
    using Constructor = void(std::string id, GameObject& owner);

    BehaviorBase(std::string id, GameObject& owner) : _id(std::move(id)), _gameObject(owner) {}

    const std::string& id() const final { return _id; }
    bool active() const final { return _active; }
    IBehaviorOwner& owner() const { return _gameObject; }
    GameObject& gameObject() const { return _gameObject; }

    void activate(const Value& /*state*/ = {}) override { _active = true; }
    void deactivate() override { _active = false; }
    Record getState() const override { return {{"active", _active}}; }
    void restoreState(const Value& state) override { _active = state["active"].booleanOr(false); }

private:
    std::string _id;
    GameObject& _gameObject;
    bool _active = false;
};

} // namespace framework::inline gameEngine
