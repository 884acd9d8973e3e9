#pragma once

#include "framework/Prelude.h"
#include "platform/events/EventDispatcher.h"

namespace framework::inline ui {

/// Runs a position from 0 to 1 over its duration, and sends Event::COMPLETE after its last run.
class TweenBase : public virtual EventDispatcher {
public:
    using Easing = double(double position);

    explicit TweenBase(double duration = 1, Easing* easingFunction = nullptr);

    /// The first update of a tween that is not running only starts it, and so shows its starting value.
    void update(double seconds);
    void start();
    void stop() { _started = false; }

    /// Before easing. Setting it makes the tween run on from there.
    double position() const { return _position; }
    void setPosition(double position);

    bool complete() const { return _position >= 1 && loops > 0 && currentLoop >= loops; }

    /// In seconds, for one run.
    double duration;
    /// Null for an even pace.
    Easing* easingFunction;
    /// The number of runs; 0 or less for no end.
    int loops = 1;
    int currentLoop = 0;

protected:
    /// Applies the eased position.
    virtual void updatePosition(double /*value*/) {}

private:
    void advance(double step);

    bool _started = false;
    double _position = 0;
};

} // namespace framework::inline ui
