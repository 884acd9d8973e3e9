/*
 * Plays a level with an input behavior and checks which actions come out of simulated touches,
 * mouse moves and keys. The host's input reaches the behavior, which looks up the action in the
 * selected control scheme and sends it through the level; a listener writes it down as a short
 * line of text for the tests to compare. The level's view is scaled and shifted, so positions show
 * whether they were converted. Further tests change the settings while a level runs, since the
 * behavior follows them, and try out the fallback rules for the selection.
 */
#include "framework/gameEngine/input/LevelInputBehavior.h"

#include "framework/gameEngine/GameSettings.h"
#include "framework/gameEngine/input/ControlSchemeSelection.h"
#include "framework/input/InputEvent.h"
#include "framework/input/InputManager.h"
#include "framework/input/Key.h"
#include "framework/settings/SettingsManager.h"
#include "platform/object/Class.h"
#include "support/Testing.h"
#include "support/framework/SmallGame.h"

#include <gmock/gmock.h>
#include <utility>

using namespace framework;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int PRESS = 1;
constexpr int MOVE = 2;
constexpr int RELEASE = 3;
constexpr int HOLD = 4;
constexpr int TAP = 5;
constexpr int OTHER_PRESS = 6;

// Global because the listeners are plain functions with nowhere else to keep their notes.
std::vector<std::string> heard;

/// As in "+1 at 10,20" for an action and "-4" for the end of one.
void hear(const InputEvent& event)
{
    std::string line = (event.type() == InputEvent::ACTION.name ? "+" : "-") + std::to_string(event.action);
    // Keys have no position, and neither has a press that is cut short when monitoring stops.
    if (event.position)
        line += " at " + Value(event.position->x).toString() + "," + Value(event.position->y).toString();
    heard.push_back(line);
}

// Empties the list as it returns it, so each check sees what happened since the one before.
std::vector<std::string> takeHeard()
{
    return std::exchange(heard, {});
}

/// Listens from the level's very start.
class Ear : public LevelBehaviorBase {
public:
    // Listens from the constructor, before any behavior is activated, because a press that is
    // already down is sent while the level starts.
    Ear(std::string id, LevelState& level) : LevelBehaviorBase(std::move(id), level)
    {
        level.addEventListener(InputEvent::ACTION, &hear);
        level.addEventListener(InputEvent::ACTION_ENDED, &hear);
    }
};

/// Shows the level at twice its size, 100 pixels to the right.
class ZoomedController : public PlayControllerBase {
public:
    void initialize(const Value& data) override
    {
        // The view is placed before the base class starts the level, since a press carried over is
        // converted during that start.
        view->setUniformScale(2);
        view->setX(100);
        PlayControllerBase::initialize(data);
    }

protected:
    // Makes positions relative to the view: the stage point 140, 60 becomes (140 - 100) / 2 = 20
    // and 60 / 2 = 30.
    DisplayObject* coordinateObject() const override { return view.get(); }
};

Record binding(unsigned key, int action)
{
    return {{"key", key}, {"action", action}};
}

SmallGameOptions inputLevel(bool allowCustom = false)
{
    // A and B share one action while they are down, and B has a second one on its release, so the
    // tests can tell overlapping keys from separate ones.
    const Record standard{{"id", 1},
                          {"mouseDownAction", PRESS},
                          {"mouseMoveAction", MOVE},
                          {"mouseUpAction", RELEASE},
                          {"keyDownActions", Array{binding(Key::A, HOLD), binding(Key::B, HOLD)}},
                          {"keyUpActions", Array{binding(Key::B, TAP)}}};
    const Record other{{"id", 2}, {"mouseDownAction", OTHER_PRESS}};
    return {.level = {{"behaviors", Array{Record{{"id", "input"}, {"type", classOf<LevelInputBehavior>()}},
                                          Record{{"id", "ear"}, {"type", classOf<Ear>()}}}}},
            .controlSchemes = {{"controlSchemes", Array{standard, other}}, {"allowCustomControlSchemes", allowCustom}},
            .controllerType = &classOf<ZoomedController>()};
}

LevelInputBehavior& inputOf(const SmallGame& game)
{
    return *game.level().getBehaviorByType<LevelInputBehavior>(false);
}

GameSettings& currentSettings()
{
    return *SettingsManager::settings<GameSettings>();
}

