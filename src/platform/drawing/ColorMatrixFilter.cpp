/*
 * Works out each new channel from the unchanged input pixel, so no result feeds into another.
 */
#include "platform/drawing/ColorMatrixFilter.h"

#include "platform/object/Numbers.h"

#include <algorithm>

namespace platform {

Pixel ColorMatrixFilter::apply(Pixel pixel) const
{
    const auto mix = [pixel](const Weights& weights) -> std::uint32_t {
        const double sum = pixel.red * weights.red + pixel.green * weights.green + pixel.blue * weights.blue +
                           pixel.alpha * weights.alpha + weights.offset;
        // Sums can leave the byte range: 200 at weight 2 gives 400, held at 255.
        return std::clamp(roundToInteger(sum), 0, 255);
    };
    return {mix(_channels.alpha), mix(_channels.red), mix(_channels.green), mix(_channels.blue)};
}

} // namespace platform
