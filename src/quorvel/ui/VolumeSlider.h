#pragma once

#include "platform/display/Clip.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// A bar that the player drags to a value from 0 to 1. It sends Event::CHANGE when it is let go.
class VolumeSlider : public Clip {
public:
    VolumeSlider();

    double value() const { return bar.scaleX(); }
    void setValue(double value) { bar.setScaleX(value); }

    /// False until it is first set, though the slider works from the start.
    bool controlEnabled() const { return _controlEnabled; }
    void setControlEnabled(bool enabled);

    DisplayObject& hitAreaBoundingBox = child("hitAreaBoundingBox");
    DisplayObject& bar = child("bar");

private:
    void onRollOver();
    void onRollOut();
    void onPress();
    void followPointer();
    void onRelease();
    void endDrag();

    double _fullWidth = bar.width();
    bool _controlEnabled = false;
    bool _isOver = false;
    bool _isPressed = false;
};

} // namespace quorvel
