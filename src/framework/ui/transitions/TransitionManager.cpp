/*
 * Builds transitions from records and steps them until none is left. Finished ones leave the list
 * during the step, and COMPLETE follows once it is empty.
 */
#include "framework/ui/transitions/TransitionManager.h"

#include "platform/object/Class.h"
#include "platform/object/Delivery.h"

#include <algorithm>
#include <utility>

namespace framework::inline ui {

Ref<Transition> TransitionManager::createTransition(const Value& configuration, DisplayObject& target,
                                                    TransitionDirection direction)
{
    auto transition = configuration["type"].asClass().create<Transition>(target, direction);
    transition->configure(configuration);
    return transition;
}

void TransitionManager::remove(const Transition& transition)
{
    const auto found = std::ranges::find(_transitions, &transition, &Ref<Transition>::get);
    if (found != _transitions.end())
        _transitions.erase(found);
}

void TransitionManager::update(double seconds)
{
    // Stepping an empty manager sends no further COMPLETE.
    if (_transitions.empty())
        return;

    const Delivery delivery;
    // By index, since whoever hears a target leave the stage may add transitions or end them all.
    for (std::size_t index = 0; index < _transitions.size();) {
        Transition& transition = *_transitions[index];
        transition.update(seconds);
        // After a removal the index stays, since the next transition has moved into that place:
        // when a of [a, b] ends at 0, b is stepped next at 0.
        if (transition.complete())
            remove(transition);
        else
            ++index;
    }
    if (_transitions.empty())
        dispatchEvent(Event(Event::COMPLETE));
}

void TransitionManager::clear()
{
    // The list is emptied first, so code that runs during disposal can add new transitions without
    // disturbing this loop.
    for (const Ref<Transition>& transition : std::exchange(_transitions, {}))
        transition->dispose();
}

void TransitionManager::abandon()
{
    for (const Ref<Transition>& transition : std::exchange(_transitions, {}))
        transition->abandon();
}

} // namespace framework::inline ui
