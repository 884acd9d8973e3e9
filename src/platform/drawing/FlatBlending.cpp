#include "platform/drawing/FlatBlending.h"

#include <array>
#include <cstring>

namespace platform {

namespace {

/// Sixteen 16-bit lanes, which the compiler spreads over as many vector registers as the processor needs. Each lane
/// holds two channels of a pixel.
using Lanes = std::uint16_t __attribute__((vector_size(32)));
constexpr std::size_t PIXELS_PER_LANES = sizeof(Lanes) / sizeof(std::uint32_t);

/// Cairo's rounding of channel × keep / 255, on each channel of one pixel.
std::uint32_t keptPart(std::uint32_t pixel, std::uint32_t keep)
{
    std::uint32_t redBlue = (pixel & 0x00FF00FF) * keep + 0x00800080;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    std::uint32_t alphaGreen = ((pixel >> 8) & 0x00FF00FF) * keep + 0x00800080;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return redBlue | alphaGreen;
}

} // namespace

// Twice as fast with the wider registers that most of today's x86 processors have. Only GCC, where glibc resolves
// indirect functions, builds the plain copy beside it and picks one at start-up; clang builds the wider copy alone.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void blendFlatColorOver(std::span<const std::uint32_t> below, std::uint32_t premultiplied,
                        std::span<std::uint32_t> result)
{
    // No channel of the colour exceeds its alpha, so no sum carries into the next channel.
    const std::uint32_t keep = 255 - (premultiplied >> 24);
    const Lanes keepLanes = Lanes{} + static_cast<std::uint16_t>(keep);
    Lanes colorLanes;
    std::array<std::uint32_t, PIXELS_PER_LANES> colors;
    colors.fill(premultiplied);
    std::memcpy(&colorLanes, colors.data(), sizeof colorLanes);

    std::size_t index = 0;
    for (; index + PIXELS_PER_LANES <= below.size(); index += PIXELS_PER_LANES) {
        Lanes pixels;
        std::memcpy(&pixels, &below[index], sizeof pixels);
        // keptPart() on each channel, kept in the low byte of its own lane.
        Lanes low = (pixels & 0xFF) * keepLanes + 0x80;
        low = (low + (low >> 8)) >> 8;
        Lanes high = (pixels >> 8) * keepLanes + 0x80;
        high = (high + (high >> 8)) & 0xFF00;
        const Lanes blended = (low | high) + colorLanes;
        std::memcpy(&result[index], &blended, sizeof blended);
    }
    for (; index < below.size(); ++index)
        result[index] = keptPart(below[index], keep) + premultiplied;
}

} // namespace platform
