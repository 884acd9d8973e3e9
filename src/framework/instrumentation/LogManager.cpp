/*
 * Passes log entries to the registered listeners, each of which sets the lowest level it wants.
 * The log functions wrap their arguments in an entry and hand it to addEntry(), which does nothing
 * until initialize() has begun. The list shares ownership of its listeners.
 */
#include "framework/instrumentation/LogManager.h"

#include "framework/configuration/ConfigurationManager.h"
#include "framework/configuration/IConfigurable.h"

#include <algorithm>

namespace framework::inline instrumentation {

namespace {

bool started = false;
std::vector<Ref<ILogListener>> logListeners;

} // namespace

void LogManager::initialize()
{
    // Set before the listeners are created, so an entry logged meanwhile still reaches those added
    // so far.
    started = true;
    // Listeners from earlier addListener() calls go too, so code that adds its own has to do so
    // after initialize().
    logListeners.clear();
    for (const Value& entry : ConfigurationManager::getValue({"logListeners"}).items()) {
        const auto listener = entry["type"].asClass().create<ILogListener>();
        setUpFromEntry(*listener, entry);
        // Added only once it is set up, so it receives no entry before that.
        addListener(listener);
    }
}

void LogManager::logDebug(const LogSource& source, std::string_view message)
{
    addEntry(LogEntry(LogLevel::DEBUG, source, message));
}

void LogManager::logInfo(const LogSource& source, std::string_view message)
{
    addEntry(LogEntry(LogLevel::INFO, source, message));
}

void LogManager::logWarning(const LogSource& source, std::string_view message)
{
    addEntry(LogEntry(LogLevel::WARNING, source, message));
}

void LogManager::logError(const LogSource& source, std::string_view error, std::string_view message)
{
    addEntry(ErrorLogEntry(LogLevel::ERROR, source, error, message));
}

void LogManager::logFatal(const LogSource& source, std::string_view error, std::string_view message)
{
    addEntry(ErrorLogEntry(LogLevel::FATAL, source, error, message));
}

void LogManager::addEntry(const LogEntry& entry)
{
    if (!started)
        return;
    // A copy, since a listener may add or remove listeners.
    for (const Ref<ILogListener>& listener : std::vector(logListeners)) {
        // The enumerators' order decides: a listener at WARNING, 3, skips INFO, 2, and receives
        // ERROR, 4.
        if (listener->level() <= entry.level)
            listener->addEntry(entry);
    }
}

void LogManager::addListener(Ref<ILogListener> listener)
{
    logListeners.push_back(std::move(listener));
}

void LogManager::removeListener(const ILogListener& listener)
{
    // Compares addresses and stops at the first match, so a listener that was added twice must be
    // removed twice.
    const auto found = std::ranges::find_if(logListeners, [&](const auto& held) { return held.get() == &listener; });
    if (found != logListeners.end())
        logListeners.erase(found);
}

} // namespace framework::inline instrumentation
