#pragma once

#include "platform/object/Value.h"

namespace platform {

/// Nesting beyond this is refused in both directions, so whatever can be written can be read.
inline constexpr int MAX_JSON_DEPTH = 64;

/// Finite numbers read back bit for bit; the others become null, and bytes that are not UTF-8 become U+FFFD.
/// Throws for a class, a function or an object.
std::string toJson(const Value& value);

/// Throws unless the text is JSON.
Value fromJson(std::string_view text);

} // namespace platform
