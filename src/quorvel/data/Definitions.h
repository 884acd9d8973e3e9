#pragma once

#include "platform/object/Class.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// The record that defines a behaviour or a graphic. Without a configuration, it is not configured.
inline Record definition(std::string_view id, const Class& type, const Value& configuration = {})
{
    return {{"id", id}, {"type", type}, {"configuration", configuration}};
}

} // namespace quorvel
