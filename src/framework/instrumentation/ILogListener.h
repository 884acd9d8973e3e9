#pragma once

#include "framework/instrumentation/LogEntry.h"

namespace framework::inline instrumentation {

class ILogListener : public virtual Object {
public:
    /// The lowest level that the listener receives.
    virtual LogLevel level() const = 0;
    virtual void addEntry(const LogEntry& entry) = 0;
};

} // namespace framework::inline instrumentation
