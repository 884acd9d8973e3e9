/*
 * Keeps drawn pixels in a bitmap and puts them on the canvas again while their area, matrix and
 * baked colours stay the same. prepare() either accepts the kept raster or makes a new one and
 * returns the options for painting it. findCore() reads the painted pixels, so it has to run after
 * the painting and before show() relies on _core. A plain fade stays out of the bitmap, so an
 * object can fade in or out without being painted again.
 */
#include "platform/display/RasterCache.h"

#include "platform/drawing/BitmapData.h"
#include "platform/drawing/Canvas.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

/// A plain fade is left out of the pixels and applied when they are shown.
bool fadesLater(const ColorTransform& transform)
{
    return transform.alphaOffset == 0 && transform.alphaMultiplier <= 1;
}

/// Too small a core would save less than the extra drawing costs.
constexpr long MIN_CORE_PIXELS = 4096;

/// The rows through the middle whose middle part is all of the middle pixel's colour, when that is opaque: a panel's
/// body. Empty when there are none.
PixelRect flatCoreOf(const BitmapData& raster)
{
    const int width = raster.width();
    const std::span<const std::uint32_t> pixels = raster.pixels();
    const auto row = [&](int y) { return pixels.subspan(static_cast<std::size_t>(y) * width, width); };
    const int middleX = width / 2;
    const int middleY = raster.height() / 2;
    const std::uint32_t color = raster.getPixel(middleX, middleY);
    // The top byte is alpha. The core has to be opaque because it is later filled with a single
    // colour.
    if (color >> 24 != 0xFF)
        return {};

    const auto middle = row(middleY);
    const auto other = [color](std::uint32_t pixel) { return pixel != color; };
    const auto leftOfMiddle = middle.first(middleX);
    // The search runs leftwards from the middle, and base() gives the place just right of the
    // pixel that stopped it. In a row of ten with a border pixel at each end, left becomes 1 and
    // right 9, which is exclusive.
    const int left =
        static_cast<int>(std::find_if(leftOfMiddle.rbegin(), leftOfMiddle.rend(), other).base() - leftOfMiddle.begin());
    const auto rightOfMiddle = middle.subspan(middleX);
    const int right = middleX + static_cast<int>(std::ranges::find_if(rightOfMiddle, other) - rightOfMiddle.begin());
    // Rows above and below must match over the full span of the middle row; the first that does
    // not ends the core on that side.
    const auto isCore = [&](int y) { return std::ranges::none_of(row(y).subspan(left, right - left), other); };
    int top = middleY;
    while (top > 0 && isCore(top - 1))
        --top;
    int bottom = middleY + 1;
    while (bottom < raster.height() && isCore(bottom))
        ++bottom;
    return {left, top, right, bottom};
}

} // namespace

bool RasterCache::isVisible(const Canvas& canvas, const PixelRect& area)
{
    return !area.intersected(canvas.clip()).empty();
}

std::optional<DrawOptions> RasterCache::prepare(const Canvas& canvas, const PixelRect& area, const DrawOptions& options)
{
    // Cut to the canvas's whole area, not to its clip, so that the raster does not depend on which
    // part is being repainted at the moment.
    const PixelRect shown = area.intersected(canvas.area());
    const ColorTransform& wanted = options.colorTransform;
    // Without the fade, a step from alpha 1 to 0.5 compares equal here and the raster is kept.
    const ColorTransform baked = fadesLater(wanted) ? wanted.withoutFade() : wanted;
    if (_raster && shown == _area && options.matrix == _matrix && baked == _colorTransform)
        return std::nullopt;

    _raster = make<BitmapData>(shown.width(), shown.height());
    _area = shown;
    _matrix = options.matrix;
    _colorTransform = baked;
    // Moves the area's corner to the raster's origin: with an area starting at (100, 50), what
    // would land there on the canvas goes to (0, 0). The blend mode is left out, as show() applies
    // it.
    return DrawOptions{.matrix = _matrix.then(Matrix::translation(-_area.toRectangle().topLeft())),
                       .colorTransform = baked,
                       .smoothing = options.smoothing};
}

void RasterCache::findCore()
{
    _core = {};
    if (const PixelRect core = flatCoreOf(*_raster); long{core.width()} * core.height() >= MIN_CORE_PIXELS) {
        // _core is kept in canvas coordinates like _area, while getPixel() needs the raster's own.
        _core = core.moved(_area.left, _area.top);
        _coreColor = _raster->getPixel(core.left, core.top);
    }
}

void RasterCache::show(Canvas& canvas, const DrawOptions& options) const
{
    // A colour transform that is already in the pixels must not be applied a second time, hence 1.
    const double alpha = fadesLater(options.colorTransform) ? options.colorTransform.alphaMultiplier : 1;
    if (alpha < 1 && !_core.empty() && options.blendMode == BlendMode::NORMAL)
        return showAroundCore(canvas, alpha);
    canvas.drawBitmap(*_raster, {.matrix = Matrix::translation(_area.toRectangle().topLeft()),
                                 .colorTransform = {.alphaMultiplier = alpha},
                                 .blendMode = options.blendMode});
}

/// The same pixels as the whole raster faded: the core filled, and the rest blended in band by band.
void RasterCache::showAroundCore(Canvas& canvas, double alpha) const
{
    canvas.fillFaded(_core, _coreColor, alpha);
    const PixelRect& all = _area;
    // The upper and lower bands take the full width and the side bands just the core's height, so
    // no pixel is blended twice. For an area of 100 by 100 with a core from 10 to 90 both ways,
    // 3600 pixels are blended and 6400 filled.
    const std::array bands{PixelRect{all.left, all.top, all.right, _core.top},
                           PixelRect{all.left, _core.bottom, all.right, all.bottom},
                           PixelRect{all.left, _core.top, _core.left, _core.bottom},
                           PixelRect{_core.right, _core.top, all.right, _core.bottom}};
    const DrawOptions faded{.matrix = Matrix::translation(all.toRectangle().topLeft()),
                            .colorTransform = {.alphaMultiplier = alpha}};
    for (const PixelRect& band : bands) {
        // A core that reaches an edge of the area leaves no band on that side.
        if (band.empty())
            continue;
        // The raster is drawn at the same place for each band, and the window lets through just
        // that band's part.
        canvas.pushWindow(band.toRectangle(), {});
        canvas.drawBitmap(*_raster, faded);
        canvas.popWindow();
    }
}

} // namespace platform
