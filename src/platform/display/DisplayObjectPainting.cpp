// How a DisplayObject is drawn, and how it finds the pixels that need repainting.

#include "platform/display/Damage.h"
#include "platform/display/DisplayObject.h"
#include "platform/drawing/BitmapData.h"
#include "platform/drawing/Canvas.h"

#include <utility>

namespace platform {

namespace {

/// With a pixel to spare for snapping and rounding.
PixelRect pixelsAround(const Rectangle& mappedBounds)
{
    return PixelRect::around(mappedBounds.grown(1));
}

bool isInvisible(const ColorTransform& transform)
{
    // Alpha becomes its old value times the multiplier, plus the offset, so with neither above
    // zero no pixel can show.
    return transform.alphaMultiplier <= 0 && transform.alphaOffset <= 0;
}

} // namespace

void DisplayObject::drawOn(Canvas& canvas, const DrawOptions& options) const
{
    if (isInvisible(options.colorTransform))
        return;
    // Filters and blend modes need the finished picture of the whole subtree. Applied to each
    // child by itself, they would also act where children overlap one another.
    if (_cacheAsBitmap || !_filters.empty() || options.blendMode != BlendMode::NORMAL)
        drawAsOnePicture(canvas, options);
    else
        drawTree(canvas, options);
}

void DisplayObject::drawTree(Canvas& canvas, const DrawOptions& options) const
{
    drawOwnContent(canvas, options);
    for (const Ref<DisplayObject>& child : shownChildren()) {
        // Colour transforms and matrices build up on the way down, while the blend mode and
        // visibility are the child's own.
        if (child->_visible)
            child->drawOn(canvas, {.matrix = child->transform().then(options.matrix),
                                   .colorTransform = child->_colorTransform.then(options.colorTransform),
                                   .blendMode = child->_blendMode,
                                   .smoothing = options.smoothing});
    }
}

void DisplayObject::drawOwnContent(Canvas& canvas, const DrawOptions& options) const
{
    const auto bounds = contentBounds();
    if (!bounds)
        return;
    // Off the stage an object is a stamp, drawn somewhere else each time: its pixels are not worth keeping.
    if (!_stage || isContentCheap(options.matrix))
        return drawContent(canvas, options);

    // The matrix handed to the painter is shifted to the raster's corner, so drawContent() need
    // not know whether it draws on the screen or into a raster.
    _contentRaster.draw(canvas, pixelsAround(options.matrix.map(*bounds)), options,
                        [this](BitmapData& raster, const DrawOptions& rasterOptions) {
                            Canvas rasterCanvas(raster);
                            drawContent(rasterCanvas, rasterOptions);
                        });
}

void DisplayObject::drawAsOnePicture(Canvas& canvas, const DrawOptions& options) const
{
    const auto bounds = boundsUnder(options.matrix);
    if (!bounds)
        return;
    _treeRaster.draw(canvas, pixelsAround(*bounds), options,
                     [this](BitmapData& raster, const DrawOptions& rasterOptions) {
                         Canvas rasterCanvas(raster);
                         drawTree(rasterCanvas, rasterOptions);
                         // Filters run in list order, each on the result of the one before, so
                         // their order affects the picture.
                         for (const Ref<BitmapFilter>& filter : _filters)
                             raster.applyFilter(*filter);
                     });
}

void DisplayObject::onDrawingChanged(const std::optional<Rectangle>& areaOrAll)
{
    _contentRaster.clear();
    _treeRaster.clear();
    if (!areaOrAll)
        return markChanged();
    _changedContent = unite(_changedContent, areaOrAll);
    // Marks this object as if something below it had changed. collectDamage() then does not pass
    // it by, yet repaints just the given area, because _changed stays as it is.
    _changedBelow = true;
    tellAncestors();
}

void DisplayObject::markChanged()
{
    _changed = true;
    tellAncestors();
}

void DisplayObject::tellAncestors()
{
    // Leaves a trail from the top down to this object, which collectDamage() follows. Pictures
    // kept by ancestors include this object and are dropped on the way.
    for (DisplayObject* ancestor = _holder; ancestor; ancestor = ancestor->_holder) {
        ancestor->_changedBelow = true;
        ancestor->_treeRaster.clear();
    }
}

void DisplayObject::collectDamage(Damage& damage, const Matrix& parentMatrix, bool parentChanged, bool parentShown)
{
    // The exchange stands on the left so that the flag is reset even when parentChanged is already
    // true.
    const bool changed = std::exchange(_changed, false) || parentChanged;
    const bool changedBelow = std::exchange(_changedBelow, false);
    // Nothing has changed here or below, so the whole subtree is skipped.
    if (!changed && !changedBelow)
        return;

    const Matrix matrix = transform().then(parentMatrix);
    const bool shown = parentShown && _visible;
    const auto changedContent = std::exchange(_changedContent, std::nullopt);
    if (changed) {
        const auto bounds = shown ? contentBounds() : std::nullopt;
        // Both the old and the new place need repainting: after a move from x 10–30 to 50–70, the
        // first uncovers what lay beneath and the second shows the object. A hidden object gets an
        // empty new area, which Damage ignores.
        damage.add(_paintedArea);
        _paintedArea = bounds ? pixelsAround(matrix.map(*bounds)) : PixelRect{};
        damage.add(_paintedArea);
    } else if (changedContent) {
        // Smoothing spreads a changed pixel over its neighbours.
        damage.add(pixelsAround(matrix.map(changedContent->grown(1))).intersected(_paintedArea));
    }
    for (const Ref<DisplayObject>& child : shownChildren())
        child->collectDamage(damage, matrix, changed, shown);
}

} // namespace platform
