#include "platform/display/RasterCache.h"

#include "platform/drawing/BitmapData.h"
#include "platform/drawing/Canvas.h"

namespace platform {

namespace {

/// A plain fade is left out of the pixels and applied when they are shown.
bool fadesLater(const ColorTransform& transform)
{
    return transform.alphaOffset == 0 && transform.alphaMultiplier <= 1;
}

} // namespace

bool RasterCache::isVisible(const Canvas& canvas, const PixelRect& area)
{
    return !area.intersected(canvas.clip()).empty();
}

std::optional<DrawOptions> RasterCache::prepare(const Canvas& canvas, const PixelRect& area, const DrawOptions& options)
{
    const PixelRect shown = area.intersected(canvas.area());
    const ColorTransform& wanted = options.colorTransform;
    const ColorTransform baked = fadesLater(wanted) ? wanted.withoutFade() : wanted;
    if (_raster && shown == _area && options.matrix == _matrix && baked == _colorTransform)
        return std::nullopt;

    _raster = make<BitmapData>(shown.width(), shown.height());
    _area = shown;
    _matrix = options.matrix;
    _colorTransform = baked;
    return DrawOptions{.matrix = _matrix.then(Matrix::translation(-_area.toRectangle().topLeft())),
                       .colorTransform = baked,
                       .smoothing = options.smoothing};
}

void RasterCache::show(Canvas& canvas, const DrawOptions& options) const
{
    const double alpha = fadesLater(options.colorTransform) ? options.colorTransform.alphaMultiplier : 1;
    canvas.drawBitmap(*_raster, {.matrix = Matrix::translation(_area.toRectangle().topLeft()),
                                 .colorTransform = {.alphaMultiplier = alpha},
                                 .blendMode = options.blendMode});
}

} // namespace platform
