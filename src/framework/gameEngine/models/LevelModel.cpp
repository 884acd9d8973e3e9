/*
 * Runs one level at a time. loadLevel() builds a fresh state from the setup, fills its scene graph
 * and announces the level; update() advances that state by a fixed step; unloadLevel() disposes of
 * it. initialize() has to come before the updates, because the step is 0 until then.
 */
#include "framework/gameEngine/models/LevelModel.h"

#include "framework/gameEngine/levels/LevelObject.h"
#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/objects/GameObjectSetup.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/util/ObjectUtility.h"
#include "platform/display/Stage.h"

#include <utility>

namespace framework::inline gameEngine {

namespace {

// Gives the shared definition itself when the placement changes nothing, and otherwise a clone
// with the placement's properties written over it, so that other placements are unaffected.
Ref<GameObjectSetup> definitionFor(const LevelObject& placement)
{
    if (!placement.object)
        throw Error("Level object has no definition: " + placement.id);
    if (!placement.properties || placement.properties->empty())
        return placement.object;

    auto changed = cloneOf(placement.object);
    // The changed copy serves a single placement, so its object is kept out of the pool that like
    // objects share.
    changed->pooled = false;
    for (const Ref<PropertyValue>& property : *placement.properties)
        ObjectUtility::setProperty(changed, property->key, ObjectUtility::cloneValue(property->value));
    return changed;
}

void populate(GameSceneGraph& scene, const LevelSetup& level)
{
    for (const Ref<BackgroundSetup>& background : level.backgrounds)
        scene.createBackground(*background);
    for (const Ref<BackgroundSetup>& foreground : level.foregrounds)
        scene.createForeground(*foreground);
    for (const Ref<LevelObject>& placement : level.objects)
        scene.createObject(*definitionFor(*placement), placement->state, placement->id);
}

} // namespace

void LevelModel::initialize(const Value& /*data*/)
{
    // Read once: a later change of the stage's frame rate does not alter the step until the next
    // initialize().
    _frameTime = 1 / ModelFactory::componentContainer->stage()->frameRate();
}

void LevelModel::setPaused(bool paused)
{
    // The exchange stores the new flag and returns the old one, so listeners already see the new
    // value, and setting the same value twice sends nothing.
    if (std::exchange(_paused, paused) != paused)
        dispatchEvent(PauseEvent(paused ? PauseEvent::PAUSED : PauseEvent::RESUMED));
}

void LevelModel::loadLevel(Ref<LevelSetup> level, const Value& state)
{
    setPaused(false);
    _currentLevel = std::move(level);
    _currentLevelState = make<LevelState>();
    _currentLevelState->configure(_currentLevel);
    _currentLevelState->initialize(ObjectUtility::mergeObjects(_currentLevel->initialState(), state.fields()));
    // The scene is filled after the state is initialized and before LEVEL_LOADED, so listeners
    // find the level complete.
    populate(*_currentLevelState->sceneGraph, *_currentLevel);
    dispatchEvent(LevelEvent(LevelEvent::LEVEL_LOADED, _currentLevel->id));
}

void LevelModel::unloadLevel()
{
    // While dispose() runs, currentLevel() is already null but the state can still be reached. The
    // local reference keeps the setup alive for the event, and a repeated call returns at once.
    const Ref<LevelSetup> level = std::exchange(_currentLevel, nullptr);
    if (!level)
        return;
    _currentLevelState->dispose();
    _currentLevelState = nullptr;
    dispatchEvent(LevelEvent(LevelEvent::LEVEL_UNLOADED, level->id));
}

void LevelModel::update()
{
    if (_currentLevelState)
        _currentLevelState->update(_frameTime);
}

} // namespace framework::inline gameEngine
