/*
 * Wraps a Cairo image surface and keeps what is known about its ink in step with its pixels. The
 * constructors end in the private one, which checks the surface and takes ownership of it. Fills,
 * copies and drawings go through a Canvas, whose destructor reports the touched area to
 * noteChange(); applyFilter() writes the pixels directly and must do that itself. noteChange()
 * drops the kept hull, widens the inked area and tells the observers.
 */
#include "platform/drawing/BitmapData.h"

#include "platform/drawing/BitmapFilter.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/InkHull.h"
#include "platform/drawing/Pixel.h"
#include "platform/object/Error.h"

#include <algorithm>
#include <cairo.h>

namespace platform {

namespace {

// Cairo reports a failed creation through the status of the surface that it returns, not by null.
// The failed surface is destroyed here because no BitmapData exists yet whose destructor would do
// it.
cairo_surface_t* checked(cairo_surface_t* surface)
{
    const cairo_status_t status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        return surface;
    cairo_surface_destroy(surface);
    throw Error(std::string("Cannot make a bitmap: ") + cairo_status_to_string(status));
}

cairo_surface_t* createSurface(int width, int height, Transparency transparency)
{
    const bool opaque = transparency == Transparency::OPAQUE;
    return cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height);
}

cairo_surface_t* createSurfaceOn(std::span<std::uint32_t> pixels, int width, int height)
{
    // Negative sides are ruled out before the product, which starts as std::size_t so that 50000
    // by 50000 does not overflow an int.
    if (width < 0 || height < 0 || pixels.size() < std::size_t{1} * width * height)
        throw Error("The pixels do not fill the bitmap");
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24,
                                               width, height, width * static_cast<int>(sizeof pixels[0]));
}

cairo_surface_t* decodePng(std::span<const unsigned char> png)
{
    // Cairo calls this repeatedly while decoding; each call takes bytes off the front of the
    // caller's span. Running out of data gives a surface in an error state, which checked() turns
    // into an exception.
    const auto read = [](void* closure, unsigned char* destination, unsigned length) {
        auto& unread = *static_cast<std::span<const unsigned char>*>(closure);
        if (length > unread.size())
            return CAIRO_STATUS_READ_ERROR;
        std::ranges::copy(unread.first(length), destination);
        unread = unread.subspan(length);
        return CAIRO_STATUS_SUCCESS;
    };
    return cairo_image_surface_create_from_png_stream(read, &png);
}

std::span<std::uint32_t> pixelsOf(cairo_surface_t* surface)
{
    // Cairo must finish its pending drawing before the memory is accessed directly.
    cairo_surface_flush(surface);
    const std::size_t width = cairo_image_surface_get_width(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            width * cairo_image_surface_get_height(surface)};
}

} // namespace

BitmapData::BitmapData(cairo_surface_t* surface)
    : _surface(checked(surface)), _width(cairo_image_surface_get_width(surface)),
      _height(cairo_image_surface_get_height(surface)),
      _transparency(cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24 ? Transparency::OPAQUE
                                                                                  : Transparency::TRANSPARENT)
{
}

BitmapData::BitmapData(int width, int height, Transparency transparency, std::uint32_t fill)
    : BitmapData(createSurface(width, height, transparency))
{
    // Cairo hands out new surfaces zeroed, so a fill of 0 needs no painting. A transparent bitmap
    // then has no ink, while an opaque one keeps its whole area as ink.
    if (fill != 0)
        fillRect(rect(), fill);
    else if (transparent())
        _inkedArea = {};
}

BitmapData::BitmapData(std::span<std::uint32_t> pixels, int width, int height)
    : BitmapData(createSurfaceOn(pixels, width, height))
{
}

BitmapData::BitmapData(std::span<const unsigned char> png) : BitmapData(decodePng(png)) {}

BitmapData::~BitmapData()
{
    // Pixels that the caller owns may go with the bitmap.
    Canvas::letGoOf(*this);
    cairo_surface_destroy(_surface);
}

