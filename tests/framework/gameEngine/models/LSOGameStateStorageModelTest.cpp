/*
 * Checks how saved games travel between the storage model, its stored object and the JSON file
 * behind it. The fixture starts a host whose store lives in a temporary folder and registers the
 * storage model together with a model that supplies empty games. Tests either save through the
 * storage and read the file, or write a profile by hand and let the storage load it. A load has to
 * come before a save, and the events and log lines show how each one ended.
 */
#include "framework/gameEngine/models/LSOGameStateStorageModel.h"

#include "framework/gameEngine/GameStateBase.h"
#include "framework/gameEngine/models/IGameStateModel.h"
#include "framework/mvc/ModelFactory.h"
#include "platform/storage/Json.h"
#include "platform/storage/StoredObject.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"
#include "support/framework/LogRecorder.h"
#include "support/framework/Services.h"

#include <gmock/gmock.h>

using namespace framework;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Career : public GameStateBase {};

/// The storage only ever asks it for empty games.
class CareerModel : public virtual IGameStateModel {
public:
    // Goes through the class object, so the result is already typed as the interface that the
    // storage fills in. The mocked methods below just complete the interface.
    Ref<IGameState> createNewGameState(const std::string&) override { return classOf<Career>().create<IGameState>(); }

    MOCK_METHOD(IGameState*, currentGameState, (), (const, override));
    MOCK_METHOD(IGameState&, startNewGame, (const std::string&), (override));
    MOCK_METHOD(void, loadGameState, (Ref<IGameState>), (override));
    MOCK_METHOD(bool, levelCompleted, (std::string_view), (const, override));
    MOCK_METHOD(Ref<ILevelSummary>, saveLevel, (const std::string&, const LevelState&), (override));
};

// Gives the game a fresh id, so that two games from here count as different entries when saved.
Ref<IGameState> newGame(const std::string& type = {})
{
    auto game = make<Career>();
    game->id = GUID::create();
    game->gameTypeID = type;
    return game;
}

class SavedGames : public testing::Test {
protected:
    IGameStateStorageModel& start(bool manualFlush = false)
    {
        // Replaces a host from an earlier start, while the folder and its files stay as they are.
        host.emplace(TestHostOptions{.storeFolder = folder.path()});
        const Record entry{{"type", classOf<LSOGameStateStorageModel>()},
                           {"sharedObjectName", "Profile"},
                           {"manualFlush", manualFlush}};
        startServices(*host, {{"models", Array{Record{{"type", classOf<CareerModel>()}}, entry}},
                              {"logListeners", Array{Record{{"type", classOf<LogRecorder>()}}}}});
        return *ModelFactory::getModel<IGameStateStorageModel>();
    }

    // Writes through the same stored object name that the storage is configured with, and flushes
    // so that the file can be read right afterwards.
    void store(std::string_view games)
    {
        const auto profile = host->application().openStoredObject("Profile");
        profile->set("games", fromJson(games));
        profile->flush();
    }

    // Reads the file rather than the stored object, so changes that have not been flushed do not
    // show.
    Value gamesOnDisk() const { return fromJson(folder.read("Profile.json"))["games"]; }

    // Declared before the host, so the folder outlives it and is still there while the host shuts
    // down.
    TemporaryFolder folder;
    std::optional<TestHost> host;
};

TEST_F(SavedGames, SurviveARestartWithExactlyTheStoredFields)
{
    // The save happens in a child process, so the parent can know the game from the file alone.
    runInChildProcess([&] {
        auto& storage = start();
        storage.loadGames();
        const auto game = newGame();
        game->id = GUID::parse("000102030405060708090a0b0c0d0e0f");
        game->playCount = 3;
        // Separates the two times: the game is created at 1700000000000 and saved at
        // 1700000000500.
        host->advanceClock(500);
        storage.saveGame(game);
        host->runFrames();
    });
    // The literal is parsed and written again so that its spacing and line break do not matter.
    // The 32 digits of the id come out in upper case, in groups of 10, 4, 4, 4 and 10.
    const std::string expected = toJson(fromJson(R"({"id": "0001020304-0506-0708-090A-0B0C0D0E0F", "gameTypeID": null,
        "lastSaved": 1700000000500, "created": 1700000000000, "playCount": 3})"));
    ASSERT_EQ(gamesOnDisk().items().size(), 1U);
    EXPECT_EQ(toJson(gamesOnDisk().items()[0]), expected);

    auto& storage = start();
    // With the clock moved on, a creation or save time filled in from the present instead of the
    // file would differ from the expected text.
    host->advanceClock(9000);
    EventRecorder loads(storage, DataEvent::DATA_LOADED);
    storage.loadGames();

    const auto copy = cloneOf(loads.events.at(0).data.items()[0].asObject<Career>());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(toJson(copy->serializeToObject()), expected);
    // The save location is set on the loaded game and survives cloning, yet it is not among the
    // stored fields.
    EXPECT_EQ(copy->saveLocation, "lso");
}

