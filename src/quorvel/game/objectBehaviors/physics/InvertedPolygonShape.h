#pragma once

#include "framework/gameEngine/physics/simple/PolygonShape.h"
#include "quorvel/game/objectBehaviors/physics/EdgeGrid.h"

namespace quorvel {

/// The level's outline: a polygon whose outside is solid. It always counts as closed.
class InvertedPolygonShape : public PolygonShape {
public:
    /// How far the bounding box reaches beyond the outline on every side.
    static constexpr double BOUNDS_BUFFER = 100;

    /// The edges near a rectangle in body space, as EdgeGrid gives them: all that meet it, and maybe more.
    int getSegmentsInBounds(const Rectangle& bounds, std::vector<int>& segments) const
    {
        return _grid.getSegmentsInBounds(bounds, segments);
    }

protected:
    std::optional<Rectangle> updateBounds() override;

private:
    EdgeGrid _grid;
};

} // namespace quorvel
