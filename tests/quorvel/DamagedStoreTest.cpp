/*
 * Damages one of the two stored files, lets the game play on it, and checks that nothing of the
 * player's is lost. A DamagedStore does all of this in its constructor: it writes the files, works
 * out how loud the sound effects should be, and has a child process win a level and listen.
 * Afterwards its methods look at what is left in the folder. A damaged value counts as kept when a
 * copy of the whole file exists or when the value is still in its place, unless the game was free
 * to replace it.
 */
#include "framework/input/Key.h"
#include "framework/media/SoundManager.h"
#include "framework/util/ObjectUtility.h"
#include "platform/storage/Json.h"
#include "support/Sounds.h"
#include "support/Testing.h"
#include "support/quorvel/Cut.h"
#include "support/quorvel/GameRun.h"

#include <algorithm>
#include <gmock/gmock.h>

using namespace quorvel;

namespace {

struct StoreFile {
    std::string name;
    std::string content;
};

const StoreFile PROFILE{"Profile.json", R"({"games": [{
    "id": "0001020304-0506-0708-090A-0B0C0D0E0F", "gameTypeID": null, "lastSaved": 16e11, "created": 15e11,
    "playCount": 1, "levels": [
        {"id": "Square", "slices": 90, "bestSlices": 80, "areaRatio": 0.3, "bestAreaRatio": 0.3},
        {"id": "Triangle", "slices": 4, "bestSlices": 3, "areaRatio": 0.25, "bestAreaRatio": 0.2}]}],
    "settings": {"musicVolume": 0.5, "musicMuted": false, "soundEffectsVolume": 0.9, "soundEffectsMuted": false,
        "language": "en", "controlScheme": 1, "customControlScheme": {"id": 0, "name": "own", "mouseUpAction": 0,
        "mouseDownAction": 1, "mouseMoveAction": 2, "keyDownActions": [{"key": 65, "action": 1}], "keyUpActions": []}}})"};

const StoreFile RATING{"rating.json", R"({"startingDate": 15e11, "lastRequestDate": 16e11, "rated": false})"};

constexpr double DEFAULT_EFFECTS_VOLUME = 0.9;

/// What the player should hear of the sound effects: nothing when the stored settings mute them, else the stored volume
/// where there is one, or else the default. An output plays at most at full volume.
double effectsVolumeAfter(const std::string& profileContent)
{
    // If the text cannot be parsed, this stays an empty value in which neither a mute nor a volume
    // is found, and the default is expected. A stored -1 also leads to 0.9, while 1e300 is cut to
    // 1. Only a real true mutes, not a number or a text.
    Value settings;
    try {
        settings = fromJson(profileContent)["settings"];
    } catch (const std::exception&) {
        // The file cannot be read at all.
    }
    if (settings["soundEffectsMuted"] == Value(true))
        return 0;
    const Value& volume = settings["soundEffectsVolume"];
    return volume.isNumber() && volume.asNumber() >= 0 ? std::min(volume.asNumber(), 1.0) : DEFAULT_EFFECTS_VOLUME;
}

/// At which volume a sound effect reaches the mixed samples, once the game's own sounds have ended.
double heardEffectsVolume(GameRun& game)
{
    constexpr float LEVEL = 0.5;
    // The second lets other sounds fade out, and the first takeSamples throws away what was mixed
    // until then. The steady sound then gives the volume by itself: a sample of 0.45 divided by
    // the level 0.5 is 0.9. No samples at all count as silence.
    game.host.runSeconds(1);
    game.host.takeSamples();
    SoundManager::playSoundEffect(*steadySound(LEVEL, SAMPLES_PER_FRAME));
    game.host.runFrames();
    const std::vector<float> samples = game.host.takeSamples();
    return samples.empty() ? 0 : samples.front() / LEVEL;
}

