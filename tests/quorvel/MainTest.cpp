/*
 * Runs the whole game from its start and checks what the player finds in the menu and what lies in
 * the store. GameRun starts the game, and describeMenu turns its main menu into one line of text,
 * which is compared with a fixed line, with the tally of a Playthrough or with a line noted by
 * another process. Where a test starts the game more than once, the earlier runs happen in child
 * processes, so that each start finds the static services untouched.
 */
#include "quorvel/Main.h"

#include "framework/mvc/ModelFactory.h"
#include "framework/resources/ResourceManager.h"
#include "quorvel/data/Configuration.h"
#include "quorvel/data/LevelCatalogue.h"
#include "support/Testing.h"
#include "support/framework/LogRecorder.h"
#include "support/quorvel/GameRun.h"
#include "support/quorvel/TestPlayer.h"

#include <gmock/gmock.h>
#include <set>

using namespace quorvel;
using testing::HasSubstr;

namespace {

/// Every level button, with its lock and its slice count, and the points.
std::string describeMenu(const GameRun& game)
{
    // A # is a locked level, a - an open one without a visible count, and a number the slices of a
    // won one. The points follow at the end.
    std::string description;
    for (const Ref<DisplayObject>& child : game.mainMenu().levelButtonContainer.children()) {
        const auto& button = dynamic_cast<const LevelButton&>(*child);
        const auto& count = dynamic_cast<Container&>(*button.currentState()).child<TextField>("sliceCountTextField");
        description += !button.enabled() ? "# " : count.visible() ? count.text() + " " : "- ";
    }
    return description + game.mainMenu().pointsTextField.text();
}

// This leaves the current screen for the main menu, so a level under way is not continued.
int listedLevels(GameRun& game)
{
    game.goToMainMenu();
    return game.mainMenu().levelButtonContainer.childCount();
}

/// Keeps what the main menu should show after the wins that it has seen.
class Playthrough {
public:
    explicit Playthrough(GameRun& game) : _game(game) {}

    /// From the menu, and from there on by the next-level button.
    void win(std::size_t first, std::size_t last)
    {
        _game.openLevel(levelCatalogue()[first].id);
        for (std::size_t index = first; index <= last; ++index) {
            if (index > first)
                _game.press(_game.wonScreen().nextLevelButton);
            // An ASSERT that fails in winLevel leaves only that method. Without this check the
            // loop would go on and press a button on a screen that never came.
            ASSERT_NO_FATAL_FAILURE(winLevel(levelCatalogue()[index]));
        }
    }

    // Both grow with each win and are never reset, so the levels have to be won once each and in
    // the order of the menu.
    std::string counts;
    int points = 0;

private:
    void winLevel(const LevelDesign& design)
    {
        ASSERT_EQ(_game.levelID(), design.id);
        ASSERT_TRUE(TestPlayer(_game).win()) << design.id;
        _game.awaitWonScreen();
        // A level whose state is not saved shows a - even after a win and adds no points. The
        // others add the points of their own won screen, and the sum must match the total shown
        // there.
        counts += design.stateSaved ? std::to_string(_game.sliceCount()) + " " : "- ";
        points += design.stateSaved ? std::stoi(_game.wonScreen().pointsTextField.text()) : 0;
        EXPECT_EQ(_game.wonScreen().totalPointsTextField.text(), std::to_string(points));
    }

    GameRun& _game;
};

// Looks only at values, at any depth, and not at the names of fields. An ID that is named several
// times is kept once.
void collectResourceIDs(const Value& content, std::set<std::string>& ids)
{
    if (content.isText() && content.asText().starts_with("quorvel.assets."))
        ids.insert(content.asText());
    if (content.isArray()) {
        for (const Value& item : content.items())
            collectResourceIDs(item, ids);
    }
    if (content.isRecord()) {
        for (const auto& [name, field] : content.fields())
            collectResourceIDs(field, ids);
    }
}

constexpr const char* MENU_OF_A_NEW_GAME = "- - # # # # # # # # # # # # # # Points: 0";

} // namespace

TEST(Main, StartsTheServicesInOrder)
{
    // The listener has to be in the configuration before the game starts, because the first lines
    // are logged during the start.
    Record tree = Configuration::tree();
    tree.set("logListeners", Array{Record{{"type", classOf<LogRecorder>()}, {"level", LogLevel::INFO}}});

    const GameRun game;

    const std::string resources = "[INFO] framework.resources::ResourceManager: ";
    // Matches only the beginning of the line, so the order in which the three providers finish
    // does not matter, only that all come before the closing message.
    const auto providerLoaded = testing::StartsWith(resources + "Resource provider loaded: ");
    EXPECT_THAT(LogRecorder::lines,
                testing::ElementsAre("[INFO] framework.mvc::ModelFactory: Initializing",
                                     "[INFO] framework.settings::SettingsManager: Initializing",
                                     resources + "Initializing", providerLoaded, providerLoaded, providerLoaded,
                                     resources + "All resource providers loaded", "[INFO] quorvel::Main: Games loaded",
                                     "[INFO] framework.mvc::ViewManager: Initializing"));
    // The scene lies behind the component container, which is on the display list but not visible.
    EXPECT_EQ(game.host.root().getChildAt(0), ViewManager::currentScene()->parent());
    EXPECT_EQ(game.host.root().getChildAt(1), ModelFactory::componentContainer);
    EXPECT_FALSE(ModelFactory::componentContainer->visible());
}

