/*
 * Holds the one configuration provider and turns its answer to load() into a single Event::INIT
 * for the whole program. initialize() has to come first; getValue() then passes paths on to the
 * provider, but throws until that has loaded.
 */
#include "framework/configuration/ConfigurationManager.h"

#include "framework/instrumentation/LogManager.h"
#include "platform/Application.h"

namespace framework::inline configuration {

namespace {

Ref<IConfigurationProvider> source;

} // namespace

void ConfigurationManager::initialize(Ref<IConfigurationProvider> provider)
{
    LogManager::logDebug(classOf<ConfigurationManager>(), "Initializing");
    if (!provider)
        throw Error("Configuration cannot be empty");

    source = std::move(provider);
    // The provider is stored and listened to before load(), since one that loads at once answers
    // inside that call, and the handlers use source.
    source->addEventListener(Event::COMPLETE, &onLoaded);
    source->addEventListener(ErrorEvent::ERROR, &onLoadError);
    source->load();
}

Value ConfigurationManager::getValue(ConfigurationPath path)
{
    if (!source)
        throw Error("Configuration has not been set");
    if (!source->loaded())
        throw Error("Configuration has not finished loading");
    return source->getValue(path);
}

void ConfigurationManager::onLoaded()
{
    LogManager::logDebug(classOf<ConfigurationManager>(), "Configuration loaded");
    stopListening();
    // The application's version is written into the tree before INIT goes out, so that listeners
    // to INIT can already read it.
    if (const auto& version = Application::current().descriptor().versionNumber)
        source->setValue({"build", "version"}, *version);
    dispatcher().dispatchEvent(Event(Event::INIT));
}

void ConfigurationManager::onLoadError(const ErrorEvent& event)
{
    LogManager::logError(classOf<ConfigurationManager>(), {}, "Unable to load configuration: " + event.text);
    stopListening();
    // INIT tells that loading has ended, not that it worked: getValue() still throws if the
    // provider does not count as loaded.
    dispatcher().dispatchEvent(Event(Event::INIT));
}

void ConfigurationManager::stopListening()
{
    source->removeEventListener(Event::COMPLETE, &onLoaded);
    source->removeEventListener(ErrorEvent::ERROR, &onLoadError);
}

} // namespace framework::inline configuration
