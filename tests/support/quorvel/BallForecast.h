#pragma once

#include "support/quorvel/LevelSight.h"

namespace quorvel {

/// A guess at where the balls will be. It is made from their sight alone, without the game's physics.
class BallForecast {
public:
    explicit BallForecast(const LevelSight& sight) : _outline(sight.outline), _frames{sight.balls} {}

    /// Whether a line stays that far from every rim, from the first of the coming frames to the last.
    bool staysClear(Point from, Point to, double clearance, int firstFrame, int lastFrame);

    /// Valid until the next call.
    const std::vector<SeenBall>& ballsAfter(int frames);

private:
    void bounceOffOutline(SeenBall& ball) const;

    std::vector<Point> _outline;
    std::vector<std::vector<SeenBall>> _frames;
};

} // namespace quorvel
