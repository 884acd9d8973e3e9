#pragma once

#include "framework/IInitializable.h"
#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/models/IGameStateStorageModel.h"

namespace platform {
class StoredObject;
}

namespace framework::inline gameEngine {

/// Keeps the saved games as one list in the local store. When it cannot read them, or any field of them, it has the
/// store keep a copy of its file, since the next save replaces the whole list.
class LSOGameStateStorageModel : public virtual IGameStateStorageModel,
                                 public virtual IConfigurable,
                                 public virtual IInitializable {
public:
    static constexpr std::string_view SAVE_LOCATION = "lso";

    /// Reads "sharedObjectName", "gamesPropertyName" and "manualFlush".
    void configure(const Value& entry) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override { _store = nullptr; }
    bool available() const override { return _store != nullptr; }

    void loadGames() override;
    void saveGame(Ref<IGameState> game) override;
    std::vector<IGameState*> getGames(std::string_view gameTypeID = {}) const override;
    IGameState* getLastSavedGame(std::string_view gameTypeID = {}) const override;
    IGameState* getGame(const GUID& id) const override;
    void deleteGame(const GUID& id) override;
    void clearGames() override;

private:
    void readGames();
    void writeGames();
    void flushIfManual();
    StoredObject& openStore() const;

    std::string _sharedObjectName = "profile";
    std::string _gamesPropertyName = "games";
    bool _manualFlush = false;
    Ref<StoredObject> _store;
    std::vector<Ref<IGameState>> _games;
    bool _gamesLoaded = false;
};

} // namespace framework::inline gameEngine
