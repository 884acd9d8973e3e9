#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class FrameRecord;

/// What bare Cairo needs for the pixels of some frames, timed in the same process over the same frames.
struct FloorCost {
    double seconds = 0;
    double copies = 0;
};

/// What some frames took, in copies: their processor time divided by that of one memcpy of the whole stage. Figures
/// that there were no frames for are not numbers.
struct FrameCosts {
    int frames = 0;
    double mean = 0;
    double slowest = 0;
    double secondsPerCopy = 0;
    /// Painted straight into the window, and by way of the play view's bitmap as the framework's design has it.
    FloorCost floor;
    FloorCost designFloor;
};

/// Times frames, and copies of the stage right before and after them, so that both meet the same machine. After each
/// frame, outside its time, the record notes what it showed.
class FrameMeter {
public:
    explicit FrameMeter(FrameRecord& record);

    /// Times the input, and the frame that follows it: updating, drawing, mixing, painting and presenting.
    void runFrame(const std::function<void()>& input = [] {});

    /// For a case that begins with frames which cannot be told beforehand, or that another case weighs.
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

/// Between two frames, both the game and its floors copy their window aside, the game's record to find what changed
/// in it: so each frame on either side meets the caches in the same state.
void setWindowAside(std::span<const std::uint32_t> window);

/// What was last set aside.
std::span<const std::uint32_t> windowSetAside();
