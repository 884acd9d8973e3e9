/*
 * Draws a vector shape and, if it is static, saves repainting it. getDrawBounds() then compares
 * the present look with the last one reported and returns bounds only after a change, while draw()
 * paints only inside the scene graph's dirty rectangle. The _invalidated flag links the two:
 * whatever changes the drawing or its raster sets it, and the next static bounds query clears it.
 */
#include "framework/gameEngine/graphics/ShapeGraphic.h"

#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "platform/drawing/Canvas.h"

#include <utility>

namespace framework::inline gameEngine {

void ShapeGraphic::invalidate()
{
    dropGraphicData();
    // These pixels are kept apart from the raster, so both must go, or a transformed static shape
    // would still show its old drawing.
    _transformedPixels.clear();
    _invalidated = true;
}

void ShapeGraphic::configure(const Value& configuration)
{
    CachingGraphic::configure(configuration);
    _static = configuration["isStatic"].booleanOr(false);
}

void ShapeGraphic::initialize(const Value& state)
{
    CachingGraphic::initialize(state);
    // Erases the drawing, so behaviours have to draw after this call.
    graphics().clear();
    invalidate();
}

void ShapeGraphic::deinitialize()
{
    graphics().clear();
    invalidate();
}

void ShapeGraphic::updateGraphicData(double scaleX, double scaleY)
{
    CachingGraphic::updateGraphicData(scaleX, scaleY);
    // A new raster can change contentBounds(), so a static shape has to report its bounds again,
    // even when the raster was made during a draw.
    _invalidated = true;
}

std::optional<Rectangle> ShapeGraphic::getDrawBounds(const std::optional<Matrix>& matrix)
{
    if (!_static)
        return boundsUnder(matrix, contentBounds());

    const Look look{matrix, transform(), colorTransform, blendMode};
    // The exchange comes first so that the flag is cleared whatever the look. The other way round,
    // a changed look would skip it and the next query would report a change again.
    const bool changed = std::exchange(_invalidated, false) || look != _reportedLook;
    if (changed) {
        _reportedLook = look;
        _reportedBounds = boundsUnder(matrix, contentBounds());
    }
    // Told on each call, even when nothing is returned below.
    if (sceneGraph)
        sceneGraph->keepDrawingBounds(_reportedBounds);
    return changed ? std::optional(_reportedBounds) : std::nullopt;
}

void ShapeGraphic::draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& ownerColor)
{
    const DrawOptions options = drawOptions(matrix, ownerColor, {}, smoothing());
    // Without a clip, copyContent() copies the whole raster, and drawClipped() gets the whole
    // target instead.
    const auto clip = _static && sceneGraph ? sceneGraph->getDrawBounds() : std::nullopt;
    if (cached() && isPlain(matrix, ownerColor))
        copyContent(target, options.matrix, clip);
    else if (_static)
        drawClipped(target, options, clip.value_or(target.rect()));
    else
        drawContent(target, options);
}

/// Through kept pixels, since a transformed draw comes out slightly different wherever it is clipped.
void ShapeGraphic::drawClipped(BitmapData& target, const DrawOptions& options, const Rectangle& clip)
{
    Canvas canvas(target, PixelRect::nearest(clip));
    _transformedPixels.draw(
        canvas, PixelRect::around(options.matrix.map(contentBounds())), options,
        [this](BitmapData& pixels, const DrawOptions& pixelOptions) { drawContent(pixels, pixelOptions); });
}

} // namespace framework::inline gameEngine
