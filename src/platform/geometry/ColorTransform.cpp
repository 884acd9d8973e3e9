/*
 * Builds and combines colour transforms as plain values, leaving the originals unchanged.
 */
#include "platform/geometry/ColorTransform.h"

namespace platform {

ColorTransform ColorTransform::tint(std::uint32_t rgb)
{
    const auto channel = [rgb](int shift) -> double { return (rgb >> shift) & 0xFF; };
    // Multipliers of 0 drop the old colour and the offsets supply the new one: 0xFF8000 gives 255,
    // 128 and 0.
    return {0, 0, 0, 1, channel(16), channel(8), channel(0), 0};
}

ColorTransform ColorTransform::then(const ColorTransform& next) const
{
    // The next transform also scales the offsets of this one: an offset of 100 followed by
    // multiplier 0.5 and offset 10 becomes 60.
    return {.redMultiplier = redMultiplier * next.redMultiplier,
            .greenMultiplier = greenMultiplier * next.greenMultiplier,
            .blueMultiplier = blueMultiplier * next.blueMultiplier,
            .alphaMultiplier = alphaMultiplier * next.alphaMultiplier,
            .redOffset = redOffset * next.redMultiplier + next.redOffset,
            .greenOffset = greenOffset * next.greenMultiplier + next.greenOffset,
            .blueOffset = blueOffset * next.blueMultiplier + next.blueOffset,
            .alphaOffset = alphaOffset * next.alphaMultiplier + next.alphaOffset};
}

ColorTransform ColorTransform::withoutFade() const
{
    ColorTransform result = *this;
    // Only the multiplier is reset; an alpha offset stays in force.
    result.alphaMultiplier = 1;
    return result;
}

} // namespace platform
