#pragma once

#include "framework/Prelude.h"
#include "platform/events/EventDispatcher.h"

namespace framework::inline configuration {

/// Field names, from the root of the configuration down.
using ConfigurationPath = std::initializer_list<std::string_view>;

/// A source of the configuration tree. It answers load() with Event::COMPLETE or ErrorEvent::ERROR.
class IConfigurationProvider : public virtual EventDispatcher {
public:
    virtual void load() = 0;
    virtual bool loaded() const = 0;

    /// Null when the path leads nowhere. Records and arrays are the tree's own, not copies.
    virtual Value getValue(ConfigurationPath path) const = 0;

    /// Creates the records that are missing on the way. The path must not be empty.
    virtual void setValue(ConfigurationPath path, const Value& value) = 0;
};

} // namespace framework::inline configuration
