/*
 * Checks when the configuration can be read, where its version comes from, and what happens when
 * loading fails. The manager's state is static and reached without an instance, so the order of
 * calls within a test matters. A provider that never finishes by itself holds the manager in its
 * loading state, and the test then sends the provider's events by hand.
 */
#include "framework/configuration/ConfigurationManager.h"
#include "framework/configuration/ObjectConfigurationProvider.h"
#include "framework/instrumentation/LogManager.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"
#include "support/framework/LogRecorder.h"
#include "support/framework/Services.h"

#include <gmock/gmock.h>

using namespace framework;

namespace {

// Stays in the loading state, because load() neither fills anything in nor sends an event.
struct SlowProvider : ObjectConfigurationProvider {
    using ObjectConfigurationProvider::ObjectConfigurationProvider;
    void load() override {}
};

} // namespace

TEST(ConfigurationManager, HandsOutTheTreeItselfWithTheDescriptorsVersion)
{
    TestHostOptions options;
    options.descriptor.versionNumber = "2.0";
    const TestHost host(options);
    const Record tree{{"list", Array{1, 2}}};

    // Static, because a lambda that is turned into a plain function pointer cannot capture.
    static Value versionAtInit;
    ConfigurationManager::addEventListener(
        Event::INIT, +[] {
            versionAtInit = ConfigurationManager::getValue({"build", "version"});
        });
    // The listener has to be there already, as INIT is sent during this call.
    ConfigurationManager::initialize(make<ObjectConfigurationProvider>(tree));

    // The tree was built without a "build" record, so this can only come from the descriptor.
    EXPECT_EQ(versionAtInit, "2.0");
    EXPECT_EQ(ConfigurationManager::getValue({}), tree);
    EXPECT_EQ(ConfigurationManager::getValue({"list"}), tree["list"]);
    // A path that leads nowhere gives a null value, not an error.
    EXPECT_EQ(ConfigurationManager::getValue({"sound", "musicFadeOutTime"}), Value());
}

TEST(ConfigurationManager, KeepsTheBuiltInVersionWhenTheDescriptorHasNone)
{
    TestHost host;
    startServices(host, {{"build", Record{{"version", "1.0"}}}});
    EXPECT_EQ(ConfigurationManager::getValue({"build", "version"}), "1.0");
}

TEST(ConfigurationManager, RefusesToBeReadBeforeItHasLoaded)
{
    const auto read = [] { ConfigurationManager::getValue({}); };
    EXPECT_EQ(errorMessageOf([] { ConfigurationManager::initialize(nullptr); }), "Configuration cannot be empty");
    // The refused null provider has left the manager unset.
    EXPECT_EQ(errorMessageOf(read), "Configuration has not been set");

    ConfigurationManager::initialize(make<SlowProvider>(Record{}));
    EXPECT_EQ(errorMessageOf(read), "Configuration has not finished loading");
}

TEST(ConfigurationManager, LogsALoadErrorAndGoesOnOnce)
{
    TestHost host;
    startServices(host);
    LogManager::addListener(make<LogRecorder>());
    // Added after startServices(), so it counts only what follows.
    EventRecorder<Event> inits;
    ConfigurationManager::addEventListener(Event::INIT, &inits, &EventRecorder<Event>::record);

    const auto provider = make<SlowProvider>(Record{});
    ConfigurationManager::initialize(provider);
    provider->dispatchEvent(ErrorEvent(ErrorEvent::ERROR, "no disk"));
    provider->dispatchEvent(Event(Event::COMPLETE));

    // The error already counts as the end of loading, and the COMPLETE after it brings no second
    // INIT.
    EXPECT_EQ(inits.count(), 1);
    EXPECT_EQ(LogRecorder::lines.back(),
              "[ERROR] framework.configuration::ConfigurationManager: Unable to load configuration: no disk");
}
