#pragma once

#include "framework/ui/controls/ListView.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// The main menu's level buttons, in rows of four.
class LevelButtonContainer : public ListView {
public:
    static constexpr double WIDTH = 430;

    LevelButtonContainer();
};

} // namespace quorvel
