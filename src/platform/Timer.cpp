#include "platform/Timer.h"

#include "platform/Host.h"
#include "platform/object/WeakRef.h"

#include <algorithm>

namespace platform {

namespace {

/// Frame times such as 1000 / 60 do not add up exactly, and a tick must not slip a frame for that.
constexpr double ROUND_OFF = 1e-6;

constinit std::vector<WeakRef<Timer>> timers;

} // namespace

Timer::Timer(double interval, int tickCount) : _interval(std::max(1.0, interval)), _tickCount(tickCount)
{
    timers.emplace_back(this);
}

void Timer::start()
{
    if (!_running)
        _sinceLastTick = 0;
    _running = true;
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::advanceAll(Host& host, double milliseconds)
{
    std::erase(timers, nullptr);
    // By index, and no further than now: handlers make timers.
    const std::size_t count = timers.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (Timer* timer = timers[index].get())
            host.guard([&] { timer->advance(milliseconds); });
    }
}

void Timer::advance(double milliseconds)
{
    _sinceLastTick += milliseconds;
    while (_running && _sinceLastTick + ROUND_OFF >= _interval) {
        _sinceLastTick -= _interval;
        tick();
    }
}

void Timer::tick()
{
    ++_currentCount;
    dispatchEvent(Event(TICK));
    if (_tickCount > 0 && _currentCount >= _tickCount) {
        stop();
        dispatchEvent(Event(Event::COMPLETE));
    }
}

} // namespace platform
