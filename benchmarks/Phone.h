#pragma once

#include "support/quorvel/GameRun.h"

/// The stage that all limits hold for, painted straight into the window as in the game's own.
constexpr int PHONE_WIDTH = 1080;
constexpr int PHONE_HEIGHT = 2400;

inline const quorvel::GameRunOptions PHONE{.width = PHONE_WIDTH,
                                           .height = PHONE_HEIGHT,
                                           .levelsWon = quorvel::GameRunOptions::ALL_LEVELS,
                                           .paintsIntoWindow = true};