void BitmapData::writePng(const std::string& path) const
{
    if (cairo_surface_write_to_png(_surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Error("Cannot write " + path);
}

Ref<BitmapData> BitmapData::clone() const
{
    auto copy = make<BitmapData>(_width, _height, _transparency);
    copy->copyPixels(*this, rect(), {});
    return copy;
}

std::uint32_t BitmapData::getPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    const std::uint32_t stored = pixels()[static_cast<std::size_t>(y) * _width + x];
    // Stored 0x00123456 in an opaque bitmap comes back as 0xFF123456; with transparency, the
    // premultiplication is undone instead.
    return transparent() ? Pixel::of(stored).unpremultiplied().argb() : stored | Pixel::OPAQUE_ALPHA;
}

std::span<const Point> BitmapData::inkHull() const
{
    if (!_inkHullKnown) {
        findInkHull(*this, _inkHull);
        _inkHullKnown = true;
    }
    return _inkHull;
}

std::span<const std::uint32_t> BitmapData::pixels() const
{
    return pixelsOf(_surface);
}

void BitmapData::fillRect(const Rectangle& rectangle, std::uint32_t argb)
{
    const PixelRect filled = PixelRect::nearest(rectangle);
    // Found before the fill, because the canvas reports the filled area as ink when it is
    // destroyed at the end of its statement. With ink from (2, 2) to (5, 5), a clear fill from (0,
    // 0) to (10, 10) covers all of it, so the ink is reset afterwards. A clear fill that misses
    // some of the ink leaves the area too large, which still keeps its promise.
    const bool wipesAll = transparent() && Pixel::of(argb).alpha == 0 && filled.intersected(_inkedArea) == _inkedArea;
    Canvas(*this, filled).clear(argb);
    if (wipesAll)
        _inkedArea = {};
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destination,
                            CopyOptions options)
{
    // Copying from a clone keeps overlapping areas from reading pixels that were just written.
    if (&source == this)
        return copyPixels(*clone(), sourceRect, destination, options);

    const PixelRect from = PixelRect::nearest(sourceRect);
    const PixelRect to = PixelRect::nearest(Rectangle::at(destination));
    // Both corners are rounded before they are subtracted, so the shift is whole pixels: from 10
    // to 3 it is -7, and source column 12 lands on column 5.
    const int x = to.left - from.left;
    const int y = to.top - from.top;
    const bool replaces = transparent() && !options.blend;

    // The clip is the part of the source that exists, moved to its destination; the canvas cuts it
    // to this bitmap.
    Canvas canvas(*this, from.intersected(source.area()).moved(x, y));
    if (options.alphaMask) {
        // Blending onto cleared pixels gives the same as replacing them with the masked source.
        if (replaces)
            canvas.clear(0);
        canvas.blendThrough(source, x, y, *options.alphaMask, to.left, to.top);
    } else if (replaces) {
        canvas.replaceWith(source, x, y);
    } else {
        canvas.drawBitmap(source, {.matrix = Matrix::translation({1.0 * x, 1.0 * y})});
    }
}

void BitmapData::draw(const Drawable& source, const DrawOptions& options)
{
    Canvas canvas(*this);
    source.drawOn(canvas, options);
}

void BitmapData::applyFilter(const BitmapFilter& filter)
{
    // An open canvas may still hold these pixels to lay down later, or hold others meant for this
    // bitmap. Both must be laid before the filter changes the pixels.
    Canvas::letGoOf(*this);
    for (std::uint32_t& stored : pixelsOf(_surface)) {
        // Filters work on plain colours, so premultiplied pixels are converted there and back.
        if (transparent())
            stored = filter.apply(Pixel::of(stored).unpremultiplied()).premultiplied().argb();
        else
            stored = filter.apply(Pixel::of(stored | Pixel::OPAQUE_ALPHA)).argb();
    }
    // Cairo has to be told of pixels written behind its back.
    cairo_surface_mark_dirty(_surface);
    // The whole area, since a filter may give ink to pixels that were clear.
    noteChange(area());
}

void BitmapData::drawOn(Canvas& canvas, const DrawOptions& options) const
{
    canvas.drawBitmap(*this, options);
}

void BitmapData::noteChange(const PixelRect& changed)
{
    if (changed.empty())
        return;
    _inkHullKnown = false;
    // Ink only grows here, even if the change cleared pixels; finding the exact area would mean
    // reading them.
    _inkedArea = _inkedArea.united(changed);
    // An observer must not add or remove observers from within this call, as that would upset the
    // loop over the vector.
    for (DrawingObserver* observer : _observers)
        observer->onDrawingChanged(changed.toRectangle());
}

} // namespace platform
