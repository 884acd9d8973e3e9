#pragma once

#include "platform/geometry/Point.h"
#include "quorvel/Prelude.h"

#include <vector>

namespace quorvel {

class GameRun;

struct SeenBall {
    Point position;
    Point velocity;
    double radius = 0;

    /// How far a line passes from the rim; negative for one that cuts the ball.
    double clearanceOf(Point from, Point to) const;
};

/// What a player sees of a level at one moment, in game coordinates.
struct LevelSight {
    explicit LevelSight(const GameRun& game);

    std::vector<Point> outline;
    /// One for each edge: whether it is not drawn white.
    std::vector<bool> sliceable;
    std::vector<SeenBall> balls;
    /// What the progress bar shows between its end and the goal marker, as an area.
    double areaToGo = 0;
};

Point nearestOnSegment(Point point, Point from, Point to);

} // namespace quorvel
