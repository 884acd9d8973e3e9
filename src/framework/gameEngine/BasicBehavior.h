#pragma once

#include "framework/util/IBehavior.h"

namespace framework::inline gameEngine {

/// What the behaviours of objects and of levels have in common: an identifier, and a flag that starts off.
class BasicBehavior : public virtual IBehavior {
public:
    explicit BasicBehavior(std::string id) : _id(std::move(id)) {}

    const std::string& id() const final { return _id; }
    bool active() const final { return _active; }

    void activate(const Value& /*state*/ = {}) override { _active = true; }
    void deactivate() override { _active = false; }
    Record getState() const override { return {{"active", _active}}; }
    void restoreState(const Value& state) override { _active = state["active"].booleanOr(false); }

private:
    std::string _id;
    bool _active = false;
};

} // namespace framework::inline gameEngine
