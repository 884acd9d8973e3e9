/*
 * Steps a position by the elapsed share of the duration and hands the eased value to the subclass.
 */
#include "framework/ui/tweens/TweenBase.h"

#include <algorithm>
#include <cmath>

namespace framework::inline ui {

TweenBase::TweenBase(double duration, Easing* easingFunction) : duration(duration), easingFunction(easingFunction) {}

void TweenBase::update(double seconds)
{
    if (!_started)
        return start();

    advance(duration > 0 ? seconds / duration : 1);
    if (complete()) {
        // Stopped before the event goes out, so that a handler can start the tween again.
        stop();
        dispatchEvent(Event(Event::COMPLETE));
    }
}

void TweenBase::start()
{
    currentLoop = 0;
    setPosition(0);
}

void TweenBase::setPosition(double position)
{
    _started = true;
    _position = std::clamp(position, 0.0, 1.0);
    updatePosition(easingFunction ? easingFunction(_position) : _position);
}

void TweenBase::advance(double step)
{
    const double reached = _position + step;
    if (reached < 1)
        return setPosition(reached);

    const bool lastRun = loops > 0 && currentLoop >= loops - 1;
    // Between runs the overshoot is kept: 0.75 plus 0.5 goes on at 0.25. The last run ends at
    // exactly 1, which complete() needs.
    setPosition(lastRun ? 1 : reached - std::floor(reached));
    ++currentLoop;
}

} // namespace framework::inline ui
