/*
 * Tells listeners that a level has been loaded or unloaded, and which one.
 */
#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"

namespace framework::inline gameEngine {

/// Sent by the level model.
class LevelEvent : public Event {
public:
    static constexpr EventType<LevelEvent> LEVEL_LOADED{"levelLoaded"};
    static constexpr EventType<LevelEvent> LEVEL_UNLOADED{"levelUnloaded"};

    LevelEvent(EventType<LevelEvent> type, std::string levelID) : Event(type.name), levelID(std::move(levelID)) {}

    // The event's own copy, constant so that one listener cannot change it for the next.
    const std::string levelID;
};

} // namespace framework::inline gameEngine