/// Makes the game write all that it ever writes: its settings, its saved games and the time of a rating request. Then
/// the sound effects must still be heard as loud as the settings say.
void muteAndWinALevel(const TemporaryFolder& folder, double effectsVolume)
{
    GameRun game({.width = 48, .height = 80, .storeFolder = folder.path()});
    game.host.tap(game.levelButton("Square"));
    // The second press takes the mute back, so the settings are written but the expected volume
    // still holds.
    game.host.pressKey(Key::M);
    game.host.pressKey(Key::M);
    // The limit keeps a level that cannot be won from running forever. A frame without a clear cut
    // just passes, and the next one looks again.
    for (int frame = 0; frame < 100 && game.level().status() != LevelStatus::WON; ++frame) {
        if (const auto cut = largestClearCut(LevelSight(game)))
            game.swipe(cut->from, cut->to);
        game.host.runFrames();
    }
    ASSERT_EQ(game.level().status(), LevelStatus::WON);
    for (int frame = 0; frame < 100 && !game.shows<WonLevelViewBase>(); ++frame) {
        // The rating request is the first of the adverts.
        game.host.queueRandom({0});
        game.host.runFrames();
    }
    game.host.tap(game.wonScreen().mainMenuButton);
    // The win must count even when the game started from a damaged profile: the next level is
    // open, and the won one is in the file.
    EXPECT_TRUE(game.levelButton("Triangle").enabled());
    EXPECT_THAT(folder.read(PROFILE.name), testing::HasSubstr("Square"));
    EXPECT_NEAR(heardEffectsVolume(game), effectsVolume, 1e-6);
}

/// One of the two files is replaced with the given one before the game is played.
class DamagedStore {
public:
    explicit DamagedStore(StoreFile damaged) : _damaged(std::move(damaged))
    {
        // The damaged file is written last and so replaces the good one of the same name. Its name
        // must therefore be that of PROFILE or RATING.
        for (const StoreFile& file : {PROFILE, RATING, _damaged})
            _folder.write(file.name, file.content);
        // Has to be read before the game runs, since the game writes this file again.
        const double effectsVolume = effectsVolumeAfter(_folder.read(PROFILE.name));
        runInChildProcess([&] { muteAndWinALevel(_folder, effectsVolume); });
    }

    std::vector<std::string> fileNames() const { return _folder.fileNames(); }

    // Compares the raw text, so a copy of broken JSON counts too, but only if not a single byte
    // has changed.
    bool hasCopy() const
    {
        return std::ranges::any_of(fileNames(), [this](const std::string& name) {
            return name.find("unreadable") != std::string::npos && _folder.read(name) == _damaged.content;
        });
    }

    // Both sides are compared as JSON, so lists and records are compared with all that they
    // contain. This reads the file under its own name, not a copy.
    bool stillHolds(const Array& path, const Value& value) const
    {
        const Value file = fromJson(_folder.read(_damaged.name));
        return toJson(ObjectUtility::getProperty(file, path)) == toJson(value);
    }

private:
    TemporaryFolder _folder;
    StoreFile _damaged;
};

// The tree is const, yet setProperty changes the record behind it, and toJson then writes the
// changed field. A field that does not exist yet is added.
StoreFile withField(const StoreFile& file, const Array& path, const Value& value)
{
    const Value tree = fromJson(file.content);
    ObjectUtility::setProperty(tree, path, value);
    return {file.name, toJson(tree)};
}

void expectCopyWhenCutOff(const StoreFile& file, std::size_t length)
{
    SCOPED_TRACE(file.name + " cut off at " + std::to_string(length));
    EXPECT_TRUE(DamagedStore({file.name, file.content.substr(0, length)}).hasCopy());
}

/// Whether the game can use the value, and then has every right to change it or to add to it.
bool isGoodInItsPlace(const Array& path, const Value& value)
{
    const Value& name = path[path.size() - 1];
    if (value.isNull() || (value.isRecord() && value.asRecord().empty()) || (value.isArray() && value.items().empty()))
        return true;
    if (!value.isNumber())
        return false;
    const double number = value.asNumber();
    if (name == "slices" || name == "bestSlices")
        return number == 0 || number == 7;
    if (name == "areaRatio" || name == "bestAreaRatio")
        return number == 0 || number == 0.5;
    return name == "lastSaved" || name == "lastRequestDate";
}

void expectNothingLost(const StoreFile& file, const Array& path, std::string_view json)
{
    SCOPED_TRACE(file.name + " with " + std::string(json) + " at " + Value(path).toString());
    const Value value = fromJson(json);
    // The game is played even if the value turns out to be good in its place, so the check of the
    // volume runs for each value.
    const DamagedStore store(withField(file, path, value));
    EXPECT_TRUE(isGoodInItsPlace(path, value) || store.hasCopy() || store.stillHolds(path, value));
}

// Lists every branch before what is inside it, such as games, then games 0, then games 0 id. The
// root itself is not listed. Each path is a copy, since pushing onto the given one would also
// lengthen it for the branches that follow.
void collectPaths(const Value& tree, const Array& path, std::vector<Array>& paths)
{
    const auto descend = [&](const Value& step, const Value& branch) {
        Array longer = Array::from(path);
        longer.push(step);
        paths.push_back(longer);
        collectPaths(branch, longer, paths);
    };
    if (tree.isRecord()) {
        for (const auto& [name, value] : tree.asRecord())
            descend(name, value);
    } else if (tree.isArray()) {
        for (std::size_t index = 0; index < tree.asArray().size(); ++index)
            descend(index, tree.asArray()[index]);
    }
}

