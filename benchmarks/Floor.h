#pragma once

#include "FrameMeter.h"

#include <functional>

class FrameRecord;

/// What bare Cairo needs, with no framework, to paint the pixels of a case at the stage's size: a plain drawing
/// program with its pictures ready. It is painted into a window surface, frame after frame, as a case paints.
struct Floor {
    int frames = 0;
    std::function<void(int frame)> paint;
};

/// The mean cost of a frame of the floor, timed as the frames of a case are; not a number for a floor without frames.
FloorCost timeFloor(const std::function<Floor()>& makeFloor);

/// What the record's frames showed: the falling pieces, the balls and the lines of dashes over the level, the halves
/// of a scene that is sliced away, and the screen that fades over it. Each thing that changed is painted again where it
/// was and where it is, area by area, straight into the window; the whole stage is, where the game repaints it all.
Floor recordedFloor(const FrameRecord& record);

/// The same frames, painted as the framework's design must also paint them: the level into a bitmap of the play view's
/// size and place, through one rectangle around all that changed in it, and then that bitmap's changed part into the
/// window, under what lies above it.
Floor designFloor(const FrameRecord& record);
