#pragma once

#include "framework/ui/transitions/Transition.h"

#include <vector>

namespace framework::inline ui {

/// Steps transitions in the order of their addition, and sends Event::COMPLETE each time that a step empties it.
class TransitionManager : public virtual EventDispatcher, public virtual IDisposable {
public:
    /// An instance of the record's "type", configured with the record.
    static Ref<Transition> createTransition(const Value& configuration, DisplayObject& target,
                                            TransitionDirection direction);

    int transitionCount() const { return static_cast<int>(_transitions.size()); }

    void add(Ref<Transition> transition) { _transitions.push_back(std::move(transition)); }
    void remove(const Transition& transition);
    void update(double seconds = 1);

    /// Both empty the manager: clear() disposes of the transitions, abandon() leaves their targets as they stand.
    void clear();
    void abandon();
    void dispose() override { clear(); }

private:
    std::vector<Ref<Transition>> _transitions;
};

} // namespace framework::inline ui
