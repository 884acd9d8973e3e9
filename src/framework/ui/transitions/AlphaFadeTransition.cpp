/*
 * Maps progress to the target's alpha, and on disposal jumps to the final alpha.
 */
#include "framework/ui/transitions/AlphaFadeTransition.h"

namespace framework::inline ui {

AlphaFadeTransition::AlphaFadeTransition(DisplayObject& target, TransitionDirection direction, double duration)
    : GraphicTransition(target, direction, duration)
{
    // The call stands here because the base constructor cannot reach this class's
    // updatePosition().
    setPosition(0);
}

void AlphaFadeTransition::dispose()
{
    GraphicTransition::dispose();
    if (target)
        target->setCacheAsBitmap(false);
    updatePosition(1);
}

void AlphaFadeTransition::updatePosition(double progress)
{
    if (target)
        target->setAlpha(direction == TransitionDirection::IN ? progress : 1 - progress);
}

} // namespace framework::inline ui
