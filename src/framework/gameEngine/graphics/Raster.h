#pragma once

#include "framework/Prelude.h"
#include "platform/drawing/BitmapData.h"

namespace platform {
class DisplayObject;
}

namespace framework::inline gameEngine {

/// A display object as pixels, with a clear one around its drawing. Its origin lies on the corner of a pixel, so that
/// what is round and symmetrical stays so at any size.
struct Raster {
    /// Null for an object that draws nothing.
    Ref<BitmapData> data;
    /// Of the top-left corner from the object's origin, in pixels.
    Point offset;

    static Raster of(const DisplayObject& object, Point scale = {1, 1});

    Rectangle bounds() const { return data->rect().moved(offset); }

    /// Puts the origin on the pixel nearest to the position.
    void copyTo(BitmapData& target, Point position, const std::optional<Rectangle>& clip = {},
                CopyOptions options = {}) const;

    /// The options' matrix maps from around the origin.
    void drawInto(BitmapData& target, DrawOptions options) const;
};

} // namespace framework::inline gameEngine
