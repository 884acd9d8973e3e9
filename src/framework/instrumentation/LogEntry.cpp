/*
 * Builds the text of a log entry from its level, the qualified name of the source's type and the
 * message, if there is one.
 */
#include "framework/instrumentation/LogEntry.h"

namespace framework::inline instrumentation {

LogEntry::LogEntry(LogLevel level, LogSource source, std::string_view message)
    : level(level), source(std::move(source)), message(message)
{
}

std::string LogEntry::toString() const
{
    const std::string heading = '[' + std::string(nameOf(level)) + "] " + Class::qualifiedNameOf(source.type) + ':';
    return message.empty() ? heading : heading + ' ' + message;
}

ErrorLogEntry::ErrorLogEntry(LogLevel level, LogSource source, std::string_view error, std::string_view message)
    : LogEntry(level, std::move(source), message), error(error)
{
}

std::string ErrorLogEntry::toString() const
{
    // With the message "Save failed" and the error "disk full", the text ends in ": Save failed -
    // disk full"; without the message, in ": - disk full".
    return error.empty() ? LogEntry::toString() : LogEntry::toString() + " - " + error;
}

} // namespace framework::inline instrumentation