using AnyField = testing::TestWithParam<const char*>;

} // namespace

TEST(DamagedStore, ASoundOneIsNotCopied)
{
    const DamagedStore store(PROFILE);
    EXPECT_THAT(store.fileNames(), testing::ElementsAre(PROFILE.name, RATING.name));
    // The game wins Square only, so the stored result of Triangle has to stay as it was.
    EXPECT_TRUE(store.stillHolds({"games", 0, "levels", 1, "bestSlices"}, 3));
}

TEST(DamagedStore, AFileThatIsCutOffOrHoldsNoRecordIsKept)
{
    // An empty file, one that lacks just its last brace, and one that ends within a number, at
    // "15e". The two below are complete, but one holds a list instead of a record and the other a
    // number too large for a double.
    expectCopyWhenCutOff(PROFILE, 0);
    expectCopyWhenCutOff(PROFILE, PROFILE.content.size() - 1);
    expectCopyWhenCutOff(RATING, 20);
    EXPECT_TRUE(DamagedStore({PROFILE.name, "[]"}).hasCopy());
    EXPECT_TRUE(DamagedStore({PROFILE.name, R"({"games": [{"created": 1e999}]})"}).hasCopy());
}

TEST(DamagedStore, AnUnusableFieldOfASavedGameIsNotLost)
{
    expectNothingLost(PROFILE, {"games"}, "7");
    expectNothingLost(PROFILE, {"games", 0, "id"}, R"("text")");
    expectNothingLost(PROFILE, {"games", 0, "levels"}, R"("text")");
    expectNothingLost(PROFILE, {"games", 0, "levels", 0, "bestSlices"}, "-1");
    expectNothingLost(PROFILE, {"games", 0, "levels", 0, "areaRatio"}, "1e300");
    // This is 2 to the power of 32, one more than 32 bits can hold. Cut down to them it would
    // become 0 and look like a proper count.
    expectNothingLost(PROFILE, {"games", 0, "levels", 1, "slices"}, "4294967296");
    expectNothingLost(PROFILE, {"games", 0, "fromALaterVersion"}, "true");
}

TEST(DamagedStore, AnUnusableSettingOrRatingFieldIsNotLostAndSilencesNothing)
{
    expectNothingLost(PROFILE, {"settings"}, "{}");
    // The volume expected here is the default, as it is for -1 and the text. With 1e300 it is full
    // volume, and with the mute set to true it is silence.
    expectNothingLost(PROFILE, {"settings", "soundEffectsVolume"}, "null");
    expectNothingLost(PROFILE, {"settings", "soundEffectsVolume"}, "-1");
    expectNothingLost(PROFILE, {"settings", "soundEffectsVolume"}, R"("text")");
    expectNothingLost(PROFILE, {"settings", "soundEffectsVolume"}, "1e300");
    expectNothingLost(PROFILE, {"settings", "soundEffectsMuted"}, "true");
    expectNothingLost(PROFILE, {"settings", "language"}, R"("text")");
    expectNothingLost(PROFILE, {"settings", "controlScheme"}, "7");
    expectNothingLost(PROFILE, {"settings", "controlScheme"}, "-1");
    expectNothingLost(RATING, {"lastRequestDate"}, "[7]");
}

// The exhaustive forms take minutes. Run them with --gtest_also_run_disabled_tests.
TEST(DamagedStore, DISABLED_AFileCutOffAtAnyLengthIsKept)
{
    for (const StoreFile& file : {PROFILE, RATING}) {
        // The full length is left out, because that file would be sound.
        for (std::size_t length = 0; length < file.content.size(); ++length)
            expectCopyWhenCutOff(file, length);
    }
}

TEST_P(AnyField, DISABLED_MayHoldTheValue)
{
    for (const StoreFile& file : {PROFILE, RATING}) {
        std::vector<Array> paths;
        collectPaths(fromJson(file.content), {}, paths);
        for (const Array& path : paths)
            expectNothingLost(file, path, GetParam());
    }
}

// A new number in this list may also need a place in isGoodInItsPlace, which knows only the ones
// given here.
INSTANTIATE_TEST_SUITE_P(DamagedStore, AnyField,
                         testing::Values("null", "true", "0", "-1", "0.5", "7", "4294967296", "1e300", "-1e300",
                                         R"("")", R"("text")", "[]", "[7]", "{}", R"({"__type": "no.Such"})"));
