/*
 * Paints one bitmap, taken from a loaded resource or newly made from the configuration.
 * configure() settles the bitmap and its position, and getDrawBounds() and draw() both rely on
 * them and show nothing while there is no bitmap. Bounds cover only the inked area; drawing is a
 * pixel copy where nothing alters the pixels, and otherwise a full draw through the matrix.
 */
#include "framework/gameEngine/graphics/BitmapGraphic.h"

#include "framework/resources/ResourceManager.h"
#include "framework/util/SerializationUtility.h"
#include "platform/drawing/BitmapData.h"

namespace framework::inline gameEngine {

namespace {

constexpr int DEFAULT_SIZE = 100;

Ref<BitmapData> createBitmap(const Value& configuration)
{
    // Both sizes are needed: a width of 40 without a height gives 100 by 100, and "transparent"
    // and "color" are then not read.
    if (configuration["width"].isNull() || configuration["height"].isNull())
        return make<BitmapData>(DEFAULT_SIZE, DEFAULT_SIZE);
    const bool transparent = configuration["transparent"].booleanOr(true);
    return make<BitmapData>(configuration["width"].asInteger(), configuration["height"].asInteger(),
                            transparent ? Transparency::TRANSPARENT : Transparency::OPAQUE,
                            configuration["color"].bitsOr(0));
}

} // namespace

void BitmapGraphic::configure(const Value& configuration)
{
    pixelSnapping = configuration["pixelSnapping"].booleanOr(true);
    bitmapPosition = SerializationUtility::deserializePoint(configuration["bitmapPosition"]).value_or(Point{});
    if (const Value& resourceID = configuration["resourceID"]; !resourceID.isNull()) {
        const GraphicData& resource = ResourceManager::getGraphicData(resourceID.asText());
        bitmapData = resource.bitmapData;
        // The resource's own offset replaces any configured "bitmapPosition".
        bitmapPosition = resource.offset;
    } else {
        bitmapData = createBitmap(configuration);
    }
}

/// Only the inked pixels are drawn: the slice line's strip is clear past the finger, and a frame that repainted all of
/// it would repaint the stage as far as the strip would reach.
std::optional<Rectangle> BitmapGraphic::getDrawBounds(const std::optional<Matrix>& matrix)
{
    if (!bitmapData || bitmapData->inkedArea().empty())
        return std::nullopt;
    return boundsUnder(matrix, bitmapData->inkedArea().toRectangle().moved(bitmapPosition));
}

void BitmapGraphic::draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& ownerColor)
{
    if (!bitmapData)
        return;
    const DrawOptions options = drawOptions(matrix, ownerColor, bitmapPosition, true);
    const Rectangle inked = bitmapData->inkedArea().toRectangle();
    // A copy cannot scale, blend or recolour, so each of these rules it out. The matrix already
    // holds bitmapPosition, so only the ink's corner is added: a translation of (10, 20) with ink
    // from (3, 4) copies to (13, 24).
    if (pixelSnapping && blendMode == BlendMode::NORMAL && options.matrix.isTranslation() &&
        !getConcatenatedColorTransform(ownerColor))
        target.copyPixels(*bitmapData, inked, Point{options.matrix.tx, options.matrix.ty} + inked.topLeft());
    else
        target.draw(*bitmapData, options);
}

} // namespace framework::inline gameEngine
