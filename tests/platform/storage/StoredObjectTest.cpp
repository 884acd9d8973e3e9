/*
 * Checks that a stored object survives in its JSON file whatever happens to the disk, the folder,
 * the file's contents or the writing process. Changes are kept in memory until a flush, which the
 * test host triggers at the end of a frame, on losing focus and at quit, or which a test calls
 * itself. To see what truly reached the disk, tests open a second object on the same folder, or
 * read the file directly. Failures are provoked for real, with file size limits, links and killed
 * processes, and must show up as single complaints on the error stream.
 */
#include "platform/storage/StoredObject.h"

#include "platform/object/Class.h"
#include "platform/storage/Json.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

#include <bit>
#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// While it lasts, no file can grow beyond 1000 bytes.
class FullDisk {
public:
    FullDisk()
    {
        // By default this signal would kill the process at the limit. Ignored, it lets the write
        // fail with an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops. Lowering the hard one could not be undone by an ordinary
        // user, and the destructor has to restore it.
        const rlimit limit{1000, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

// Twice the limit of FullDisk, so anything containing this text cannot be written while that
// lasts.
const std::string TOO_MUCH(2000, 'x');

// Counting line ends makes a repeated complaint fail the test just as a missing one does.
void expectOneComplaint(const std::string& part, const std::function<void()>& work)
{
    testing::internal::CaptureStderr();
    work();
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_THAT(complaints, HasSubstr(part));
    EXPECT_EQ(std::ranges::count(complaints, '\n'), 1) << complaints;
}

struct LocalStorage : testing::Test {
    TemporaryFolder folder;

    // A new object has to read the file afresh, so it shows what is on disk and not what another
    // object still holds in memory. The folder is passed as a function because it may be asked for
    // again later.
    Ref<StoredObject> reopen() const
    {
        return make<StoredObject>([this] { return folder.path(); }, "Profile");
    }
};

} // namespace

TEST_F(LocalStorage, WritesAtTheEndOfTheFrameOnLosingFocusAndAtQuit)
{
    {
        TestHost host({.storeFolder = folder.path()});
        const auto profile = host.application().openStoredObject("Profile");
        EXPECT_EQ(host.application().openStoredObject("Profile"), profile);
        EXPECT_FALSE(profile->hasData());
        // Frames without any change must not create a file.
        host.runFrames();
        EXPECT_THAT(folder.fileNames(), ElementsAre());

        // The change is made during the frame and must be in the file when that same frame is
        // over.
        EventRecorder frames(host.root(), Event::ENTER_FRAME, [&](Event&) { profile->set("when", "frame"); });
        host.runFrames();
        EXPECT_EQ(folder.read("Profile.json"), "{\n  \"when\": \"frame\"\n}\n");

        // No frame runs between this change and the check, so the flush has to come after the
        // handlers of the deactivation.
        EventRecorder losses(host.application(), Event::DEACTIVATE, [&](Event&) { profile->set("when", "focus"); });
        host.loseFocus();
        EXPECT_EQ(reopen()->get("when"), "focus");

        profile->remove("when");
        host.application().quit();
        EXPECT_FALSE(reopen()->hasData());
        // Set after quitting, so only the destruction at the end of this block can still store it.
        // The null also shows that a property with a null value counts as present.
        profile->set("last", nullptr);
    }
    EXPECT_TRUE(reopen()->has("last"));
    EXPECT_THAT(folder.fileNames(), ElementsAre("Profile.json"));
}

TEST_F(LocalStorage, SharesNothingWithItsCallers)
{
    const auto profile = reopen();
    Record game{{"slices", 3}, {"won", true}};
    profile->set("games", Array{game, "text"});
    // Changes the caller's record after it was stored, and the next line changes what get()
    // returned. Neither 4 nor 5 may reach the object, so values are copied on the way in and on
    // the way out.
    game.set("slices", 4);
    profile->get("games").asArray()[0].asRecord().set("slices", 5);
    EXPECT_EQ(profile->get("games").toString(), "[{slices: 3, won: true}, text]");
}

TEST_F(LocalStorage, GivesNumbersBackBitForBit)
{
    Array numbers{0.0, -0.0, 0.1 + 0.2, -7, 1'700'000'000'123, 0x1p53, 0x1p63, -1e300, 5e-324, 0x1.fffffffffffffp1023};
    // Steps through scattered 64-bit patterns, wrapping on overflow, and uses each as a double.
    // Infinities and NaN are skipped because JSON cannot express them.
    for (std::uint64_t bits = 1; numbers.size() < 2000; bits = bits * 6364136223846793005U + 1) {
        if (std::isfinite(std::bit_cast<double>(bits)))
            numbers.push(std::bit_cast<double>(bits));
    }
    const auto profile = reopen();
    profile->set("numbers", numbers);
    ASSERT_TRUE(profile->flush());

    const Array read = reopen()->get("numbers").asArray();
    // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
    for (std::size_t index = 0; index < numbers.size(); ++index)
        ASSERT_EQ(std::bit_cast<long>(read[index].asNumber()), std::bit_cast<long>(numbers[index].asNumber()));
    EXPECT_THAT(folder.read("Profile.json"), HasSubstr(" 1700000000123,"));
}

TEST_F(LocalStorage, NeverWritesWhatItCouldNotRead)
{
    const auto profile = reopen();
    profile->set("odd", Record{{"nan", NAN}, {"infinite", -INFINITY}, {"a\xFF", "b\xC3"}});
    EXPECT_THROW(profile->set("class", classOf<Object>()), Error);

    Value deep = 1;
    // After the last round the value has MAX_JSON_DEPTH records around the 1, one more than the
    // deepest that was accepted. The refused set() must leave the previous value in place, which
    // is why deep["in"] is what comes back at the end.
    for (int depth = 0; depth < MAX_JSON_DEPTH; ++depth) {
        profile->set("deep", deep);
        deep = Record{{"in", deep}};
    }
    EXPECT_THROW(profile->set("deep", deep), Error);

    ASSERT_TRUE(profile->flush());
    EXPECT_EQ(reopen()->get("odd").toString(), "{nan: null, infinite: null, a\uFFFD: b\uFFFD}");
    EXPECT_EQ(reopen()->get("deep").toString(), deep["in"].toString());
}

TEST_F(LocalStorage, SetsEachUnreadableFileAsideUnderANameOfItsOwn)
{
    // Valid in its brackets but nested 200,000 deep, so a reader that recursed without a limit
    // would exhaust the stack.
    const std::string abyss = "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + ",\"b\":1}";
    const std::vector<std::string> contents{"", "{\"games\": [{\"id\"", "\xFF\xFE", "[1]", "{\"a\": 1e999}", abyss};
    for (std::size_t index = 0; index < contents.size(); ++index) {
        folder.write("Profile.json", contents[index]);
        const std::string copy = "Profile.unreadable-" + std::to_string(index + 1) + ".json";
        expectOneComplaint(copy, [&] { EXPECT_FALSE(reopen()->hasData()); });
        EXPECT_EQ(folder.read(copy), contents[index]);
        // The files are just the copies made so far, so Profile.json itself is gone after each
        // round and the numbers of earlier copies are not reused.
        EXPECT_EQ(folder.fileNames().size(), index + 1);
    }
}

TEST_F(LocalStorage, NeverOverwritesAFileThatItCannotOpen)
{
    // A link to itself keeps even the superuser out.
    const std::string path = folder.path() + "/Profile.json";
    std::filesystem::create_symlink(path, path);
    Ref<StoredObject> profile;
    expectOneComplaint("Cannot open Profile.json", [&] { profile = reopen(); });
    profile->set("games", 1);
    // A file that could not be opened may still hold data, so flushing has to refuse, and the link
    // must remain as it was.
    expectOneComplaint("Cannot write Profile.json", [&] { EXPECT_FALSE(profile->flush()); });
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(LocalStorage, KeepsTheOldFileOnAFullDiskAndTriesAgainAtTheNextChangeAndAtQuit)
{
    TestHost host({.storeFolder = folder.path()});
    const auto profile = host.application().openStoredObject("Profile");
    const auto failToStore = [&](std::string_view property) {
        const std::string before = folder.read("Profile.json");
        expectOneComplaint("Cannot write Profile.json", [&] {
            const FullDisk fullDisk;
            // Two changes and two failing frames must give one complaint in all, not one for each
            // attempt.
            for (int attempt = 0; attempt < 2; ++attempt) {
                profile->set(property, TOO_MUCH);
                host.runFrames();
            }
        });
        // The disk has room again, but without a new change the frame does not retry, so the old
        // content stays. The list of files shows that the failed attempts left no partial file
        // behind.
        host.runFrames();
        EXPECT_EQ(folder.read("Profile.json"), before);
        EXPECT_THAT(folder.fileNames(), ElementsAre("Profile.json"));
    };
    profile->set("old", 1);
    host.runFrames();

    failToStore("first");
    // A change to another property is enough: the whole object is written, including "first",
    // which had stayed in memory.
    profile->set("old", 2);
    host.runFrames();
    EXPECT_TRUE(reopen()->has("first"));

    failToStore("second");
    // Quitting retries even though nothing has changed since the failure.
    host.application().quit();
    EXPECT_TRUE(reopen()->has("second"));
}

TEST_F(LocalStorage, MakesItsFolderOnceThatIsPossible)
{
    // A plain file where a directory is needed makes creating the folder fail. Once it is removed,
    // the same pending change is stored by flushing again, with no new set().
    folder.write("obstacle", "");
    const auto profile = make<StoredObject>([this] { return folder.path() + "/obstacle/data"; }, "Profile");
    profile->set("games", 1);
    expectOneComplaint("Cannot write", [&] { EXPECT_FALSE(profile->flush()); });
    std::filesystem::remove(folder.path() + "/obstacle");
    EXPECT_TRUE(profile->flush());
}

TEST_F(LocalStorage, WritesIntoAFolderThatTurnsUpLateButNotOverAFileThatComesWithIt)
{
    std::string found;
    const auto first = make<StoredObject>([&] { return found; }, "Profile");
    // Both objects are made before the folder is known, so neither has read a file from it.
    const auto second = make<StoredObject>([&] { return found; }, "Profile");
    first->set("games", 1);
    expectOneComplaint("Profile.json: The folder for the user's data", [&] { EXPECT_FALSE(first->flush()); });

    found = folder.path();
    EXPECT_TRUE(first->flush());
    // By now the file written by the first object exists, and the second has never read it.
    // Writing would destroy unknown data, so the flush must fail and the 1 must remain.
    second->set("games", 2);
    expectOneComplaint("is not overwritten", [&] { EXPECT_FALSE(second->flush()); });
    EXPECT_EQ(reopen()->get("games"), 1);
}

TEST_F(LocalStorage, KeepsOneCopyOfEachContentThatAReaderCannotUse)
{
    reopen()->keepCopyOfFile();
    EXPECT_THAT(folder.fileNames(), ElementsAre());
    // The third content equals the first, whose copy already exists, so only two copies are made.
    for (const char* content : {"{\"games\": 1}", "{\"games\": 2}", "{\"games\": 1}"}) {
        folder.write("Profile.json", content);
        reopen()->keepCopyOfFile();
    }
    EXPECT_THAT(folder.fileNames(),
                ElementsAre("Profile.json", "Profile.unreadable-1.json", "Profile.unreadable-2.json"));
    EXPECT_EQ(folder.read("Profile.unreadable-1.json"), "{\"games\": 1}");
}

TEST_F(LocalStorage, DoesNotReplaceAFileUntilItsCopyIsMade)
{
    // The first content is readable and gets its copy only on request; the second is not JSON and
    // is to be set aside on opening. Both exceed the limit of 1000 bytes, so neither copy can be
    // completed.
    for (const std::string& content : {"{\"games\": \"" + TOO_MUCH + "\"}", TOO_MUCH}) {
        folder.write("Profile.json", content);
        testing::internal::CaptureStderr();
        std::optional<FullDisk> fullDisk(std::in_place);
        const auto profile = reopen();
        if (profile->hasData())
            profile->keepCopyOfFile();
        // This small text would fit on the full disk, so the refusal to write comes from the
        // missing copy and not from its own size.
        profile->set("games", "new");
        const bool written = profile->flush();
        fullDisk.reset();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Cannot write"));
        EXPECT_FALSE(written);
        EXPECT_EQ(folder.read("Profile.json"), content);

        // With room again, the flush makes the overdue copy first and only then replaces the file.
        EXPECT_TRUE(profile->flush());
        EXPECT_EQ(folder.read(folder.fileNames().back()), content);
        EXPECT_EQ(reopen()->get("games"), "new");
    }
}

TEST_F(LocalStorage, LeavesAWholeFileWheneverItsWritersAreKilled)
{
    const auto profile = reopen();
    const auto store = [&](char letter) {
        // The length follows from the letter, 9700 for 'a', so a text cut short or mixed from two
        // writers betrays itself.
        profile->set("games", std::string(100 * static_cast<std::size_t>(letter), letter));
        profile->flush();
    };
    const auto startWriter = [&](char letter) {
        const pid_t writer = fork();
        if (writer != 0)
            return writer;
        // The child never returns to the test framework: it alternates between its letter and the
        // next, 'b' and 'c' or 'x' and 'y', until it is killed.
        for (int round = 0;; round ^= 1)
            store(static_cast<char>(letter + round));
    };
    // Puts a whole file in place first, so there is something to find even when writers die before
    // finishing their first store.
    store('a');
    for (int round = 0; round < 60; ++round) {
        const pid_t writers[] = {startWriter('b'), startWriter('x')};
        // Spreads the moment of the kill over 0 to 15 ms: round 1 waits 7919 microseconds, round 2
        // only 838.
        usleep(round * 7919 % 15'000);
        for (const pid_t writer : writers) {
            // If fork() failed, the pid would be -1, and kill() would then signal every process
            // this user may signal. The check must stay before it.
            ASSERT_GT(writer, 0);
            kill(writer, SIGKILL);
            waitpid(writer, nullptr, 0);
        }
        // The fallback cannot pass by accident, since a text starting with 'l' would have to be
        // 10800 letters long.
        const std::string games = reopen()->get("games").textOr("lost");
        ASSERT_EQ(games, std::string(100 * static_cast<std::size_t>(games[0]), games[0]));
    }
}
