#pragma once

#include "support/quorvel/LevelSight.h"

#include <optional>

namespace quorvel {

/// A straight stroke that starts and ends just outside the shape, and the piece that it is meant to take off.
struct Cut {
    Point from;
    Point to;
    std::vector<Point> piece;
    double area = 0;

    bool isClearOf(const std::vector<SeenBall>& balls) const;
    int ballsInPiece(const std::vector<SeenBall>& balls) const;
};

/// Cuts between so many points all round the outline that keep away from white edges, the largest piece first. They
/// take no notice of where the balls are.
std::vector<Cut> possibleCuts(const LevelSight& sight, int markCount = 48);

/// For a stroke that takes no time.
std::optional<Cut> largestClearCut(const LevelSight& sight, int markCount = 16);

} // namespace quorvel
