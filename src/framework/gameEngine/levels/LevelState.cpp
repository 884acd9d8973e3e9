/*
 * Runs a level: configure() makes the behaviours and the camera, initialize() applies a saved or
 * starting state, and update() advances the time, the behaviours and then the scene. dispose()
 * takes everything down and sets sceneGraph to null, which the other calls test as the sign that
 * the level is over. configure() has to come before initialize(), which works on the behaviours it
 * made.
 */
#include "framework/gameEngine/levels/LevelState.h"

#include "framework/events/ValueEvent.h"
#include "framework/gameEngine/ConfiguredCreation.h"
#include "framework/gameEngine/cameras/StaticCamera.h"
#include "framework/gameEngine/events/TimeEvent.h"
#include "framework/gameEngine/levels/CameraSetup.h"
#include "framework/gameEngine/levels/LevelBehaviorBase.h"
#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/objects/BehaviorSetup.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"

namespace framework::inline gameEngine {

namespace {

void applyEntry(IBehavior& behavior, const Value& entry)
{
    const bool wanted = entry["active"].booleanOr(false);
    // Read before anything is called, since activate() changes it. An active behaviour whose entry
    // says false is first restored and then deactivated; an inactive one with false is only
    // restored.
    const bool wasActive = behavior.active();
    if (wanted && !wasActive)
        behavior.activate(entry);
    else
        behavior.restoreState(entry);
    if (wasActive && !wanted)
        behavior.deactivate();
}

} // namespace

LevelState::LevelState() : sceneGraph(make<GameSceneGraph>()) {}

void LevelState::setStatus(LevelStatus status)
{
    // Stored before the event, so a listener that asks for status() gets the new one.
    _status = status;
    if (hasEventListener(ValueEvent::VALUE_CHANGED))
        dispatchEvent(ValueEvent(ValueEvent::VALUE_CHANGED, PROPERTY_STATUS, status));
}

void LevelState::configure(const Value& configuration)
{
    const auto level = configuration.asObject<LevelSetup>();
    createBehaviors(*level);
    createCamera(*level);
}

void LevelState::initialize(const Value& state)
{
    for (const Ref<IBehavior>& behavior : _behaviors) {
        // The loop goes over the behaviours, not the entries, so an entry with an unknown ID has
        // no effect.
        if (const Value entry = state["behaviors"][behavior->id()]; !entry.isNull())
            applyEntry(*behavior, entry);
    }
    initializeIfPossible(sceneGraph->camera.get(), state);
    // Comes last, so listeners to the status find the behaviours and the camera already set up.
    setStatus(LevelStatus::ACTIVE);
}

void LevelState::deinitialize()
{
    if (!sceneGraph)
        return;
    for (const Ref<IBehavior>& behavior : _behaviors)
        behavior->deactivate();
    deinitializeIfPossible(sceneGraph->camera.get());
}

void LevelState::update(double seconds)
{
    if (!sceneGraph)
        return;
    elapsedTime.totalSeconds += seconds;
    // dispose() empties _behaviors, so the loop must return as soon as sceneGraph is null, before
    // it steps to the next element.
    for (const Ref<IBehavior>& behavior : _behaviors) {
        if (behavior->active())
            updateIfPossible(*behavior, seconds);
        // The behaviour may have ended the level.
        if (!sceneGraph)
            return;
    }
    sceneGraph->update(seconds);
    if (hasEventListener(TimeEvent::UPDATE))
        dispatchEvent(TimeEvent(TimeEvent::UPDATE));
}

void LevelState::dispose()
{
    if (!sceneGraph)
        return;
    sceneGraph->dispose();
    for (const Ref<IBehavior>& behavior : _behaviors) {
        // A disposable behaviour gets dispose() alone, even when active, so it has to do there
        // whatever its deactivate() would have done.
        if (const auto disposable = refAs<IDisposable>(behavior))
            disposable->dispose();
        else if (behavior->active())
            behavior->deactivate();
    }
    _behaviors.clear();
    sceneGraph = nullptr;
}

void LevelState::createBehaviors(const LevelSetup& level)
{
    _behaviors.clear();
    for (const Ref<BehaviorSetup>& setup : level.behaviors)
        _behaviors.push_back(createConfigured<LevelBehaviorBase>(setup->type, setup->configuration, setup->id, *this));
}

void LevelState::createCamera(const LevelSetup& level)
{
    Ref<ICamera>& camera = sceneGraph->camera;
    if (level.camera)
        camera = createConfigured<ICamera>(level.camera->type, level.camera->configuration);
    else
        camera = make<StaticCamera>();
    // Set after creation, so a camera cannot use the scene or the bounds while it is being
    // configured.
    camera->sceneGraph = sceneGraph.get();
    camera->levelBounds = level.bounds;
}

} // namespace framework::inline gameEngine
