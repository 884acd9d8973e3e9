/*
 * Decides whether a slice of the shape may go ahead, given the tagged objects around it.
 * Activation gathers those objects, and the scene graph's events for added and removed objects
 * keep the list current. When the shape is sliced, a line that touches something in the physics
 * level is refused first; after that, the positions of the obstacles decide which piece stays, or
 * refuse the slice. A slice that is only being checked has just its line tested.
 */
#include "quorvel/game/objectBehaviors/SliceObstaclesBehavior.h"

#include "framework/configuration/IConfiguration.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/math/Polygon.h"
#include "platform/object/Class.h"
#include "quorvel/game/CurrentLevel.h"

#include <algorithm>
#include <utility>

namespace quorvel {

void SliceObstaclesBehavior::configure(const Value& configuration)
{
    _testShape->configure(deserializeConfiguration(&classOf<PolygonShape>(), configuration["testShape"]));
    _obstacleTag = configuration["obstacleTag"].bitsOr(0);
}

void SliceObstaclesBehavior::activate(const Value& state)
{
    BehaviorBase::activate(state);
    _physicsLevelBehavior = currentLevelState().getBehaviorByType<IPhysicsLevelBehavior>(false);

    GameObject& shape = gameObject();
    // Objects that were there before the listener below is added will not be announced to it, so
    // they are gathered here.
    for (GameObject* obstacle : shape.sceneGraph->getObjectsByTag(_obstacleTag))
        addObstacle(*obstacle);
    shape.sceneGraph->addEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this,
                                       &SliceObstaclesBehavior::onSceneGraphObjectAdded);
    shape.addEventListener(ShapeSlicingEvent::SHAPE_SLICING, this, &SliceObstaclesBehavior::onShapeSlicing);
    shape.addEventListener(ShapeSlicingEvent::SHAPE_CHECK_SLICE, this, &SliceObstaclesBehavior::onShapeCheckSlice);
}

void SliceObstaclesBehavior::deactivate()
{
    // The exchange leaves the member empty, so a later activation that gathers the obstacles again
    // does not list them twice.
    for (GameObject* obstacle : std::exchange(_obstacles, {}))
        obstacle->removeEventListener(SceneGraphObjectEvent::REMOVED_FROM_SCENE_GRAPH, this,
                                      &SliceObstaclesBehavior::onObstacleRemovedFromSceneGraph);

    GameObject& shape = gameObject();
    shape.sceneGraph->removeEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this,
                                          &SliceObstaclesBehavior::onSceneGraphObjectAdded);
    shape.removeEventListener(ShapeSlicingEvent::SHAPE_SLICING, this, &SliceObstaclesBehavior::onShapeSlicing);
    shape.removeEventListener(ShapeSlicingEvent::SHAPE_CHECK_SLICE, this, &SliceObstaclesBehavior::onShapeCheckSlice);
    BehaviorBase::deactivate();
}

const IPhysicsShape* SliceObstaclesBehavior::getSliceCollisionObstacle(std::span<const Point> slicePoints)
{
    // A single point makes no line that could hit anything.
    if (slicePoints.size() < 2)
        return nullptr;
    _testShape->setPoints(slicePoints);
    // The slice points are relative to the shape, so the test shape is placed at the object's
    // position. One contact is enough to refuse a slice, and the first is reported.
    const int count = _physicsLevelBehavior->getShapeContacts(*_testShape, gameObject().position(), _sliceContacts);
    return count > 0 ? _sliceContacts.front().otherShape.shape : nullptr;
}

int SliceObstaclesBehavior::getShapeObstacleCount(std::span<const Point> outline) const
{
    return static_cast<int>(std::ranges::count_if(_obstacles, [&](const GameObject* obstacle) {
        // An obstacle counts by its position alone, not by its extent. With the shape at (100, 50)
        // and an obstacle at (130, 70), the point tested against the outline is (30, 20).
        return Polygon::pointIsInside(obstacle->position() - gameObject().position(), outline);
    }));
}

void SliceObstaclesBehavior::onShapeSlicing(ShapeSlicingEvent& event)
{
    ShapeSliceData& data = event.sliceData;
    if (const IPhysicsShape* ball = getSliceCollisionObstacle(data.slicePoints)) {
        event.preventSlice(SliceFailure::Broken(*ball));
    } else if (getShapeObstacleCount(data.removedPoints) > 0) {
        // Obstacles must all end up in the piece that stays. With one on each side the slice is
        // refused; with two in the removed piece and none in the new one, the pieces change
        // places; with none in the removed piece, the data is left as it is.
        if (getShapeObstacleCount(data.newPoints) > 0)
            event.preventSlice(SliceFailure::Invalid);
        else
            data.exchangePieces();
    }
}

void SliceObstaclesBehavior::onShapeCheckSlice(ShapeSlicingEvent& event)
{
    if (const IPhysicsShape* ball = getSliceCollisionObstacle(event.sliceData.slicePoints))
        event.preventSlice(SliceFailure::Broken(*ball));
}

void SliceObstaclesBehavior::onSceneGraphObjectAdded(const SceneGraphObjectEvent& event)
{
    auto* object = dynamic_cast<GameObject*>(event.object);
    // One shared bit is enough: a mask of 0b0110 matches a tag of 0b0010. An added object that is
    // not a GameObject is passed over.
    if (object && (object->tagsMask & _obstacleTag) != 0)
        addObstacle(*object);
}

void SliceObstaclesBehavior::onObstacleRemovedFromSceneGraph(const SceneGraphObjectEvent& event)
{
    std::erase(_obstacles, event.object);
    // An obstacle that comes back is announced as added and gets a new listener, so the old one
    // must go.
    event.object->removeEventListener(SceneGraphObjectEvent::REMOVED_FROM_SCENE_GRAPH, this,
                                      &SliceObstaclesBehavior::onObstacleRemovedFromSceneGraph);
}

void SliceObstaclesBehavior::addObstacle(GameObject& obstacle)
{
    // The list holds plain pointers and owns nothing. The listener below takes an obstacle out
    // again as soon as it leaves the scene graph.
    _obstacles.push_back(&obstacle);
    obstacle.addEventListener(SceneGraphObjectEvent::REMOVED_FROM_SCENE_GRAPH, this,
                              &SliceObstaclesBehavior::onObstacleRemovedFromSceneGraph);
}

} // namespace quorvel
