#include "platform/drawing/Recoloring.h"

#include "platform/drawing/BitmapData.h"
#include "platform/drawing/Pixel.h"
#include "platform/object/Numbers.h"

#include <algorithm>

namespace platform {

namespace {

using ChannelTable = std::array<std::uint8_t, 256>;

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
    const std::uint32_t impliedAlpha = bitmap.transparent() ? 0 : Pixel::OPAQUE_ALPHA;

    // Our pictures are flat: most pixels repeat the one before.
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    std::ranges::transform(bitmap.pixels(), result.begin(), [&](std::uint32_t stored) {
        if ((stored | impliedAlpha) != before) {
            before = stored | impliedAlpha;
            const Pixel old = Pixel::of(before).unpremultiplied();
            const Pixel changed{alpha[old.alpha], red[old.red], green[old.green], blue[old.blue]};
            after = old.alpha > 0 ? changed.premultiplied().argb() : 0;
        }
        return after;
    });
}

} // namespace platform
