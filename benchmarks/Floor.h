#pragma once

#include <functional>

class FrameRecord;

/// What bare Cairo needs, with no framework, to paint the pixels of a case at the stage's size: a plain drawing
/// program with its pictures ready. It is painted into a window surface, frame after frame, as a case paints.
struct Floor {
    int frames = 0;
    std::function<void(int frame)> paint;
};

/// The mean cost of a frame of the floor, in copies of the stage, timed as the frames of a case are.
double floorCopies(const std::function<Floor()>& makeFloor);

/// What the record's frames showed: the falling pieces, the balls and the slice line over the level, and the screen
/// that fades over it. Each thing that moved is painted again where it was and where it is; the whole stage is, in a
/// frame in which the screen's alpha changes.
Floor recordedFloor(const FrameRecord& record);

/// A picture of the old scene is cut in two, and the halves slide apart over the new scene.
Floor transitionFloor();

/// The tap's frame of a transition alone.
Floor cuttingFloor();
