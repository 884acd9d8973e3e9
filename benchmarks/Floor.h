#pragma once

#include <functional>

/// What bare Cairo needs, with no framework, to paint the pixels of a case at the stage's size: a plain drawing
/// program with its pictures ready. It is painted into a window surface, frame after frame, as a case paints.
struct Floor {
    int frames = 0;
    std::function<void(int frame)> paint;
};

/// The mean cost of a frame of the floor, in copies of the stage, timed as the frames of a case are.
double floorCopies(const std::function<Floor()>& makeFloor);

/// Balls move across the shape, each repainted where it was and where it is.
Floor playFloor();

/// The finger draws the slice line while the largest piece falls, turning: both are painted again over the shape.
Floor slicingFloor();

/// A picture of the old scene is cut in two, and the halves slide apart over the new scene.
Floor transitionFloor();

/// The tap's frame of a transition alone.
Floor cuttingFloor();

/// The play picture, and one full-stage layer over it whose alpha changes in every frame.
Floor fadeFloor(double seconds);
