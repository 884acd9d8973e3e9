/*
 * Fades a display object by mapping the eased position linearly onto the span between two alpha
 * values: from 1 to 0, a position of 0.25 gives 0.75.
 */
#include "framework/ui/tweens/AlphaTween.h"

namespace framework::inline ui {

AlphaTween::AlphaTween(DisplayObject& target, double startAlpha, double endAlpha, double duration,
                       Easing* easingFunction)
    : GraphicTween(target, duration, easingFunction), startAlpha(startAlpha), endAlpha(endAlpha)
{
}

Ref<GraphicTween> AlphaTween::create(const Value& configuration, DisplayObject& target)
{
    // The target's alpha is read here, once, so a change made between creation and start is not
    // picked up.
    return make<AlphaTween>(target, configuration["startAlpha"].numberOr(target.alpha()),
                            configuration["endAlpha"].numberOr(0), configuration["duration"].numberOr(1),
                            configuration["easing"].function<Easing>());
}

void AlphaTween::updatePosition(double value)
{
    if (DisplayObject* target = targetGraphic())
        target->setAlpha(startAlpha + value * (endAlpha - startAlpha));
}

} // namespace framework::inline ui
