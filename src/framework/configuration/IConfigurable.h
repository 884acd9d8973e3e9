#pragma once

#include "framework/Prelude.h"

namespace framework::inline configuration {

class IConfigurable : public virtual Object {
public:
    /// As a rule the configuration is the record of the object's entry, or an IConfiguration.
    virtual void configure(const Value& configuration) = 0;
};

/// Does nothing when the object is not configurable or the configuration is null.
void configureIfPossible(Object& object, const Value& configuration);

/// A configurable object gets the whole entry; onto any other the entry's fields but "type" are copied.
void setUpFromEntry(Object& object, const Value& entry);

} // namespace framework::inline configuration
