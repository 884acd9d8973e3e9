#pragma once

#include "quorvel/Prelude.h"

namespace quorvel {

/// What the player can ask for from more than one screen.
class Commands {
public:
    static void playLevel(const std::string& levelID);
    static void showMainMenu();
    static void toggleMute();
};

} // namespace quorvel
