/*
 * Offers the next level, a replay or the main menu after a win, and remembers which level was won.
 */
#pragma once

#include "framework/gameEngine/controllers/MenuControllerBase.h"
#include "quorvel/Prelude.h"

namespace quorvel {

class WonLevelControllerBase : public MenuControllerBase {
public:
    /// Reads "levelSummary", a LevelSummary.
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

private:
    void playNextLevel();
    void replayLevel();

    std::string _levelID;
};

} // namespace quorvel
