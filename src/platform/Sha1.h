#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The SHA-1 digest, as 40 lower-case hexadecimal digits.
std::string sha1(std::string_view bytes);

} // namespace platform
