/*
 * Checks that settings survive a restart, fall back to defaults when the stored ones cannot be
 * read, and announce their changes. A restart is played by running each piece of work in a child
 * process, so static state is fresh every time and only the temporary folder carries over. The
 * last test needs no storage and listens to the events within one process.
 */
#include "framework/settings/SettingsManager.h"
#include "framework/settings/LSOSettingsStorageModel.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"
#include "support/framework/Services.h"
#include "support/framework/TestSettings.h"

#include <gmock/gmock.h>

using namespace framework;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SettingsManagerTest : public testing::Test {
protected:
    /// One run of the program on the folder, which ends with the frame in which the work was done.
    void run(const std::function<void(TestSettings&)>& work)
    {
        runInChildProcess([&] {
            TestHost host({.storeFolder = folder.path()});
            const Record settings{{"settingsType", classOf<TestSettings>()},
                                  {"defaultSettings", Record{{"musicVolume", 0.25}}}};
            // The storage is an ordinary model, so it is set up through the models list and not
            // through the settings entry.
            startServices(host, {{"models", Array{storage}}, {"settings", settings}});
            work(*SettingsManager::settings<TestSettings>());
            // Changes are written with the frame, so without this one a run would end before its
            // changes reach the folder.
            host.runFrames();
        });
    }

    TemporaryFolder folder;
    // A member, so that a test can alter the storage entry before its first run.
    Record storage{{"type", classOf<LSOSettingsStorageModel>()}, {"sharedObjectName", "Profile"}};
};

} // namespace

TEST_F(SettingsManagerTest, WritesNothingUntilAChangeWhichThenSurvivesARestart)
{
    run([](TestSettings& settings) { EXPECT_EQ(settings.musicVolume(), 0.25); });
    EXPECT_THAT(folder.fileNames(), IsEmpty());

    run([](TestSettings& settings) {
        settings.setMusicVolume(0.75);
        // A class as a value checks that more than plain numbers and texts comes back in its own
        // type.
        settings.set("favourite", classOf<TestSettings>());
    });
    run([](TestSettings& settings) {
        EXPECT_EQ(settings.musicVolume(), 0.75);
        EXPECT_EQ(settings.get("favourite"), classOf<TestSettings>());
        EXPECT_EQ(SettingsManager::defaultSettings<TestSettings>()->musicVolume(), 0.25);
        // Going back to the defaults counts as a change too: the next run finds 0.25 and not the
        // stored 0.75.
        SettingsManager::loadDefaultSettings();
    });
    run([](TestSettings& settings) { EXPECT_EQ(settings.musicVolume(), 0.25); });
    EXPECT_THAT(folder.fileNames(), ElementsAre("Profile.json"));
}

TEST_F(SettingsManagerTest, FallsBackToTheDefaultsAndKeepsACopyOfWhatItCouldNotRead)
{
    // The fourth content has a valid volume of 1 beside a language of the wrong type. The expected
    // 0.25 shows that stored settings are taken as a whole or not at all.
    for (const std::string unreadable :
         {"null", "7", "[]", R"({"musicVolume": 1, "language": 5})", R"({"x": {"__type": "no.Such"}})"}) {
        SCOPED_TRACE(unreadable);
        const std::string content = R"({"settings": )" + unreadable + "}";
        folder.write("Profile.json", content);
        // Copies from earlier passes stay in the folder, so the count has to be taken anew: one
        // file grows to two in the first pass, two to three in the second.
        const std::size_t filesBefore = folder.fileNames().size();

        run([](TestSettings& settings) { EXPECT_EQ(settings.musicVolume(), 0.25); });
        // Merely reading a file that cannot be used must leave it untouched.
        EXPECT_EQ(folder.read("Profile.json"), content);

        run([](TestSettings& settings) {
            // Two changes in one run, yet only one copy may be added.
            settings.setMusicMuted(true);
            settings.setSoundEffectsMuted(true);
        });
        ASSERT_EQ(folder.fileNames().size(), filesBefore + 1);
        // Relies on the newest copy being the last in the list of names.
        EXPECT_EQ(folder.read(folder.fileNames().back()), content);
        EXPECT_THAT(folder.read("Profile.json"), HasSubstr("musicMuted"));
    }
}

TEST_F(SettingsManagerTest, WritesAtOnceWhenAskedToAndHasDefaultNames)
{
    storage.set("sharedObjectName", "");
    storage.set("manualFlush", true);
    run([&](TestSettings& settings) {
        settings.setLanguage("nl");
        // Reads the file inside the run, before the closing frame, so only an immediate write can
        // satisfy it.
        EXPECT_THAT(folder.read("profile.json"), testing::AllOf(HasSubstr(R"("settings")"), HasSubstr(R"("nl")")));
    });
}

TEST(SettingsManager, AnnouncesReplacementsAndTheChangesOfTheSettingsInUseOnly)
{
    EventRecorder<Event> inits;
    EventRecorder<ValueEvent> changes;
    // The listeners come before the services start, otherwise the INIT and the first settings
    // event would be missed.
    SettingsManager::addEventListener(Event::INIT, &inits, &EventRecorder<Event>::record);
    SettingsManager::addEventListener(ValueEvent::VALUE_CHANGED, &changes, &EventRecorder<ValueEvent>::record);
    TestHost host;
    startServices(host);

    // Holds on to the first settings object, so that it can still be changed after it has been
    // replaced.
    const auto first = refTo(*SettingsManager::settings<TestSettings>());
    first->setLanguage("nl");
    SettingsManager::loadDefaultSettings();
    // These settings are no longer in use, so this change must not appear among the events.
    first->setLanguage("de");

    const auto change = [](const std::string& name, const Value& newValue, const Value& oldValue) {
        return testing::AllOf(testing::Field(&ValueEvent::propertyName, name),
                              testing::Field(&ValueEvent::newValue, newValue),
                              testing::Field(&ValueEvent::oldValue, oldValue));
    };
    // Replacing the settings later sends a value change but no second INIT.
    EXPECT_EQ(inits.count(), 1);
    // Both settings events carry no old value, even the second, which does replace an object.
    EXPECT_THAT(changes.events, ElementsAre(change("settings", first, {}), change("language", "nl", "en"),
                                            change("settings", refTo(*SettingsManager::settings()), {})));
}
