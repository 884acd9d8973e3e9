/*
 * Turns display objects into bitmaps and crops, filters or outlines graphics. Rasterising yields
 * the pixels together with the offset that puts them back in their place.
 */
#include "framework/util/GraphicsUtility.h"

#include "framework/ui/DrawingUtility.h"
#include "platform/display/Bitmap.h"
#include "platform/drawing/BitmapData.h"
#include "platform/drawing/ColorMatrixFilter.h"
#include "platform/object/Numbers.h"

#include <algorithm>

namespace framework::inline util {

GraphicData GraphicsUtility::getBitmapData(const DisplayObject& object, double scaleX, double scaleY)
{
    if (object.width() == 0 && object.height() == 0)
        return {};
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object))
        return {bitmap->bitmapData()->clone()};

    const Rectangle bounds = object.getBounds();
    const Point offset{bounds.x * scaleX, bounds.y * scaleY};
    // An object may have a size in one direction alone, such as a flat line, so each side gets at
    // least one pixel.
    const auto pixels = make<BitmapData>(std::max(1, roundToInteger(bounds.width * scaleX)),
                                         std::max(1, roundToInteger(bounds.height * scaleY)));
    // The shift brings the corner of the bounds to pixel 0: with bounds.x at -10 and a scale of 2
    // the offset is -20, and the left edge lands at -10 * 2 + 20 = 0.
    pixels->draw(object, {.matrix = {scaleX, 0, 0, scaleY, -offset.x, -offset.y}, .smoothing = true});
    return {pixels, offset};
}

Ref<BitmapData> GraphicsUtility::resizeBitmapData(const BitmapData& source, int width, int height)
{
    auto resized = make<BitmapData>(width, height, source.transparency());
    resized->copyPixels(source, source.rect(), {});
    return resized;
}

void GraphicsUtility::setAlphaFromColorIntensity(BitmapData& target, const BitmapData* source)
{
    constexpr double THIRD = 1.0 / 3;
    if (source)
        target.copyPixels(*source, target.rect(), {});
    // A pixel of red 90, green 120 and blue 150 gets an alpha of 120.
    target.applyFilter(ColorMatrixFilter({.alpha = {.red = THIRD, .green = THIRD, .blue = THIRD}}));
}

void GraphicsUtility::drawPolygon(std::span<const Point> points, Graphics& graphics, Point offset)
{
    if (points.size() >= 2)
        DrawingUtility::drawPolygon(graphics, points, Matrix::translation(offset));
}

} // namespace framework::inline util
