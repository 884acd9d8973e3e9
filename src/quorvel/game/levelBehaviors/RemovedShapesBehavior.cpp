/*
 * Looks for the shape object, now or whenever an object is added, and then listens for its slices.
 * For each slice it takes the removed outline, recentres it, creates an object at the matching
 * place and has the shape's own painter draw the outline on it. The search listener and the slice
 * listener follow one another: finding the shape ends the first and starts the second.
 */
#include "quorvel/game/levelBehaviors/RemovedShapesBehavior.h"

#include "framework/gameEngine/events/SceneGraphObjectEvent.h"
#include "framework/gameEngine/graphics/ShapeGraphic.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"
#include "quorvel/game/objectBehaviors/IShapeGraphicBehavior.h"

#include <numeric>

namespace quorvel {

const Class& RemovedShapesBehavior::configurationType()
{
    return classOf<RemovedShapesBehaviorConfiguration>();
}

void RemovedShapesBehavior::configure(const Value& configuration)
{
    _config = configuration.asObject<RemovedShapesBehaviorConfiguration>();
}

void RemovedShapesBehavior::activate(const Value& state)
{
    LevelBehaviorBase::activate(state);
    // Listening starts before the first search, because a successful search takes this listener
    // off again.
    levelState().sceneGraph->addEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this,
                                              &RemovedShapesBehavior::findShapeObject);
    findShapeObject();
}

void RemovedShapesBehavior::deactivate()
{
    // Needed when no shape ever turned up; otherwise the search has already removed it.
    levelState().sceneGraph->removeEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this,
                                                 &RemovedShapesBehavior::findShapeObject);
    if (_shapeObject)
        _shapeObject->removeEventListener(ShapeSliceEvent::SHAPE_SLICED, this, &RemovedShapesBehavior::onShapeSliced);
    _shapeObject = nullptr;
    LevelBehaviorBase::deactivate();
}

void RemovedShapesBehavior::findShapeObject()
{
    _shapeObject = levelState().sceneGraph->getFirstObjectByType(_config->shapeObjectTypeID);
    // The listener stays on, so the next added object triggers another search.
    if (!_shapeObject)
        return;
    levelState().sceneGraph->removeEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this,
                                                 &RemovedShapesBehavior::findShapeObject);
    _shapeObject->addEventListener(ShapeSliceEvent::SHAPE_SLICED, this, &RemovedShapesBehavior::onShapeSliced);
}

void RemovedShapesBehavior::onShapeSliced(const ShapeSliceEvent& event)
{
    // Without a type to create, cuts leave no piece behind.
    if (!_config->removedShapeType)
        return;
    const RemovedShape shape = getRemovedShapePoints(event.sliceData);
    // The centre is relative to the shape object: with the shape at (100, 50) and a centre of (10,
    // 20), the piece stands at (110, 70).
    const Record state{{"position", SerializationUtility::serializePoint(_shapeObject->position() + shape.center)},
                       {"rotation", 0}};
    updateRemovedShapeGraphic(*levelState().sceneGraph->createObject(*_config->removedShapeType, state), shape,
                              event.sliceData);
}

RemovedShapesBehavior::RemovedShape RemovedShapesBehavior::getRemovedShapePoints(const ShapeSliceData& data)
{
    // A copy, so that recentring leaves the event's data alone for other listeners.
    std::vector<Point> points = data.removedPoints;
    // The mean of the corners, not of the area; it needs at least one point. Corners (0, 0), (6,
    // 0) and (0, 6) give (2, 2), and the first corner becomes (-2, -2).
    const Point center = std::accumulate(points.begin(), points.end(), Point{}) / static_cast<double>(points.size());
    for (Point& point : points)
        point -= center;
    return {std::move(points), center};
}

void RemovedShapesBehavior::updateRemovedShapeGraphic(const GameObject& piece, const RemovedShape& shape,
                                                      const ShapeSliceData& data) const
{
    const auto* painter = _shapeObject->getBehaviorByType<IShapeGraphicBehavior>(false);
    for (const Ref<IGraphic>& graphic : piece.graphics()) {
        // Only the first ShapeGraphic is painted. Without one, or without a painter on the shape,
        // the piece keeps the graphics it was created with.
        if (const auto surface = refAs<ShapeGraphic>(graphic); surface && painter) {
            painter->draw(surface->graphics(), shape.points, -shape.center, data.removedShapeData);
            return;
        }
    }
}

} // namespace quorvel
