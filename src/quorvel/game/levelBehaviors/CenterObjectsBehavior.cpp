/*
 * Waits for the level to load, then scales every object about the origin, measures the listed ones
 * and shifts the whole scene by a single offset. Scaling has to come first, because the offset is
 * worked out from the enlarged bounds. The listed objects only decide the offset; the others move
 * with them, so the layout keeps its proportions.
 */
#include "quorvel/game/levelBehaviors/CenterObjectsBehavior.h"

#include "framework/collections/CollectionUtility.h"
#include "framework/gameEngine/events/LevelEvent.h"
#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/gameEngine/physics/IPhysicsBehavior.h"
#include "platform/object/ValueConversion.h"
#include "quorvel/game/CurrentLevel.h"
#include "quorvel/game/objectBehaviors/IScaleBehavior.h"

namespace quorvel {

void CenterObjectsBehavior::configure(const Value& configuration)
{
    _objectIDs = ValueConversion<std::vector<std::string>>::fromValue(configuration["objects"]);
    // The default of 1 skips scaling altogether.
    _scale = configuration["scale"].numberOr(1);
}

void CenterObjectsBehavior::activate(const Value& state)
{
    LevelBehaviorBase::activate(state);
    levelModel().addEventListener(LevelEvent::LEVEL_LOADED, this, &CenterObjectsBehavior::onLevelLoaded);
}

void CenterObjectsBehavior::deactivate()
{
    levelModel().removeEventListener(LevelEvent::LEVEL_LOADED, this, &CenterObjectsBehavior::onLevelLoaded);
    LevelBehaviorBase::deactivate();
}

void CenterObjectsBehavior::onLevelLoaded()
{
    // Works once per activation: a second load event would otherwise magnify the level again.
    levelModel().removeEventListener(LevelEvent::LEVEL_LOADED, this, &CenterObjectsBehavior::onLevelLoaded);
    if (_scale != 1)
        scaleObjects();

    GameSceneGraph& scene = *levelState().sceneGraph;
    // With the view's centre at (200, 150) and the bounds' centre at (180, 100), everything moves
    // by (20, 50). If no listed object is found, nothing moves.
    if (const auto bounds = listedBounds())
        moveObjects(scene.camera->viewPort.center() - bounds->center());
    scene.invalidateGraphicBounds();
}

void CenterObjectsBehavior::scaleObjects()
{
    for (auto objects = levelState().sceneGraph->objects(); GameObject* object = objects.next();) {
        // Spreads the objects apart by the same factor; their own size is left to their scale
        // behaviors.
        object->setPosition(object->position() * _scale);
        for (IScaleBehavior* behavior : object->getAllBehaviorsByType<IScaleBehavior>())
            behavior->scale(_scale);
    }
}

void CenterObjectsBehavior::moveObjects(Point offset)
{
    for (auto objects = levelState().sceneGraph->objects(); GameObject* object = objects.next();) {
        object->setPosition(object->position() + offset);
        // The body has a position of its own, which must take the same offset or it would part
        // from its object.
        if (const auto* physics = object->getBehaviorByType<IPhysicsBehavior>())
            physics->body().position += offset;
    }
}

std::optional<Rectangle> CenterObjectsBehavior::listedBounds() const
{
    std::optional<Rectangle> bounds;
    for (auto objects = levelState().sceneGraph->objects(); GameObject* object = objects.next();) {
        if (CollectionUtility::indexOf(_objectIDs, object->id) < 0)
            continue;
        const auto* physics = object->getBehaviorByType<IPhysicsBehavior>();
        // The body's box takes precedence, and drawn bounds serve only objects without physics.
        bounds = unite(bounds, physics ? physics->body().getBoundingBox() : object->getDrawBounds(std::nullopt));
    }
    return bounds;
}

} // namespace quorvel