TEST_F(SavedGames, AreReplacedInPlaceAndFoundByTypeAndSaveTime)
{
    auto& storage = start();
    EXPECT_EQ(storage.getLastSavedGame(), nullptr);
    storage.loadGames();
    const auto first = newGame("story");
    const auto second = newGame("story");
    const auto third = newGame("arcade");
    for (const auto& game : {first, second, third})
        storage.saveGame(game);
    // The clock has not moved between the three saves, so their times are equal and the later
    // entry wins.
    EXPECT_EQ(storage.getLastSavedGame(), third.get());
    EXPECT_EQ(storage.getLastSavedGame("story"), second.get());
    EXPECT_EQ(storage.getLastSavedGame("puzzle"), nullptr);

    host->advanceClock(1);
    // The clone has the same id, so it takes over the first place instead of being appended. Its
    // save time is 1 ms later, which makes it the last saved game although it stands before the
    // others.
    const auto firstAgain = cloneOf(first);
    storage.saveGame(firstAgain);

    EXPECT_THAT(storage.getGames("story"), ElementsAre(firstAgain.get(), second.get()));
    EXPECT_EQ(storage.getLastSavedGame(), firstAgain.get());
    EXPECT_EQ(storage.getGame(*first->id), firstAgain.get());
}

TEST_F(SavedGames, AreDeletedAndClearedOnDiskAtOnceWithManualFlush)
{
    auto& storage = start(true);
    EventRecorder changes(storage, DataEvent::DATA_SAVED);
    changes.listenTo(storage, DataEvent::DATA_DELETED);
    storage.loadGames();
    const auto doomed = newGame();
    storage.saveGame(doomed);
    storage.saveGame(newGame("kept"));

    storage.deleteGame(*doomed->id);
    storage.deleteGame(*doomed->id);
    // The second deletion finds nothing and therefore announces nothing.
    EXPECT_THAT(changes.types(), ElementsAre("dataSaved", "dataSaved", "dataDeleted"));
    // No flush was asked for, yet the file already lacks the deleted game.
    ASSERT_EQ(gamesOnDisk().items().size(), 1U);
    EXPECT_EQ(gamesOnDisk().items()[0]["gameTypeID"], Value("kept"));

    storage.clearGames();
    EXPECT_TRUE(gamesOnDisk().isNull());
    storage.loadGames();
    EXPECT_THAT(LogRecorder::lines.back(), EndsWith("No game states loaded"));
}

TEST_F(SavedGames, AreReadWithDefaultsForFieldsThatAreMissingOrMakeNoSense)
{
    auto& storage = start();
    // The first record lacks an id, the second has a value of the wrong kind or size in every
    // field, and the third has a fractional count.
    store(R"([{"lastSaved": 5}, {"id": 7, "gameTypeID": [], "lastSaved": "now", "created": {}, "playCount": 1e12},
        {"lastSaved": 1, "playCount": 2.5}])");
    storage.loadGames();

    const auto games = storage.getGames();
    ASSERT_EQ(games.size(), 3U);
    EXPECT_NE(games[0]->id.value(), games[1]->id.value());
    EXPECT_EQ(games[1]->playCount, 0);
    EXPECT_EQ(games[2]->playCount, 0);
    EXPECT_EQ(games[1]->created, host->now());
    // The save time 5 beats 1. The text "now" must not be replaced by the clock time, or the
    // second game would win.
    EXPECT_EQ(storage.getLastSavedGame(), games[0]);
}

TEST_F(SavedGames, ThatCannotBeReadAreCopiedBeforeASaveReplacesThem)
{
    auto& storage = start(true);
    EventRecorder loads(storage, DataEvent::DATA_LOADED);
    EventRecorder errors(storage, DataErrorEvent::DATA_LOAD_ERROR);
    int copies = 0;

    // The texts are a number, an object where a list belongs, a list with one unusable entry, and
    // a list inside a list. The third shows that one bad entry rejects the whole list, including
    // the record before it.
    for (const char* games : {"7", R"({"id": "1"})", R"([{"id": "1"}, null])", "[[]]"}) {
        SCOPED_TRACE(games);
        store(games);
        const std::string original = folder.read("Profile.json");
        storage.loadGames();
        EXPECT_THAT(storage.getGames(), IsEmpty());
        EXPECT_THAT(LogRecorder::lines.back(), HasSubstr("Error loading games"));

        storage.saveGame(newGame());
        // The copy equals the file as it was before the save. The number in its name counts up
        // from 1, so an earlier copy is not replaced by a later one.
        EXPECT_EQ(folder.read("Profile.unreadable-" + std::to_string(++copies) + ".json"), original);
    }
    EXPECT_EQ(errors.count(), copies);
    EXPECT_EQ(loads.count(), 0);
}

TEST_F(SavedGames, AreNotOverwrittenBeforeTheyHaveBeenRead)
{
    auto& storage = start();
    // Saving without a load would replace games that nobody has looked at, so it is refused. A
    // load that failed does count as an attempt, as the test above shows.
    EXPECT_EQ(errorMessageOf([&] { storage.saveGame(newGame()); }), "Games have not been loaded");
}

TEST_F(SavedGames, AreNeverReportedSavedToAClosedStore)
{
    auto& storage = start();
    EventRecorder saves(storage, DataEvent::DATA_SAVED);
    storage.loadGames();
    deinitializeIfPossible(&storage);

    EXPECT_FALSE(storage.available());
    // The games were loaded beforehand, so the closed store is what causes the error here.
    EXPECT_EQ(errorMessageOf([&] { storage.saveGame(newGame()); }), "The store is not open");
    EXPECT_EQ(saves.count(), 0);
}

} // namespace
