/*
 * Measures the processor time of game frames in copies of the stage. A meter times nine copies
 * when built, then each frame, then nine more copies in finish, where the median of both batches
 * becomes the unit. The window set aside is one buffer for the whole process, so each new one
 * overwrites the last.
 */
#include "FrameMeter.h"

#include "FrameRecord.h"
#include "Phone.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>
#include <limits>
#include <numeric>

namespace {

// Counts the calling thread alone: waiting, and work done on other threads, are left out.
double processorTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Outside the heap, where a copy of the stage would take memory that the game has got ready, or leave some ready for
/// it.
using StageCopy = std::array<std::uint32_t, std::size_t{PHONE_WIDTH} * PHONE_HEIGHT>;

StageCopy& asideCopy()
{
    static StageCopy aside;
    return aside;
}

} // namespace

FrameMeter::FrameMeter(FrameRecord& record) : _record(record)
{
    // Must precede recordStart, which goes through these parts to find the changed ones.
    _record.keepSceneParts();
    _record.recordStart();
    _record.game.host.takeSamples();
    timeCopies(_record.game.host.window().pixels(), _copies);
}

void FrameMeter::runFrame(const std::function<void()>& input)
{
    _frames.push_back(secondsFor([&] {
        input();
        _record.game.host.runFrames();
    }));
    _record.recordFrame();
}

void FrameMeter::forgetFrames()
{
    // The copies timed at the start stay, and still count towards the median.
    _frames.clear();
    _record.forgetFrames();
}

FrameCosts FrameMeter::finish()
{
    timeCopies(_record.game.host.window().pixels(), _copies);
    const double copy = medianOf(_copies);
    if (_frames.empty())
        return {.mean = std::numeric_limits<double>::quiet_NaN(),
                .slowest = std::numeric_limits<double>::quiet_NaN(),
                .secondsPerCopy = copy};
    return {.frames = static_cast<int>(_frames.size()),
            .mean = std::reduce(_frames.begin(), _frames.end()) / static_cast<double>(_frames.size()) / copy,
            .slowest = std::ranges::max(_frames) / copy,
            .secondsPerCopy = copy};
}

double secondsFor(const std::function<void()>& work)
{
    const double start = processorTime();
    work();
    return processorTime() - start;
}

void timeCopies(std::span<const std::uint32_t> stage, std::vector<double>& copies)
{
    constexpr int COPIES = 9;
    static StageCopy copy;
    for (int count = 0; count < COPIES; ++count) {
        copies.push_back(secondsFor([&] {
            // Nothing reads the copy, so without these two calls the compiler could drop it.
            benchmark::DoNotOptimize(std::memcpy(copy.data(), stage.data(), stage.size_bytes()));
            benchmark::ClobberMemory();
        }));
    }
}

double medianOf(std::vector<double> values)
{
    // The values must not be empty. Of an even count this takes the upper middle one: the tenth
    // smallest of 18.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

void setWindowAside(std::span<const std::uint32_t> window)
{
    // Past the end of a smaller window, the buffer keeps its earlier pixels.
    std::ranges::copy(window.first(std::min(window.size(), asideCopy().size())), asideCopy().begin());
}

std::span<const std::uint32_t> windowSetAside()
{
    return asideCopy();
}
