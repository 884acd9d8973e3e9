#pragma once

#include "support/quorvel/Cut.h"

#include <optional>

namespace quorvel {

class BallForecast;

/// Plays one attempt at the level on the screen, with one finger and at a human pace. It waits for a large piece
/// without a ball in it, and settles for less the longer it has waited.
class TestPlayer {
public:
    explicit TestPlayer(GameRun& game) : _game(game) {}

    /// Plays until the level is decided or the time is up, and tells whether it is won.
    bool win(double seconds = 180);

    /// Does what the finger does in one frame, and runs that frame.
    void step();

    /// How much of its stroke the finger has drawn; 0 while it is lifted.
    double strokeShare() const;

private:
    void chooseCut(const LevelSight& sight);
    bool isOpen(const Cut& cut, BallForecast& forecast) const;
    void followCut(const LevelSight& sight);
    void moveFingerTowards(Point target);
    void endStroke();
    bool isUndecided() const;

    GameRun& _game;
    std::vector<Cut> _possibleCuts;
    std::optional<Cut> _cut;
    Point _finger{240, 700};
    bool _fingerIsDown = false;
    int _framesSinceSlice = 0;
};

} // namespace quorvel
