#pragma once

#include "framework/util/IBehavior.h"
#include "platform/events/EventDispatcher.h"

#include <span>
#include <vector>

namespace framework::inline util {

/// Holds behaviours in order. An owner supplies the list; the lookups are the same for all.
class IBehaviorOwner : public virtual EventDispatcher {
public:
    virtual std::span<const Ref<IBehavior>> behaviors() const = 0;

    /// The first with that identifier, or null.
    IBehavior* getBehavior(std::string_view id) const;

    /// The first T decides: when it is inactive the answer is null, even if a later one is active.
    template <class T>
    T* getBehaviorByType(bool activeOnly = true) const
    {
        for (const Ref<IBehavior>& behavior : behaviors()) {
            if (auto* match = dynamic_cast<T*>(behavior.get()))
                return !activeOnly || behavior->active() ? match : nullptr;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getAllBehaviorsByType(bool activeOnly = true) const
    {
        std::vector<T*> matches;
        for (const Ref<IBehavior>& behavior : behaviors()) {
            auto* match = dynamic_cast<T*>(behavior.get());
            if (match && (!activeOnly || behavior->active()))
                matches.push_back(match);
        }
        return matches;
    }

    /// Both do nothing when there is no such behaviour or it is already as wanted.
    void activateBehavior(std::string_view id, const Value& state = {});
    void deactivateBehavior(std::string_view id);
};

} // namespace framework::inline util
