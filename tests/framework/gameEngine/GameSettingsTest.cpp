/*
 * Checks that the game settings announce their changes, survive a restart and accept only usable
 * stored values. Whole settings are compared as JSON text: textOf() writes the actual ones, and
 * tidied() brings the expected ones into the same form. The later tests load a known state first
 * and then lay stored data over it, so they show both what is replaced and what is kept.
 */
#include "framework/gameEngine/GameSettings.h"

#include "framework/gameEngine/input/InputControlScheme.h"
#include "framework/settings/SettingsManager.h"
#include "platform/storage/Json.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"
#include "support/framework/SmallGame.h"

#include <cmath>
#include <limits>

using namespace framework;

namespace {

std::string textOf(const GameSettings& gameSettings)
{
    return toJson(gameSettings.serializeToObject());
}

// Reading and writing again drops the line breaks and spaces of the literals, which would
// otherwise spoil a text comparison.
std::string tidied(std::string_view json)
{
    return toJson(fromJson(json));
}

TEST(GameSettings, AnnouncesEverySetWithTheOldValue)
{
    GameSettings gameSettings;
    EventRecorder changes(gameSettings, ValueEvent::VALUE_CHANGED);
    gameSettings.setLanguage("de");
    gameSettings.setLanguage("de");
    gameSettings.setLanguage("fr");

    // Setting "de" again counts too, although nothing changes.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.events[2].propertyName, "language");
    EXPECT_EQ(changes.events[2].newValue, Value("fr"));
    EXPECT_EQ(changes.events[2].oldValue, Value("de"));
}

TEST(GameSettings, SurvivesARestartWithItsCustomScheme)
{
    const TemporaryFolder folder;
    const SmallGameOptions options{.host = {.storeFolder = folder.path()}};
    // A process of its own, so that no static state reaches the second game and the folder alone
    // links the two.
    runInChildProcess([&] {
        SmallGame game(options);
        const auto scheme = make<InputControlScheme>();
        scheme->id = 5;
        scheme->mouseMoveAction = 2;
        scheme->keyUpActions = {{65, 3}};
        SettingsManager::settings<GameSettings>()->setCustomControlScheme(scheme);
        SettingsManager::settings<GameSettings>()->setSoundEffectsMuted(true);
        game.host.runFrames();
    });

    const SmallGame game(options);
    const GameSettings& restored = *SettingsManager::settings<GameSettings>();
    const auto copy = cloneOf(restored);
    // The scheme went in with id 5, but 0 is expected here.
    const std::string expected = tidied(R"({
        "musicVolume": 0.5, "musicMuted": false, "soundEffectsVolume": 0.9, "soundEffectsMuted": true,
        "language": "en", "controlScheme": 1,
        "customControlScheme": {"id": 0, "name": null, "mouseUpAction": 0, "mouseDownAction": 0, "mouseMoveAction": 2,
                                "keyDownActions": [], "keyUpActions": [{"key": 65, "action": 3}]}})");
    EXPECT_EQ(toJson(fromJson(folder.read("Profile.json"))["settings"]), expected);
    EXPECT_EQ(textOf(*copy), expected);
    // The clone has a scheme of its own, so changing one does not touch the other.
    EXPECT_NE(copy->customControlScheme(), restored.customControlScheme());
}

TEST(GameSettings, KeepsWhatIsMissingOrUnusableAndReadsTheRestAsItStands)
{
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    // Muted music and scheme 2 differ from the untouched settings in the restart test, so a fall
    // back to those would show.
    const std::string before = tidied(R"({"musicVolume": 0.5, "musicMuted": true, "soundEffectsVolume": 0.9,
        "soundEffectsMuted": true, "language": "en", "controlScheme": 2, "customControlScheme": null})");
    // In turn: nothing stored, nulls, wrong types, numbers out of range or not whole, and NaN. The
    // number 0 does not pass for false, and 1e12 is too large for a 32-bit integer.
    const Value unusable[] = {
        Record{},
        fromJson(R"({"musicVolume": null, "musicMuted": null, "soundEffectsVolume": null, "soundEffectsMuted": null,
            "language": null, "controlScheme": null, "customControlScheme": null})"),
        fromJson(R"({"musicVolume": "loud", "musicMuted": 0, "soundEffectsVolume": [], "soundEffectsMuted": {},
            "language": 7, "controlScheme": 1e12, "customControlScheme": "mine"})"),
        Record{{"musicVolume", -1}, {"soundEffectsVolume", INFINITE}, {"controlScheme", 1.5}},
        Record{{"musicVolume", std::nan("")}, {"soundEffectsVolume", -INFINITE}}};
    for (const Value& stored : unusable) {
        // New for each record, so that one failure cannot colour the next.
        GameSettings gameSettings;
        gameSettings.deserializeFromObject(fromJson(before));
        gameSettings.deserializeFromObject(stored);
        EXPECT_EQ(textOf(gameSettings), before) << stored.toString();
    }

    GameSettings gameSettings;
    gameSettings.deserializeFromObject(fromJson(before));
    // Data that is no record at all is refused with an error, unlike a single bad entry.
    EXPECT_THROW(gameSettings.deserializeFromObject(5), Error);
    // Good and bad entries mixed: volume 0 is valid, -0.1 is dropped and leaves 0.9, and scheme -1
    // is taken as it stands.
    gameSettings.deserializeFromObject(
        Record{{"musicVolume", 0}, {"soundEffectsVolume", -0.1}, {"language", "de"}, {"controlScheme", -1}});
    EXPECT_EQ(textOf(gameSettings), tidied(R"({"musicVolume": 0, "musicMuted": true, "soundEffectsVolume": 0.9,
        "soundEffectsMuted": true, "language": "de", "controlScheme": -1, "customControlScheme": null})"));

    // No custom scheme was set before, so there are no older values to keep. The fractions 1.5 and
    // 3.5 end as 0, the key 65 stays although its action is unusable, and the stored id 5 is not
    // taken over.
    gameSettings.deserializeFromObject(
        Record{{"customControlScheme", Record{{"id", 5},
                                              {"mouseDownAction", 1.5},
                                              {"mouseMoveAction", 2},
                                              {"keyUpActions", Array{Record{{"key", 65}, {"action", 3.5}}}}}}});
    EXPECT_EQ(toJson(gameSettings.customControlScheme()->serializeToObject()),
              tidied(R"({"id": 0, "name": null, "mouseUpAction": 0, "mouseDownAction": 0, "mouseMoveAction": 2,
                  "keyDownActions": [], "keyUpActions": [{"key": 65, "action": 0}]})"));
}

} // namespace
