/*
 * Counts time through a delay and then moves a clamped position, which it hands to
 * updatePosition() as a fraction.
 */
#include "framework/ui/transitions/GraphicTransition.h"

#include <algorithm>

namespace framework::inline ui {

GraphicTransition::GraphicTransition(DisplayObject& target, TransitionDirection direction, double duration)
    : Transition(target, direction), duration(duration)
{
}

void GraphicTransition::configure(const Value& configuration)
{
    Transition::configure(configuration);
    duration = configuration["duration"].numberOr(1);
    _delay = configuration["delay"].numberOr(0);
}

void GraphicTransition::update(double seconds)
{
    _elapsedTime += seconds;
    if (delayed())
        return;
    // The step that ends the delay counts in full: with a delay of 1 and steps of 0.4, the third
    // step moves the position to 0.4.
    setPosition(_position + seconds);
    Transition::update(seconds);
}

void GraphicTransition::setPosition(double position)
{
    _position = std::max(0.0, std::min(position, duration));
    updatePosition(duration > 0 ? _position / duration : 1);
}

} // namespace framework::inline ui
