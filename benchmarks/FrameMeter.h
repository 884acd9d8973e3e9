#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class FrameRecord;

/// What some frames took, in copies: their processor time divided by that of one memcpy of the whole stage.
struct FrameCosts {
    double mean = 0;
    double median = 0;
    double slowest = 0;
    double secondsPerCopy = 0;
    /// What bare Cairo needs for the same pixels, in copies, timed in the same process.
    double floor = 0;
};

/// Times frames, and copies of the stage right before and after them, so that both meet the same machine. After each
/// frame, outside its time, the record notes what it showed.
class FrameMeter {
public:
    explicit FrameMeter(FrameRecord& record);

    /// Times the input, and the frame that follows it: updating, drawing, mixing, painting and presenting.
    void runFrame(const std::function<void()>& input = [] {});

    /// For a case that begins with a frame which cannot be told beforehand.
    void forgetFrames();

    FrameCosts finish();

private:
    FrameRecord& _record;
    std::vector<double> _frames;
    std::vector<double> _copies;
};

double medianOf(std::vector<double> values);

/// The processor time that the work takes, in seconds.
double secondsFor(const std::function<void()>& work);

/// Adds the times of some copies of the stage.
void timeCopies(std::span<const std::uint32_t> stage, std::vector<double>& copies);
