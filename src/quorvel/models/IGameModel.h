#pragma once

#include "framework/gameEngine/models/IGameStateModel.h"
#include "platform/events/EventDispatcher.h"
#include "quorvel/models/GameStateLevel.h"

namespace quorvel {

/// The player's progress through the levels. It sends GameEvent, and its saveLevel() gives a LevelSummary.
class IGameModel : public virtual IGameStateModel, public virtual EventDispatcher {
public:
    /// Whether an earlier level that is both required and recorded has yet to be won.
    virtual bool levelLocked(std::string_view levelID) const = 0;

    /// Null for a level of which the current game has no record.
    virtual GameStateLevel* getLevelState(std::string_view levelID) const = 0;

    virtual int getGamePoints(const IGameState& game) const = 0;

    /// Has every recorded level count as won.
    virtual void completeGame() = 0;
};

} // namespace quorvel
