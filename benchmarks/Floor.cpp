/*
 * Replays recorded frames through a paint callback and gives their mean cost in seconds and in
 * copies of the window. The two floors differ only in the way handed to RecordedFrames.
 */
#include "Floor.h"

#include "RecordedFrames.h"

#include <limits>
#include <numeric>

FloorCost timeFloor(const std::function<Floor()>& makeFloor)
{
    const Floor floor = makeFloor();
    if (floor.frames == 0)
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    std::vector<double> copies;
    timeCopies(pixelsOf(floorWindow()), copies);
    std::vector<double> frames(floor.frames);
    for (int frame = 0; frame < floor.frames; ++frame) {
        frames[frame] = secondsFor([&] { floor.paint(frame); });
        setWindowAside(pixelsOf(floorWindow()));
    }
    timeCopies(pixelsOf(floorWindow()), copies);
    const double seconds = std::reduce(frames.begin(), frames.end()) / floor.frames;
    // Frames of 2 ms and 4 ms with a median copy of 1.5 ms give 0.003 s and 2 copies.
    return {seconds, seconds / medianOf(copies)};
}

namespace {

Floor floorOf(const FrameRecord& record, RecordedFrames::Way way)
{
    // Shared, so that every copy of the paint callback keeps these frames alive.
    auto frames = std::make_shared<RecordedFrames>(record, way);
    return {static_cast<int>(record.frames.size()), [frames](int frame) { frames->paint(frame); }};
}

} // namespace

Floor recordedFloor(const FrameRecord& record)
{
    return floorOf(record, RecordedFrames::Way::STRAIGHT);
}

Floor designFloor(const FrameRecord& record)
{
    return floorOf(record, RecordedFrames::Way::THROUGH_PLAY_BITMAP);
}
