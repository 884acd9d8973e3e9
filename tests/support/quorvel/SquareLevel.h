#pragma once

#include "support/quorvel/GameRun.h"

namespace quorvel {

/// Slices right across the level "Square", which reaches from (90, 250) to (390, 550). Just after the level has opened
/// its ball is near the top, and a cut at 335 wins.
inline void cutSquareAt(GameRun& game, double y)
{
    game.swipe({60, y}, {420, y});
}

} // namespace quorvel
