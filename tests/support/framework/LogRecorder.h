#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/instrumentation/ILogListener.h"

#include <vector>

/// Keeps the text of each log entry. List it in a configuration, with a "level" if not all are wanted:
///     {"logListeners", Array{Record{{"type", classOf<LogRecorder>()}}}}
class LogRecorder final : public virtual framework::ILogListener, public virtual framework::IConfigurable {
public:
    void configure(const platform::Value& entry) override
    {
        if (!entry["level"].isNull())
            _level = entry["level"].asEnum<framework::LogLevel>();
    }

    framework::LogLevel level() const override { return _level; }
    void addEntry(const framework::LogEntry& entry) override { lines.push_back(entry.toString()); }

    /// Of all recorders together.
    static inline std::vector<std::string> lines;

private:
    framework::LogLevel _level = framework::LogLevel::ALL;
};
