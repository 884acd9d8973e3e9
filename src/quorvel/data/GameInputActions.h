#pragma once

namespace quorvel {

/// The actions of play. They travel on the level state, so their numbers do not clash with those of the menus.
struct GameInputActions {
    static constexpr int START_SLICE = 1;
    static constexpr int MOVE_SLICE = 2;
};

} // namespace quorvel
