#pragma once

#include "framework/gameEngine/GameStateBase.h"
#include "quorvel/models/GameStateLevel.h"

namespace quorvel {

/// The player's saved progress.
class GameState : public GameStateBase {
public:
    /// One for each recorded level that has been won, in the order of the first wins.
    std::vector<Ref<GameStateLevel>> levels;

    void copyProperties(const IGameState& other) override;
    Ref<ICloneable> clone() const override;
    Record serializeToObject(const Value& context = {}) const override;

    /// "levels" may also be a record keyed by level.
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace quorvel
