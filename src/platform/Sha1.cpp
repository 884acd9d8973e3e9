/*
 * Has the library's SHA1Data() write the digits into a local buffer, then copies them into a
 * string.
 */
#include "platform/Sha1.h"

#include <array>
#include <sha1.h>

namespace platform {

std::string sha1(std::string_view bytes)
{
    std::array<char, SHA1_DIGEST_STRING_LENGTH> digits{};
    return SHA1Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

} // namespace platform
