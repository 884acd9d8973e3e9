/*
 * Keeps the saved games in memory as one list and mirrors that list under a single property of a
 * stored object. The calls go in order: configure() settles the names, initialize() opens the
 * store, and loadGames() fills the list. A save or a deletion changes the list, writes it whole
 * and then announces itself with an event. Lookups read only the list in memory and never touch
 * the store.
 */
#include "framework/gameEngine/models/LSOGameStateStorageModel.h"

#include "framework/gameEngine/models/IGameStateModel.h"
#include "framework/instrumentation/LogManager.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/util/ObjectUtility.h"
#include "framework/util/SerializationUtility.h"
#include "platform/Application.h"
#include "platform/storage/StoredObject.h"

#include <algorithm>

namespace framework::inline gameEngine {

namespace {

// The game state model makes the object, so that a record is read by the game's own class. The
// save location is set after reading and so overrides whatever the record held.
Ref<IGameState> readGame(const Value& record)
{
    auto* model = ModelFactory::getModel<IGameStateModel>();
    if (!model)
        throw Error("Game state model not found");
    Ref<IGameState> game = model->createNewGameState(record["gameTypeID"].textOr(""));
    game->deserializeFromObject(record);
    game->saveLocation = LSOGameStateStorageModel::SAVE_LOCATION;
    return game;
}

} // namespace

void LSOGameStateStorageModel::configure(const Value& entry)
{
    // Without an entry a name keeps its present value, at first the default from the header; the
    // flush flag falls back to false instead.
    _sharedObjectName = entry["sharedObjectName"].textOr(_sharedObjectName);
    _gamesPropertyName = entry["gamesPropertyName"].textOr(_gamesPropertyName);
    _manualFlush = entry["manualFlush"].booleanOr(false);
}

void LSOGameStateStorageModel::initialize(const Value& /*data*/)
{
    // The name is used here, so configure() has to run first to have an effect.
    _store = Application::current().openStoredObject(_sharedObjectName);
}

void LSOGameStateStorageModel::loadGames()
{
    _games.clear();
    // Set before reading, so that games can be saved even after a failed load.
    _gamesLoaded = true;
    try {
        readGames();
    } catch (const std::exception& error) {
        LogManager::logError(*this, error.what(), "Error loading games");
        // If the third record fails, the first two are already in the list; they are dropped so
        // that no partial list is seen or saved.
        _games.clear();
        // The store is open here, since readGames() returns early without one.
        _store->keepCopyOfFile();
        dispatchEvent(DataErrorEvent(DataErrorEvent::DATA_LOAD_ERROR, error.what()));
        return;
    }
    dispatchEvent(DataEvent(DataEvent::DATA_LOADED, Array::from(_games)));
}

void LSOGameStateStorageModel::saveGame(Ref<IGameState> game)
{
    // The whole list is written, which would wipe out the games that have not been read.
    if (!_gamesLoaded)
        throw Error("Games have not been loaded");

    // Both fields are set before the list is serialized, so that the stored record can carry them.
    game->lastSaved = Application::current().now();
    game->saveLocation = SAVE_LOCATION;
    // A replaced game keeps its place in the list, and that place decides between equal save times
    // in getLastSavedGame().
    if (const auto earlier = std::ranges::find(_games, game->id, &IGameState::id); earlier != _games.end())
        *earlier = game;
    else
        _games.push_back(game);
    writeGames();
    dispatchEvent(DataEvent(DataEvent::DATA_SAVED, std::move(game)));
}

std::vector<IGameState*> LSOGameStateStorageModel::getGames(std::string_view gameTypeID) const
{
    std::vector<IGameState*> games;
    for (const Ref<IGameState>& game : _games) {
        if (gameTypeID.empty() || game->gameTypeID == gameTypeID)
            games.push_back(game.get());
    }
    return games;
}

IGameState* LSOGameStateStorageModel::getLastSavedGame(std::string_view gameTypeID) const
{
    IGameState* latest = nullptr;
    for (IGameState* game : getGames(gameTypeID)) {
        // No save time ranks before any.
        if (!latest || game->lastSaved >= latest->lastSaved)
            latest = game;
    }
    return latest;
}

IGameState* LSOGameStateStorageModel::getGame(const GUID& id) const
{
    const auto found = std::ranges::find(_games, id, &IGameState::id);
    return found != _games.end() ? found->get() : nullptr;
}

void LSOGameStateStorageModel::deleteGame(const GUID& id)
{
    const auto found = std::ranges::find(_games, id, &IGameState::id);
    if (found == _games.end())
        return;
    // This reference keeps the game alive for the event after its entry has been erased.
    const Ref<IGameState> game = *found;
    _games.erase(found);
    writeGames();
    dispatchEvent(DataEvent(DataEvent::DATA_DELETED, game));
}

void LSOGameStateStorageModel::clearGames()
{
    // With no open store this throws before the list is touched, so memory and store stay in step.
    openStore().remove(_gamesPropertyName);
    _games.clear();
    // The empty list now matches the store, so saving is allowed even if loadGames() never ran. No
    // event is sent.
    _gamesLoaded = true;
    flushIfManual();
}

void LSOGameStateStorageModel::readGames()
{
    // A missing store or property counts as an empty list and not as an error, so loadGames()
    // still answers with DATA_LOADED.
    if (!_store || !_store->has(_gamesPropertyName)) {
        LogManager::logDebug(*this, "No game states loaded");
        return;
    }
    const Array records = _store->get(_gamesPropertyName).items();
    for (const Value& record : records)
        _games.push_back(readGame(record));
    // The games are serialized back and compared with what was read. A stored field that does not
    // come back would be lost at the next save, so the file is copied first.
    if (!ObjectUtility::includes(SerializationUtility::serializeArray(_games), records))
        _store->keepCopyOfFile();
    LogManager::logDebug(*this, "Game states loaded");
}

void LSOGameStateStorageModel::writeGames()
{
    openStore().set(_gamesPropertyName, SerializationUtility::serializeArray(_games));
    flushIfManual();
    LogManager::logDebug(*this, "Games saved");
}

// Uses the store unchecked: call it only after openStore() has succeeded, as both callers do.
void LSOGameStateStorageModel::flushIfManual()
{
    if (_manualFlush)
        _store->flush();
}

StoredObject& LSOGameStateStorageModel::openStore() const
{
    if (!_store)
        throw Error("The store is not open");
    return *_store;
}

} // namespace framework::inline gameEngine
