#pragma once

namespace quorvel {

/// The game's additions to MenuActions.
struct CustomMenuActions {
    static constexpr int RESTART = 101;
    static constexpr int MUTE = 102;
};

} // namespace quorvel
