#pragma once

#include "platform/events/EventDispatcher.h"

namespace platform {

class Host;

/// Sends TICK at an interval, and Event::COMPLETE right after its last tick. Its time is that of the frames, so it
/// stalls when they do. It runs only for as long as someone keeps it.
class Timer : public virtual EventDispatcher {
public:
    static constexpr EventType<Event> TICK{"tick"};

    /// The interval is in milliseconds, 1 at the least. A timer with no ticks to count goes on until it is stopped.
    explicit Timer(double interval, int tickCount = 0);

    int currentCount() const { return _currentCount; }

    /// Goes on from the count reached, with a whole interval before the next tick.
    void start();
    void stop() { _running = false; }

    /// Stops and counts from 0 again.
    void reset();

    /// For the Application. An error in one timer's handler is reported and the rest go on.
    static void advanceAll(Host& host, double milliseconds);

private:
    void advance(double milliseconds);
    void tick();

    double _interval;
    int _tickCount;
    int _currentCount = 0;
    double _sinceLastTick = 0;
    bool _running = false;
};

} // namespace platform
