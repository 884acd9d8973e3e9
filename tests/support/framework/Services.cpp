/*
 * Brings the static services up in two steps on a TestHost: startServices() completes the
 * configuration and initializes the managers from it, then startScenes() opens the view side. Each
 * step puts a container of its own under the host's root. startScenes() looks up a model in
 * ModelFactory, so startServices() has to come first.
 */
#include "support/framework/Services.h"

#include "framework/configuration/ConfigurationManager.h"
#include "framework/configuration/ObjectConfigurationProvider.h"
#include "framework/input/IInputModel.h"
#include "framework/input/InputManager.h"
#include "framework/instrumentation/LogManager.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/mvc/ViewManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/settings/LSOSettingsStorageModel.h"
#include "framework/settings/SettingsManager.h"
#include "framework/util/ObjectUtility.h"
#include "support/framework/TestSettings.h"

using namespace framework;

namespace {

Record withTestSettings(const Record& configuration)
{
    Array models = Array::from(configuration["models"].items());
    models.push(Record{{"type", classOf<LSOSettingsStorageModel>()}, {"sharedObjectName", "Profile"}});
    const Record settings{{"settingsType", classOf<TestSettings>()}, {"defaultSettings", Record{}}};
    return ObjectUtility::mergeObjects(configuration, Record{{"models", models}, {"settings", settings}});
}

Container& addBottomContainer(TestHost& host)
{
    const auto container = make<Container>();
    // Index 0 puts the container beneath whatever the root already holds, so a second call lands
    // beneath the container of the first.
    host.root().addChildAt(container, 0);
    return *container;
}

} // namespace

void startServices(TestHost& host, const Record& configuration)
{
    // Only the presence of "settings" counts. A configuration that has it is used as it stands, so
    // it must list its own storage model if it needs one.
    const Record whole = configuration.has("settings") ? configuration : withTestSettings(configuration);
    ConfigurationManager::initialize(make<ObjectConfigurationProvider>(whole));
    LogManager::initialize();

    Container& components = addBottomContainer(host);
    components.setVisible(false);
    ModelFactory::initialize(components);
    InputManager::initialize(components);
    SettingsManager::initialize();
    ResourceManager::initialize();
}

Container& startScenes(TestHost& host)
{
    Container& scenes = addBottomContainer(host);
    ViewManager::initialize(scenes);
    if (auto* inputModel = ModelFactory::getModel<IInputModel>())
        inputModel->startMonitoring(host.root());
    return scenes;
}
