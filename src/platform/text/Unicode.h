#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What is not UTF-8 reads as U+FFFD, and so is written what is no character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// Character by character, for UTF-8 text.
std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

} // namespace platform
