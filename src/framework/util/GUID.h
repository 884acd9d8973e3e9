#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework::inline util {

/// An identifier of 16 bytes. Saved games are stored under its text form, which therefore must not change.
class GUID {
public:
    static constexpr std::string_view HEX_CHARS = "0123456789ABCDEF";

    /// All zero.
    GUID();

    /// The first 16 bytes, or as many as there are.
    explicit GUID(std::span<const std::uint8_t> bytes);

    static GUID create();

    /// Skips whatever is no hexadecimal digit. The empty text gives the identifier that is all zero.
    static GUID parse(std::string_view text);

    /// In groups of 10, 4, 4, 4 and 10 digits.
    std::string toString() const;

    bool equals(const GUID& other) const { return *this == other; }
    GUID clone() const { return *this; }

    bool operator==(const GUID&) const = default;

private:
    std::vector<std::uint8_t> _bytes;
};

} // namespace framework::inline util
