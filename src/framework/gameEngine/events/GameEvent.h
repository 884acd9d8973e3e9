#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"

namespace framework::inline gameEngine {

/// Sent by the game-state model when a game becomes the current one.
class GameEvent : public Event {
public:
    static constexpr EventType<GameEvent> GAME_LOADED{"gameLoaded"};

    explicit GameEvent(EventType<GameEvent> type) : Event(type.name) {}
};

} // namespace framework::inline gameEngine
