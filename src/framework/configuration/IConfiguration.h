#pragma once

#include "framework/ICloneable.h"
#include "framework/IObjectSerializable.h"

namespace framework::inline configuration {

/// A typed configuration. The class that it configures names it in its static configurationType().
class IConfiguration : public virtual ICloneable, public virtual IObjectSerializable {};

/// What a setup keeps for instances of a class: an IConfiguration filled from the record when the class names a
/// configuration type, else a deep copy of the record. Null for null.
Value deserializeConfiguration(const Class* configured, const Value& record, const Value& context = {});

/// Both take whatever deserializeConfiguration() gives.
Value serializeConfiguration(const Value& configuration, const Value& context = {});
Value cloneConfiguration(const Value& configuration);

} // namespace framework::inline configuration
