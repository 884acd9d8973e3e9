/*
 * Recolours a bitmap through one lookup table per channel. The tables work on plain colours, so a
 * stored pixel is unpremultiplied, looked up and premultiplied again. Repeats skip that work:
 * before and after hold the last pixel computed and its result, and both the block test and the
 * single-pixel path rely on the two matching.
 */
#include "platform/drawing/Recoloring.h"

#include "platform/drawing/BitmapData.h"
#include "platform/drawing/Pixel.h"
#include "platform/object/Numbers.h"

#include <algorithm>

namespace platform {

namespace {

using ChannelTable = std::array<std::uint8_t, 256>;

// Multiplier 2 with offset -100 takes 40 to 0, 120 to 140 and 200 to 255.
ChannelTable channelTable(double multiplier, double offset)
{
    ChannelTable table;
    for (int channel = 0; channel < 256; ++channel)
        table[channel] = static_cast<std::uint8_t>(std::clamp(roundToInteger(channel * multiplier + offset), 0, 255));
    return table;
}

} // namespace

void recolor(const BitmapData& bitmap, const ColorTransform& transform, std::span<std::uint32_t> result)
{
    const ChannelTable alpha = channelTable(transform.alphaMultiplier, transform.alphaOffset);
    const ChannelTable red = channelTable(transform.redMultiplier, transform.redOffset);
    const ChannelTable green = channelTable(transform.greenMultiplier, transform.greenOffset);
    const ChannelTable blue = channelTable(transform.blueMultiplier, transform.blueOffset);
    // Makes every pixel of an opaque bitmap read as alpha 255, whatever its top byte holds.
    const std::uint32_t impliedAlpha = bitmap.transparent() ? 0 : Pixel::OPAQUE_ALPHA;

    // A valid pair from the start: clear gives clear.
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    const auto recolored = [&](std::uint32_t stored) {
        if ((stored | impliedAlpha) != before) {
            before = stored | impliedAlpha;
            const Pixel old = Pixel::of(before).unpremultiplied();
            const Pixel changed{alpha[old.alpha], red[old.red], green[old.green], blue[old.blue]};
            // An alpha offset would otherwise make clear pixels visible.
            after = old.alpha > 0 ? changed.premultiplied().argb() : 0;
        }
        return after;
    };

    // Our pictures are flat: most pixels repeat the one before, and a block in which all do is written at once.
    constexpr std::size_t BLOCK = 16;
    const std::span<const std::uint32_t> pixels = bitmap.pixels();
    for (std::size_t start = 0; start < pixels.size(); start += BLOCK) {
        const std::span<const std::uint32_t> block = pixels.subspan(start, std::min(BLOCK, pixels.size() - start));
        // Stays 0 only if every pixel of the block equals the last one computed.
        std::uint32_t differences = 0;
        for (const std::uint32_t stored : block)
            differences |= (stored | impliedAlpha) ^ before;
        const auto out = result.begin() + static_cast<std::ptrdiff_t>(start);
        if (differences == 0)
            std::fill_n(out, block.size(), after);
        else
            std::ranges::transform(block, out, recolored);
    }
}

} // namespace platform
