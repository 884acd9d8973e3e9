#pragma once

#include "framework/Prelude.h"
#include "framework/instrumentation/LogLevel.h"
#include "platform/object/Class.h"
#include "platform/object/WeakRef.h"

namespace framework::inline instrumentation {

/// Who logs an entry: an object gives `*this`, a static service `classOf<Self>()`.
struct LogSource {
    LogSource(const Class& source) : type(source.type()) {}
    LogSource(const Object& source) : type(typeid(source)), object(&source) {}

    const std::type_info& type;
    WeakRef<const Object> object;
};

class LogEntry : public virtual Object {
public:
    LogEntry(LogLevel level, LogSource source, std::string_view message);

    /// As in "[INFO] framework.mvc::ModelFactory: Initializing".
    std::string toString() const override;

    const LogLevel level;
    const LogSource source;
    const std::string message;
};

class ErrorLogEntry : public LogEntry {
public:
    ErrorLogEntry(LogLevel level, LogSource source, std::string_view error = {}, std::string_view message = {});

    std::string toString() const override;

    /// Empty for none.
    const std::string error;
};

} // namespace framework::inline instrumentation
