/*
 * Lists the log levels by rising severity, the order by which LogManager compares them.
 */
#pragma once

#include <array>

namespace framework::inline instrumentation {

enum class LogLevel { ALL, DEBUG, INFO, WARNING, ERROR, FATAL };

constexpr auto namesOf(LogLevel)
{
    // The names keep the enumerators' order: INFO is 2 in both.
    return std::array{"ALL", "DEBUG", "INFO", "WARNING", "ERROR", "FATAL"};
}

} // namespace framework::inline instrumentation