TEST(LevelInputBehavior, SendsPointerActionsFromAnywhereOnTheStageInTheLevelsCoordinates)
{
    SmallGame game(inputLevel());
    game.play();

    game.host.touchDown({20, 40});
    game.host.touchMove({140, 60});
    EXPECT_TRUE(inputOf(game).actionIsActive(PRESS));
    EXPECT_EQ(inputOf(game).getActionPosition(PRESS), (Point{20, 30}));
    game.host.touchUp({160, 80});

    // The press begins left of the view, at -40, and is still sent. On release the end of the
    // press comes before the release action.
    EXPECT_THAT(takeHeard(), ElementsAre("+1 at -40,20", "+2 at 20,30", "-1 at 30,40", "+3 at 30,40"));
    EXPECT_FALSE(inputOf(game).actionIsActive(PRESS));
    // The position of a press goes with the press, whereas the last position of a move stays
    // available.
    EXPECT_FALSE(inputOf(game).getActionPosition(PRESS));
    EXPECT_TRUE(inputOf(game).getActionPosition(MOVE));
}

TEST(LevelInputBehavior, TakesLeavingTheStageForARelease)
{
    SmallGame game(inputLevel());
    game.play();
    game.host.mouseDown({100, 0});
    game.host.mouseLeave();
    // Leaving has already ended the press at its last position, so this late release must not be
    // reported again.
    game.host.mouseUp({100, 0});

    EXPECT_THAT(takeHeard(), ElementsAre("+1 at 0,0", "-1 at 0,0", "+3 at 0,0"));
}

TEST(LevelInputBehavior, HoldsAnActionUntilTheLastOfItsKeysIsReleased)
{
    SmallGame game(inputLevel());
    game.play();
    // Four key downs give just two actions. C is bound to nothing and A comes twice, as when a
    // held key repeats.
    for (const unsigned key : {Key::A, Key::A, Key::B, Key::C})
        game.host.keyDown(key);
    // No end is sent here, as B still holds the action. Releasing B ends it, and then B's own
    // release action follows.
    game.host.keyUp(Key::A);
    game.host.keyUp(Key::C);
    EXPECT_THAT(takeHeard(), ElementsAre("+4", "+4"));

    game.host.keyUp(Key::B);
    EXPECT_THAT(takeHeard(), ElementsAre("-4", "+5"));
    EXPECT_TRUE(inputOf(game).actionExists(TAP));
    EXPECT_FALSE(inputOf(game).actionExists(OTHER_PRESS));
}

TEST(LevelInputBehavior, CarriesAPressAndAHeldKeyIntoANewLevel)
{
    SmallGame game(inputLevel());
    game.host.touchDown({140, 60});
    game.host.keyDown(Key::A);
    game.play();

    // The press is sent again for the new level, in its coordinates. The held key is taken over
    // silently: its action is active but no event was sent.
    EXPECT_THAT(takeHeard(), ElementsAre("+1 at 20,30"));
    EXPECT_TRUE(inputOf(game).actionIsActive(PRESS));
    EXPECT_TRUE(inputOf(game).actionIsActive(HOLD));
}

TEST(LevelInputBehavior, EndsHeldActionsWhenItStopsAndMakesUpForAMissedRelease)
{
    SmallGame game(inputLevel());
    game.play();
    game.host.touchDown({100, 0});
    game.host.keyDown(Key::B);
    heard.clear();

    inputOf(game).stopMonitoring();
    game.host.touchMove({7, 8});
    game.host.touchUp({7, 8});
    game.host.keyUp(Key::B);
    // Stopping ends both actions at once and without a position. The move and the releases that
    // follow go unheard.
    EXPECT_THAT(takeHeard(), ElementsAre("-1", "-4"));
    EXPECT_FALSE(inputOf(game).getActionPosition(MOVE));

    // The touch was lifted in the meantime, so its end and the release action are sent now.
    // Monitoring was started on the root this time, so 7, 8 is not converted to the view's
    // coordinates. The key's release is not made up for.
    inputOf(game).startMonitoring(game.host.root());
    EXPECT_THAT(takeHeard(), ElementsAre("-1 at 7,8", "+3 at 7,8"));
}

