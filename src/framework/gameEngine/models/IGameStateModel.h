#pragma once

#include "framework/gameEngine/IGameState.h"
#include "framework/gameEngine/levels/ILevelSummary.h"
#include "framework/mvc/IModel.h"

namespace framework::inline gameEngine {

class LevelState;

/// The game's own model of the player's progress.
class IGameStateModel : public virtual IModel {
public:
    /// Null until a game has been started or loaded.
    virtual IGameState* currentGameState() const = 0;

    /// An empty game of the game's own class, ready to read a stored record.
    virtual Ref<IGameState> createNewGameState(const std::string& gameTypeID = {}) = 0;

    /// Both make a game the current one; neither stores it.
    virtual IGameState& startNewGame(const std::string& gameTypeID = {}) = 0;
    virtual void loadGameState(Ref<IGameState> game) = 0;

    virtual bool levelCompleted(std::string_view levelID) const = 0;

    /// Records a finished level in the current game, without storing that.
    virtual Ref<ILevelSummary> saveLevel(const std::string& levelID, const LevelState& levelState) = 0;
};

} // namespace framework::inline gameEngine
