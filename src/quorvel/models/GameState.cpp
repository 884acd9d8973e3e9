/*
 * Carries the level records through copying, saving and loading, each time after the base class
 * has handled its own part.
 */
#include "quorvel/models/GameState.h"

#include "framework/util/SerializationUtility.h"

namespace quorvel {

void GameState::copyProperties(const IGameState& other)
{
    GameStateBase::copyProperties(other);
    // The cast throws for another kind of state.
    levels = cloneOf(dynamic_cast<const GameState&>(other).levels);
}

Ref<ICloneable> GameState::clone() const
{
    auto copy = make<GameState>();
    copy->copyProperties(*this);
    return copy;
}

Record GameState::serializeToObject(const Value& context) const
{
    Record record = GameStateBase::serializeToObject(context);
    record.set("levels", SerializationUtility::serializeArray(levels, context));
    return record;
}

void GameState::deserializeFromObject(const Value& record, const Value& context)
{
    GameStateBase::deserializeFromObject(record, context);

    const Value& stored = record["levels"];
    // Empties the list first, so that a state loaded without levels keeps none from before.
    levels.clear();
    if (stored.isArray()) {
        levels = SerializationUtility::deserializeArray<GameStateLevel>(stored, context);
    } else if (stored.isRecord()) {
        for (const auto& [levelID, level] : stored.asRecord()) {
            levels.push_back(SerializationUtility::deserialize<GameStateLevel>(level, context));
            // The key decides the id, and is set last because deserializing takes the id from the
            // record's own field.
            levels.back()->id = levelID;
        }
    }
}

} // namespace quorvel
