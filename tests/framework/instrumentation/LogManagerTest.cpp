/*
 * Follows log entries from the logging calls through the level filter to LogRecorder. Its lines
 * belong to the class, so a listener that the services build from configuration can be checked
 * without holding the object.
 */
#include "framework/instrumentation/LogManager.h"
#include "support/Testing.h"
#include "support/framework/LogRecorder.h"
#include "support/framework/Services.h"

#include <gmock/gmock.h>

using namespace framework;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(LogManager, GivesAListenerTheEntriesFromItsLevelUp)
{
    TestHost host;
    startServices(host,
                  {{"logListeners", Array{Record{{"type", classOf<LogRecorder>()}, {"level", LogLevel::WARNING}}}}});

    // Below WARNING, so it must not reach the recorder.
    LogManager::logInfo(host.stage(), "too low");
    LogManager::logWarning(host.stage(), "");
    LogManager::logError(classOf<LogManager>(), "disk full", "Not saved");
    LogManager::logFatal(host.stage(), "out of memory");

    // A dash joins title and message and stays when the title is missing, while an empty warning
    // leaves nothing after the colon.
    EXPECT_THAT(LogRecorder::lines, ElementsAre("[WARNING] platform::Stage:",
                                                "[ERROR] framework.instrumentation::LogManager: Not saved - disk full",
                                                "[FATAL] platform::Stage: - out of memory"));
}

TEST(LogManager, DropsEntriesBeforeItsStartAndAfterAListenersRemoval)
{
    TestHost host;
    const auto recorder = make<LogRecorder>();
    LogManager::addListener(recorder);
    // Logged before the services start, so the entry must not turn up later.
    LogManager::logFatal(host.stage());
    startServices(host);
    EXPECT_THAT(LogRecorder::lines, IsEmpty());

    LogManager::addListener(recorder);
    // Added twice and removed once, the recorder must still get the next entry, and get it a
    // single time.
    LogManager::addListener(recorder);
    LogManager::removeListener(*recorder);
    LogManager::logDebug(host.stage(), "once");
    EXPECT_THAT(LogRecorder::lines, ElementsAre("[DEBUG] platform::Stage: once"));
}
