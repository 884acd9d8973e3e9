/*
 * Recolours single pixels by four rows of weights.
 */
#pragma once

#include "platform/drawing/BitmapFilter.h"

namespace platform {

/// Makes each channel a weighted sum of all four.
class ColorMatrixFilter final : public BitmapFilter {
public:
    struct Weights {
        double red = 0;
        double green = 0;
        double blue = 0;
        double alpha = 0;
        // Added unscaled, in channel units: 10 turns 100 into 110.
        double offset = 0;
    };

    // Left alone, the rows change nothing; a row given anew starts from zero weights, its own
    // channel's included.
    struct Channels {
        Weights red{.red = 1};
        Weights green{.green = 1};
        Weights blue{.blue = 1};
        Weights alpha{.alpha = 1};
    };

    explicit ColorMatrixFilter(const Channels& channels) : _channels(channels) {}

    Pixel apply(Pixel pixel) const override;

private:
    Channels _channels;
};

} // namespace platform
