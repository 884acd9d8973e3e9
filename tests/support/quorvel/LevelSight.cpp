/*
 * Reads the level being played into plain data: the outline with its sliceable edges, the balls,
 * and the area still to be cut off. It is all copied at construction, so a sight does not follow
 * the game and has to be taken anew once frames have run. nearestOnSegment() finds the point from
 * which clearanceOf() measures to a ball's rim.
 */
#include "support/quorvel/LevelSight.h"

#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/gameEngine/physics/IPhysicsBehavior.h"
#include "framework/gameEngine/physics/IPhysicsBody.h"
#include "framework/gameEngine/physics/simple/CircleShape.h"
#include "framework/math/Geometry.h"
#include "framework/math/Polygon.h"
#include "quorvel/data/GameObjectTags.h"
#include "quorvel/game/levelBehaviors/ILevelProgressBehavior.h"
#include "quorvel/game/objectBehaviors/IShapeBehavior.h"
#include "quorvel/game/objectBehaviors/SliceableEdgesBehavior.h"
#include "support/quorvel/GameRun.h"

#include <algorithm>

namespace quorvel {

Point nearestOnSegment(Point point, Point from, Point to)
{
    const Point along = to - from;
    const double lengthSquared = Geometry::lengthSquared(along);
    const double share = lengthSquared > 0 ? Geometry::dotProduct(point - from, along) / lengthSquared : 0;
    // From (0, 0) to (10, 0), the point (13, 4) has a share of 1.3; clamped to 1, it gives the end
    // (10, 0), at a distance of 5.
    return from + along * std::clamp(share, 0.0, 1.0);
}

double SeenBall::clearanceOf(Point from, Point to) const
{
    return Geometry::distance(position, nearestOnSegment(position, from, to)) - radius;
}

LevelSight::LevelSight(const GameRun& game)
{
    const LevelState& level = game.level();
    const GameObject& shape = *level.sceneGraph->getFirstObjectByTag(GameObjectTags::SHAPE);
    const auto* edges = shape.getBehaviorByType<SliceableEdgesBehavior>();
    for (const Point point : shape.getBehaviorByType<IShapeBehavior>()->points()) {
        // Has to precede the push to outline, whose size is still the index of the edge that
        // begins at this point. A shape without the behavior is sliceable all round.
        sliceable.push_back(!edges || edges->getEdgeSliceable(static_cast<int>(outline.size())));
        outline.push_back(shape.position() + point);
    }

    for (const GameObject* ball : level.sceneGraph->getObjectsByTag(GameObjectTags::OBSTACLE)) {
        const IPhysicsBody& body = ball->getBehaviorByType<IPhysicsBehavior>()->body();
        balls.push_back({body.position, body.velocity, body.getShapeByType<CircleShape>()->radius()});
    }

    const auto* progress = level.getBehaviorByType<ILevelProgressBehavior>();
    // The outline's area stands for the current progress: with 0.8 now and a target of 0.5, 1 -
    // 0.625 leaves 37.5 percent of it to go.
    areaToGo = Polygon::area(outline) * (1 - progress->targetProgress() / progress->currentProgress());
}

} // namespace quorvel
