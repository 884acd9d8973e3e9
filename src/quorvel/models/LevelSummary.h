#pragma once

#include "framework/gameEngine/levels/LevelSummaryBase.h"
#include "quorvel/game/Slice.h"

namespace quorvel {

/// The result of one finished level. Only the win of a recorded level has points and new bests.
class LevelSummary : public LevelSummaryBase {
public:
    /// Refused slices count, but only the completed ones are listed.
    int sliceCount = 0;
    std::vector<Slice> slices;

    /// As a share of the starting area.
    double remainingArea = 0;
    int points = 0;

    bool sliceCountNewBest = false;
    bool remainingAreaNewBest = false;
    bool pointsNewBest = false;

    /// The outline that was left; empty unless the level was won.
    std::vector<Point> endShapePoints;
};

} // namespace quorvel
