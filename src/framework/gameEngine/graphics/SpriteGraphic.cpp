/*
 * Shows a display object fetched by its resource identifier and shifted by an offset. The bounds
 * and the drawing both stop early without a sprite, which the inherited functions need, since they
 * use the content without a null check.
 */
#include "framework/gameEngine/graphics/SpriteGraphic.h"

#include "framework/resources/ResourceManager.h"
#include "framework/util/SerializationUtility.h"

namespace framework::inline gameEngine {

void SpriteGraphic::configure(const Value& configuration)
{
    CachingGraphic::configure(configuration);
    pixelSnapping = configuration["pixelSnapping"].booleanOr(true);
    _offset = SerializationUtility::deserializePoint(configuration["offset"]).value_or(Point{});
    // Without a "resourceID" the present sprite stays.
    if (const Value& resourceID = configuration["resourceID"]; !resourceID.isNull())
        sprite = ResourceManager::getGraphic(resourceID.asText());
}

std::optional<Rectangle> SpriteGraphic::getDrawBounds(const std::optional<Matrix>& matrix)
{
    if (!sprite)
        return std::nullopt;
    // The offset is in the sprite's units and applies before the matrix, just as draw() passes it
    // to drawOptions(). The two must agree, or the sprite would be painted outside its bounds.
    return boundsUnder(matrix, contentBounds().moved(_offset));
}

void SpriteGraphic::draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& ownerColor)
{
    if (!sprite)
        return;
    const DrawOptions options = drawOptions(matrix, ownerColor, _offset, smoothing());
    if (cached() && pixelSnapping && isPlain(matrix, ownerColor))
        copyContent(target, options.matrix);
    else
        drawContent(target, options);
}

} // namespace framework::inline gameEngine
