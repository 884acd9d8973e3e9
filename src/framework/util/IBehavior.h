#pragma once

#include "framework/Prelude.h"

namespace framework::inline util {

/// A piece of the logic of a game object or of a level, which can be switched on and off.
class IBehavior : public virtual Object {
public:
    virtual const std::string& id() const = 0;
    virtual bool active() const = 0;

    virtual void activate(const Value& state = {}) = 0;

    /// Removes whatever activate() added.
    virtual void deactivate() = 0;

    /// Holds at least "active".
    virtual Record getState() const = 0;

    /// Applies a state without activating.
    virtual void restoreState(const Value& state) = 0;
};

} // namespace framework::inline util
