#pragma once

#include <cstdint>
#include <span>

namespace platform {

/// Writes to the start of the result each pixel below with a premultiplied colour blended over it, to just the values
/// that Cairo gives when it fills with that colour.
void blendFlatColorOver(std::span<const std::uint32_t> below, std::uint32_t premultiplied,
                        std::span<std::uint32_t> result);

} // namespace platform
