/*
 * Finds behaviours by identifier in the owner's order and switches one only when that changes its
 * state, so activate() is not repeated on an active behaviour. Where identifiers repeat, the first
 * holder is the one switched.
 */
#include "framework/util/IBehaviorOwner.h"

namespace framework::inline util {

IBehavior* IBehaviorOwner::getBehavior(std::string_view id) const
{
    for (const Ref<IBehavior>& behavior : behaviors()) {
        if (behavior->id() == id)
            return behavior.get();
    }
    return nullptr;
}

void IBehaviorOwner::activateBehavior(std::string_view id, const Value& state)
{
    IBehavior* behavior = getBehavior(id);
    if (behavior && !behavior->active())
        behavior->activate(state);
}

void IBehaviorOwner::deactivateBehavior(std::string_view id)
{
    IBehavior* behavior = getBehavior(id);
    if (behavior && behavior->active())
        behavior->deactivate();
}

} // namespace framework::inline util
