/*
 * Rebuilds the edge grid along with the bounds, so that both follow the same points, and widens
 * the bounds.
 */
#include "quorvel/game/objectBehaviors/physics/InvertedPolygonShape.h"

namespace quorvel {

std::optional<Rectangle> InvertedPolygonShape::updateBounds()
{
    _grid.updateCells(points());
    const std::optional<Rectangle> bounds = PolygonShape::updateBounds();
    return bounds ? std::optional(bounds->grown(BOUNDS_BUFFER)) : std::nullopt;
}

} // namespace quorvel
