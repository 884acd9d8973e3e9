#pragma once

#include "framework/ui/transitions/Transition.h"

namespace framework::inline ui {

/// A transition that waits for its "delay" and then runs for its "duration", both in seconds.
class GraphicTransition : public Transition {
public:
    GraphicTransition(DisplayObject& target, TransitionDirection direction, double duration = 1);

    void configure(const Value& configuration) override;
    void update(double seconds) override;
    bool complete() const override { return !delayed() && _position >= duration; }

    /// In seconds, from 0 to the duration.
    double position() const { return _position; }
    void setPosition(double position);

    double duration;

protected:
    /// Shows a progress from 0 to 1. A subclass that has something to show before the first step sets the position in
    /// its constructor.
    virtual void updatePosition(double /*progress*/) {}

private:
    bool delayed() const { return _elapsedTime < _delay; }

    double _delay = 0;
    double _elapsedTime = 0;
    double _position = 0;
};

} // namespace framework::inline ui
