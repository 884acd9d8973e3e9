#pragma once

#include "framework/gameEngine/IGameState.h"

namespace framework::inline gameEngine {

/// What every game saves. A subclass extends the record form and copyProperties() with its own fields.
class GameStateBase : public virtual IGameState {
public:
    GameStateBase();

    virtual void copyProperties(const IGameState& other);

    /// Makes an instance of the object's own class, which must be mentioned in a classOf<T>() unless it overrides this.
    Ref<ICloneable> clone() const override;

    Record serializeToObject(const Value& context = {}) const override;

    /// Throws for anything but a record. A field of the wrong kind counts as missing, and a missing "id" is made anew.
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace framework::inline gameEngine
