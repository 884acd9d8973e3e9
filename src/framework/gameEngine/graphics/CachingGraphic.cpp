#include "framework/gameEngine/graphics/CachingGraphic.h"

#include "platform/display/DisplayObject.h"

namespace framework::inline gameEngine {

void CachingGraphic::configure(const Value& configuration)
{
    _cache = configuration["cache"].booleanOr(false);
    _smoothing = configuration["smoothing"].booleanOr(true);
    dropGraphicData();
}

void CachingGraphic::updateGraphicData(double scaleX, double scaleY)
{
    _graphicScale = {scaleX, scaleY};
    _graphicData = content() ? Raster::of(*content(), _graphicScale) : Raster{};
}

Rectangle CachingGraphic::contentBounds() const
{
    const Rectangle drawing = content()->getBounds();
    if (!_cache)
        return drawing;

    // The coming draw may show the raster as it is, or make one that lies within the whole units around it.
    const Rectangle unscaled = PixelRect::around(drawing).toRectangle();
    if (!_graphicData.data)
        return unscaled;
    return unscaled.united(Matrix::scaling(1 / _graphicScale.x, 1 / _graphicScale.y).map(_graphicData.bounds()));
}

void CachingGraphic::copyContent(BitmapData& target, const Matrix& matrix, const std::optional<Rectangle>& clip)
{
    if (prepareGraphicData({matrix.a, matrix.d}))
        _graphicData.copyTo(target, {matrix.tx, matrix.ty}, clip);
}

void CachingGraphic::drawContent(BitmapData& target, const DrawOptions& options)
{
    if (!_cache) {
        target.draw(*content(), options);
        return;
    }

    // Only two densities, so that a matrix that changes in every frame does not make a raster in every frame.
    const Matrix& matrix = options.matrix;
    const double density = std::abs(matrix.a * matrix.d - matrix.b * matrix.c) > 2 ? 2 : 1;
    DrawOptions rasterOptions = options;
    rasterOptions.matrix = Matrix::scaling(1 / density, 1 / density).then(matrix);
    if (prepareGraphicData({density, density}))
        _graphicData.drawInto(target, rasterOptions);
}

/// False when there are no pixels to show.
bool CachingGraphic::prepareGraphicData(Point scale)
{
    if (!_graphicData.data || _graphicScale != scale)
        updateGraphicData(scale.x, scale.y);
    return _graphicData.data != nullptr;
}

} // namespace framework::inline gameEngine
