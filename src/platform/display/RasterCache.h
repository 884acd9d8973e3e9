#pragma once

#include "platform/drawing/Drawable.h"
#include "platform/geometry/PixelRect.h"

namespace platform {

class BitmapData;

/// A drawing kept as the very pixels that it has on the screen. Showing it again, faded or in part, is one cheap
/// copy, and gives the same pixels wherever the repainted area happens to end.
class RasterCache {
public:
    void clear() { _raster.reset(); }

    /// Shows the drawing, which lies inside the area. When the kept pixels do not fit the options, they are first
    /// made anew by paint(BitmapData&, const DrawOptions&).
    template <class Paint>
    void draw(Canvas& canvas, const PixelRect& area, const DrawOptions& options, const Paint& paint)
    {
        if (!isVisible(canvas, area))
            return;
        if (const auto rasterOptions = prepare(canvas, area, options)) {
            paint(*_raster, *rasterOptions);
            findCore();
        }
        show(canvas, options);
    }

private:
    static bool isVisible(const Canvas& canvas, const PixelRect& area);
    std::optional<DrawOptions> prepare(const Canvas& canvas, const PixelRect& area, const DrawOptions& options);
    void findCore();
    void show(Canvas& canvas, const DrawOptions& options) const;
    void showAroundCore(Canvas& canvas, double alpha) const;

    Ref<BitmapData> _raster;
    PixelRect _area;
    /// Where the kept pixels are all of one opaque colour, on the screen: a panel's body. Faded, it is filled, which
    /// costs a third of blending in the same pixels.
    PixelRect _core;
    std::uint32_t _coreColor = 0;
    Matrix _matrix;
    ColorTransform _colorTransform;
};

} // namespace platform
