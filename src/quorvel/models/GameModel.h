#pragma once

#include "framework/configuration/IConfigurable.h"
#include "quorvel/models/GameState.h"
#include "quorvel/models/IGameModel.h"

namespace quorvel {

class GameModel : public virtual IGameModel, public virtual IConfigurable {
public:
    /// What a win scores in a level that is worth so many points: at least 1, or 0 unless all three are above 0.
    static int getLevelPoints(int points, int slices, double areaRatio);

    void configure(const Value& configuration) override;

    IGameState* currentGameState() const override { return _gameState.get(); }
    Ref<IGameState> createNewGameState(const std::string& gameTypeID = {}) override;
    IGameState& startNewGame(const std::string& gameTypeID = {}) override;

    /// Throws for anything but a GameState.
    void loadGameState(Ref<IGameState> game) override;

    Ref<ILevelSummary> saveLevel(const std::string& levelID, const LevelState& levelState) override;
    bool levelCompleted(std::string_view levelID) const override { return getLevelState(levelID) != nullptr; }
    bool levelLocked(std::string_view levelID) const override;

    GameStateLevel* getLevelState(std::string_view levelID) const override;

    /// Replaces the record of the same level, or adds this one.
    void setLevelState(Ref<GameStateLevel> level);

    int getGamePoints(const IGameState& game) const override;
    void completeGame() override;

private:
    std::string _shapeObjectID;
    Ref<GameState> _gameState;
};

} // namespace quorvel
