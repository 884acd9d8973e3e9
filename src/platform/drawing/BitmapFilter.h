#pragma once

#include "platform/drawing/Pixel.h"
#include "platform/object/Object.h"

namespace platform {

/// Changes every pixel of a bitmap or of a display object's picture, each on its own. A filter never changes.
class BitmapFilter : public virtual Object {
public:
    virtual Pixel apply(Pixel pixel) const = 0;
};

} // namespace platform
