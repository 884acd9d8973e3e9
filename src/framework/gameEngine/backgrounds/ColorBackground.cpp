/*
 * Paints one configured colour, or 0 when none is given, over the area that the scene graph is
 * about to redraw.
 */
#include "framework/gameEngine/backgrounds/ColorBackground.h"

#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "platform/drawing/BitmapData.h"

namespace framework::inline gameEngine {

void ColorBackground::configure(const Value& configuration)
{
    _color = configuration["color"].bitsOr(0);
}

void ColorBackground::draw(BitmapData& target, const Matrix&, const std::optional<ColorTransform>&)
{
    // Without a scene graph, or when it reports no bounds, the whole target is filled.
    const auto dirty = sceneGraph ? sceneGraph->getDrawBounds() : std::nullopt;
    target.fillRect(dirty.value_or(target.rect()), _color);
}

} // namespace framework::inline gameEngine
