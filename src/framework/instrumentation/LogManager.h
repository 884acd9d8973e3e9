#pragma once

#include "framework/instrumentation/ILogListener.h"

namespace framework::inline instrumentation {

/// Hands log entries to the listeners that the configuration names under "logListeners".
class LogManager {
public:
    /// Entries are dropped until then.
    static void initialize();

    static void logDebug(const LogSource& source, std::string_view message);
    static void logInfo(const LogSource& source, std::string_view message);
    static void logWarning(const LogSource& source, std::string_view message);
    static void logError(const LogSource& source, std::string_view error = {}, std::string_view message = {});
    static void logFatal(const LogSource& source, std::string_view error = {}, std::string_view message = {});
    static void addEntry(const LogEntry& entry);

    static void addListener(Ref<ILogListener> listener);
    static void removeListener(const ILogListener& listener);
};

} // namespace framework::inline instrumentation