TEST(LevelInputBehavior, SendsNothingForAKeyThatAnEarlierListenerUsedToStopIt)
{
    // Static, because the listener is a plain function pointer and can't capture the game.
    static SmallGame* running = nullptr;
    SmallGame game(inputLevel());
    running = &game;
    const auto stop = +[] { inputOf(*running).stopMonitoring(); };
    // Added before the level starts, so these run ahead of the behavior's own listeners and stop
    // it while the key event is still on its way.
    InputManager::addEventListener(KeyboardEvent::KEY_DOWN, stop);
    InputManager::addEventListener(KeyboardEvent::KEY_UP, stop);
    game.play();

    game.host.keyDown(Key::B);
    EXPECT_THAT(takeHeard(), IsEmpty());

    inputOf(game).startMonitoring(game.host.root());
    game.host.keyUp(Key::B);
    // B was still down when monitoring began again, so its action was active. The end comes from
    // stopping; the release action "+5" must not follow, because the behavior was stopped before
    // the key reached it.
    EXPECT_THAT(takeHeard(), ElementsAre("-4"));
}

TEST(LevelInputBehavior, FollowsTheSchemeThatTheSettingsSelect)
{
    SmallGame game(inputLevel(true));
    game.play();
    // Clears the list first and returns the press alone, leaving out the rest of the tap.
    const auto pressAction = [&] {
        heard.clear();
        game.host.tap({120, 20});
        return heard.at(0);
    };
    const auto custom = make<InputControlScheme>();
    custom->mouseDownAction = 9;

    currentSettings().setControlScheme(2);
    EXPECT_EQ(pressAction(), "+6 at 10,10");
    // Scheme 0 means the custom one. None has been stored yet, so the default scheme stands in
    // until one is set.
    currentSettings().setControlScheme(0);
    EXPECT_EQ(pressAction(), "+1 at 10,10");
    currentSettings().setCustomControlScheme(custom);
    EXPECT_EQ(pressAction(), "+9 at 10,10");
    // Goes back to the defaults, and the behavior has to follow that change as well.
    SettingsManager::loadDefaultSettings();
    EXPECT_EQ(pressAction(), "+1 at 10,10");

    game.host.touchDown({0, 0});
    heard.clear();
    currentSettings().setCustomControlScheme(custom);
    currentSettings().setMusicMuted(true);
    // A press is being held, and restarting the monitoring would be heard as its end. Neither
    // change affects the selected scheme, so nothing may be sent.
    EXPECT_THAT(heard, IsEmpty());
}

TEST(LevelInputBehavior, StopsMonitoringWhenTheSchemeCannotBeSelected)
{
    SmallGame game(inputLevel());
    game.play();

    // The error comes out of the setter itself, because the behavior reacts to the change while
    // the setter runs. The bad value stays stored, which is why starting the level again fails
    // with the message for -1.
    EXPECT_EQ(errorMessageOf([] { currentSettings().setControlScheme(7); }), "Control scheme not found: 7");
    EXPECT_FALSE(inputOf(game).isMonitoring());
    EXPECT_EQ(errorMessageOf([] { currentSettings().setControlScheme(-1); }), "Default control scheme not allowed");
    EXPECT_EQ(errorMessageOf([&] { game.play(); }), "Default control scheme not allowed");
}

TEST(ControlSchemeSelection, NeedsTheDefaultSchemeToStandInForAMissingCustomOne)
{
    // Custom schemes are allowed, but there is neither a custom one nor any other to fall back on.
    const SmallGame game({.controlSchemes = {{"allowCustomControlSchemes", true}}});
    currentSettings().setControlScheme(0);
    EXPECT_EQ(errorMessageOf(&selectControlScheme), "Default control scheme not found");
}

TEST(ControlSchemeSelection, FallsBackOnlyFromAChoiceThatCannotBeSelected)
{
    const SmallGame game(inputLevel());
    currentSettings().setMusicMuted(true);

    // Scheme 2 exists and is kept. 7 doesn't exist, and 0 asks for a custom scheme, which this
    // level doesn't allow, so both become 1.
    for (const auto& [stored, expected] : {std::pair{2, 2}, {7, 1}, {0, 1}}) {
        currentSettings().setControlScheme(stored);
        fallBackToDefaultControlScheme();
        EXPECT_EQ(currentSettings().controlScheme(), expected);
    }
    // The fallback replaces the choice of scheme and leaves the other settings alone.
    EXPECT_TRUE(currentSettings().musicMuted());
}

} // namespace
