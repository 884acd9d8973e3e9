/*
 * Makes, reads and prints identifiers held as a list of bytes. create() hashes the time, the
 * system description, a random number and a counter, and leaves the digest to parse(), which keeps
 * at most 16 bytes. A full identifier survives toString() and parse(), since the dashes are
 * skipped on reading.
 */
#include "framework/util/GUID.h"

#include "framework/math/MathUtility.h"
#include "platform/Application.h"
#include "platform/Sha1.h"
#include "platform/object/Numbers.h"

#include <algorithm>
#include <cctype>

namespace framework::inline util {

namespace {

constexpr std::size_t BYTE_COUNT = 16;

/// Tells apart identifiers that are created within one millisecond.
double counter = 0;

bool endsGroup(std::size_t position)
{
    // Positions count from 0, so a dash follows the fifth, seventh, ninth and eleventh byte.
    return position == 4 || position == 6 || position == 8 || position == 10;
}

} // namespace

GUID::GUID() : _bytes(BYTE_COUNT) {}

GUID::GUID(std::span<const std::uint8_t> bytes)
{
    const auto kept = bytes.first(std::min(bytes.size(), BYTE_COUNT));
    _bytes.assign(kept.begin(), kept.end());
}

GUID GUID::create()
{
    const Application& application = Application::current();
    const std::string seed = numberToText(application.now()) + application.systemDescription() +
                             numberToText(application.random() * MathUtility::FLOAT_MAX_VALUE) +
                             numberToText(counter++);
    return parse(sha1(seed));
}

GUID GUID::parse(std::string_view text)
{
    if (text.empty())
        return {};

    std::string digits(text);
    // The character is taken as unsigned because std::isxdigit does not accept negative values.
    std::erase_if(digits, [](unsigned char character) { return !std::isxdigit(character); });

    std::vector<std::uint8_t> bytes;
    // A digit without a partner is dropped: "ABC" gives the single byte 0xAB. Short texts are not
    // padded with zeros.
    for (std::size_t pair = 0; pair + 1 < digits.size(); pair += 2)
        bytes.push_back(static_cast<std::uint8_t>(MathUtility::parseHex(digits.substr(pair, 2))));
    return GUID(bytes);
}

std::string GUID::toString() const
{
    std::string text;
    for (std::size_t position = 0; position < _bytes.size(); ++position) {
        text += HEX_CHARS[_bytes[position] >> 4];
        text += HEX_CHARS[_bytes[position] & 0xF];
        if (endsGroup(position))
            text += '-';
    }
    return text;
}

} // namespace framework::inline util
