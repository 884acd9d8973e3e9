#pragma once

#include "framework/events/DataErrorEvent.h"
#include "framework/events/DataEvent.h"
#include "framework/gameEngine/IGameState.h"
#include "framework/mvc/IModel.h"
#include "platform/events/EventDispatcher.h"

namespace framework::inline gameEngine {

/// Keeps the saved games between runs. It holds the very objects that it hands out or is given, not copies.
/// An empty game type stands for any.
class IGameStateStorageModel : public virtual IModel, public virtual EventDispatcher {
public:
    virtual bool available() const = 0;

    /// Answers with DataEvent::DATA_LOADED and an array of the games, or with DataErrorEvent::DATA_LOAD_ERROR and no
    /// games. It must have run before a game is saved.
    virtual void loadGames() = 0;

    /// Replaces the game of the same identifier, or adds it. Answers with DataEvent::DATA_SAVED.
    virtual void saveGame(Ref<IGameState> game) = 0;

    virtual std::vector<IGameState*> getGames(std::string_view gameTypeID = {}) const = 0;

    /// Both give null when there is none. Of games saved at the same time, the later in the list wins.
    virtual IGameState* getLastSavedGame(std::string_view gameTypeID = {}) const = 0;
    virtual IGameState* getGame(const GUID& id) const = 0;

    /// Answers with DataEvent::DATA_DELETED, if there was such a game.
    virtual void deleteGame(const GUID& id) = 0;
    virtual void clearGames() = 0;
};

} // namespace framework::inline gameEngine