TEST(Main, StoresANewGameButNoSettingsAtTheFirstStart)
{
    // Declared before the game so that the folder outlives it.
    const TemporaryFolder store;

    const GameRun game({.storeFolder = store.path()});

    EXPECT_THAT(store.read("Profile.json"), HasSubstr("playCount"));
    EXPECT_THAT(store.read("Profile.json"), testing::Not(HasSubstr("settings")));
}

TEST(Main, PlaysFromAnEmptyStoreToTheEndAndFindsItAllAgainAfterARestart)
{
    const TemporaryFolder store;
    const TemporaryFolder notes;
    const GameRunOptions options{.width = 120, .height = 200, .storeFolder = store.path()};
    // What changes in the child's memory does not come back to this process. The menu is therefore
    // handed over in a file of a second folder, apart from the store that the game itself uses.
    runInChildProcess([&] {
        GameRun game(options);
        EXPECT_EQ(describeMenu(game), MENU_OF_A_NEW_GAME);
        Playthrough playthrough(game);
        playthrough.win(0, 14);
        // The list does not grow until the level at place 15 is won, which adds five levels at
        // once. After those, End6 appears as the last one.
        EXPECT_EQ(listedLevels(game), 16);
        playthrough.win(15, 15);
        EXPECT_EQ(listedLevels(game), 21);
        playthrough.win(16, 20);
        game.press(game.wonScreen().nextLevelButton);
        EXPECT_EQ(game.levelID(), "End6");
        EXPECT_EQ(listedLevels(game), 22);
        // End6 has been opened but not won, so it adds one more - behind the counts of the 21
        // wins.
        EXPECT_EQ(describeMenu(game), playthrough.counts + "- Points: " + std::to_string(playthrough.points));
        notes.write("menu", describeMenu(game));
    });

    EXPECT_EQ(describeMenu(GameRun(options)), notes.read("menu"));
}

TEST(Main, StartsANewGameWhenTheStoredOnesAreUnreadableAndKeepsACopyOfThem)
{
    const TemporaryFolder store;
    // The 7 is not a saved game, and it makes the whole list unreadable. The game before it is not
    // resumed either, but it survives in the copy.
    const std::string damaged = R"({"games": [{"levels": [{"id": "Square", "bestSlices": 2}]}, 7]})";
    store.write("Profile.json", damaged);

    const GameRun game({.storeFolder = store.path()});

    EXPECT_EQ(describeMenu(game), MENU_OF_A_NEW_GAME);
    EXPECT_EQ(store.read("Profile.unreadable-1.json"), damaged);
    EXPECT_THAT(store.read("Profile.json"), HasSubstr("playCount"));
}

TEST(Main, ResumesTheGameThatWasSavedLastAndWritesNothing)
{
    const TemporaryFolder store;
    // The game saved last comes first in the list, so taking the last entry instead of comparing
    // the times would resume the wrong one. Square is the second button and shows its 2 slices,
    // and its win has opened the third level.
    const std::string stored = R"({"games": [
        {"lastSaved": 2000, "levels": [{"id": "Square", "slices": 2, "areaRatio": 0.25}]},
        {"lastSaved": 1000, "levels": []}]})";
    store.write("Profile.json", stored);

    EXPECT_EQ(describeMenu(GameRun({.storeFolder = store.path()})), "- 2 - # # # # # # # # # # # # # Points: 37");
    // The text must be the same to the last space, so even writing back equal content would fail
    // here.
    EXPECT_EQ(store.read("Profile.json"), stored);
}

TEST(Main, FallsBackFromAnUnusableControlSchemeAndKeepsTheOtherSettings)
{
    for (const std::string scheme : {"7", "0"}) {
        const TemporaryFolder store;
        store.write("Profile.json", R"({"settings": {"soundEffectsMuted": true, "controlScheme": )" + scheme + "}}");
        // Each scheme gets a process of its own, since the loop starts the game twice.
        runInChildProcess([&] {
            GameRun game({.storeFolder = store.path()});
            game.openLevel("Tutorial");
            // The mute comes from the same settings record as the bad scheme and must not be
            // dropped with it. The swipe then shows that the scheme taken instead can really cut:
            // some of the area is gone.
            EXPECT_TRUE(game.hud().muteCheckBox.checked());
            game.swipe({100, 150}, {100, 350});
            EXPECT_LT(game.remainingArea(), 1);
        });
    }
}

TEST(Main, FindsEveryResourceThatTheContentNames)
{
    const GameRun game;
    std::set<std::string> ids;
    collectResourceIDs(Configuration::tree(), ids);

    // Makes sure that the search has found levels, sounds and graphics. With an empty set the loop
    // below would check nothing and still pass.
    EXPECT_THAT(ids, testing::IsSupersetOf({"quorvel.assets.levels.EndLevel5", "quorvel.assets.sounds.SliceSecret",
                                            "quorvel.assets.graphics.SecretCursor"}));
    // The prefix decides how an ID is looked up. A sound fails by throwing, a graphic by coming
    // back empty.
    for (const std::string& id : ids) {
        if (id.starts_with("quorvel.assets.sounds."))
            EXPECT_NO_THROW(ResourceManager::getSound(id)) << id;
        else
            EXPECT_TRUE(ResourceManager::getGraphic(id)) << id;
    }
}
