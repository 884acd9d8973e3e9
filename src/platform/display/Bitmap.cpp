/*
 * Draws a BitmapData and is registered as its observer for as long as it holds it. Replacing the
 * picture moves the registration and invalidates the object. Drawing goes through snapped(), which
 * may shift the picture to whole pixels.
 */
#include "platform/display/Bitmap.h"

#include "platform/drawing/BitmapData.h"
#include "platform/drawing/Canvas.h"
#include "platform/object/Numbers.h"

namespace platform {

Bitmap::Bitmap(Ref<BitmapData> bitmapData, PixelSnapping pixelSnapping, bool smoothing)
    : _pixelSnapping(pixelSnapping), _smoothing(smoothing)
{
    setBitmapData(std::move(bitmapData));
}

Bitmap::~Bitmap()
{
    // Others may keep the data alive, and it must not be left with an observer that is gone.
    if (_bitmapData)
        _bitmapData->removeObserver(*this);
}

void Bitmap::setBitmapData(Ref<BitmapData> bitmapData)
{
    if (_bitmapData)
        _bitmapData->removeObserver(*this);
    _bitmapData = std::move(bitmapData);
    if (_bitmapData)
        _bitmapData->addObserver(*this);
    invalidate();
}

std::optional<Rectangle> Bitmap::contentBounds() const
{
    return _bitmapData ? std::optional(_bitmapData->rect()) : std::nullopt;
}

void Bitmap::drawContent(Canvas& canvas, const DrawOptions& options) const
{
    canvas.drawBitmap(*_bitmapData, {.matrix = snapped(options.matrix),
                                     .colorTransform = options.colorTransform,
                                     .smoothing = _smoothing || options.smoothing});
}

bool Bitmap::isContentCheap(const Matrix& matrix) const
{
    // These are the translations that snapped() rounds to whole pixels.
    return matrix.isTranslation() && _pixelSnapping != PixelSnapping::NEVER;
}

Matrix Bitmap::snapped(Matrix matrix) const
{
    // Under AUTO an offset of 10.5 becomes 11 in a pure translation, and stays 10.5 once the
    // matrix scales or turns.
    if (_pixelSnapping == PixelSnapping::ALWAYS || (_pixelSnapping == PixelSnapping::AUTO && matrix.isTranslation())) {
        matrix.tx = roundHalfUp(matrix.tx);
        matrix.ty = roundHalfUp(matrix.ty);
    }
    return matrix;
}

} // namespace platform
