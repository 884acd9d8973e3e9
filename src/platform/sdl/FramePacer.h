#pragma once

namespace platform {

/// Says when frames are due, in milliseconds on any steady clock. Waking a little late does not lower the rate, and
/// the frames that a stall has swallowed are not made up for.
class FramePacer {
public:
    explicit FramePacer(double frameRate) : _frameTime(1000 / frameRate) {}

    double timeToWait(double now) const { return _due - now; }

    bool takeFrame(double now)
    {
        if (now < _due)
            return false;
        const bool stalled = now - _due > _frameTime;
        _due = (stalled ? now : _due) + _frameTime;
        return true;
    }

private:
    double _frameTime;
    double _due = 0;
};

} // namespace platform
