/*
 * Ends a transition: the step that finds it complete disposes of it and then sends the event.
 */
#include "framework/ui/transitions/Transition.h"

#include "platform/object/Delivery.h"

namespace framework::inline ui {

void Transition::configure(const Value& configuration)
{
    removeTargetOnComplete =
        configuration["removeTargetOnComplete"].booleanOr(false) || direction == TransitionDirection::OUT;
}

void Transition::update(double /*seconds*/)
{
    if (complete())
        onComplete();
}

void Transition::dispose()
{
    abandon();
    if (removeTargetOnComplete && target)
        target->removeFromParent();
}

void Transition::onComplete()
{
    const Delivery delivery;
    // Disposal comes first, so listeners find a target that is marked for removal already taken
    // from its parent.
    dispose();
    dispatchEvent(Event(Event::COMPLETE));
}

} // namespace framework::inline ui
