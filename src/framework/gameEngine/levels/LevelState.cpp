#include "framework/gameEngine/levels/LevelState.h"

#include "framework/events/ValueEvent.h"
#include "framework/gameEngine/cameras/StaticCamera.h"
#include "framework/gameEngine/events/TimeEvent.h"
#include "framework/gameEngine/levels/CameraSetup.h"
#include "framework/gameEngine/levels/LevelBehaviorBase.h"
#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/objects/BehaviorSetup.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "platform/object/Class.h"

namespace framework::inline gameEngine {

namespace {

void applyEntry(IBehavior& behavior, const Value& entry)
{
    const bool wanted = entry["active"].booleanOr(false);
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
        if (const Value entry = state["behaviors"][behavior->id()]; !entry.isNull())
            applyEntry(*behavior, entry);
    }
    if (const auto camera = refAs<IInitializable>(sceneGraph->camera))
        camera->initialize(state);
    setStatus(LevelStatus::ACTIVE);
}

void LevelState::deinitialize()
{
    if (!sceneGraph)
        return;
    for (const Ref<IBehavior>& behavior : _behaviors)
        behavior->deactivate();
    if (const auto camera = refAs<IInitializable>(sceneGraph->camera))
        camera->deinitialize();
}

void LevelState::update(double seconds)
{
    if (!sceneGraph)
        return;
    elapsedTime.totalSeconds += seconds;
    for (const auto& [behavior, updateable] : _updateables) {
        if (behavior->active())
            updateable->update(seconds);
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
        if (const auto disposable = refAs<IDisposable>(behavior))
            disposable->dispose();
        else if (behavior->active())
            behavior->deactivate();
    }
    _updateables.clear();
    _behaviors.clear();
    sceneGraph = nullptr;
}

void LevelState::createBehaviors(const LevelSetup& level)
{
    _updateables.clear();
    _behaviors.clear();
    for (const Ref<BehaviorSetup>& setup : level.behaviors) {
        const auto behavior = Value(setup->type).asClass().create<LevelBehaviorBase>(setup->id, *this);
        configureIfPossible(*behavior, setup->configuration);
        _behaviors.push_back(behavior);
        if (auto* updateable = dynamic_cast<IUpdateable*>(behavior.get()))
            _updateables.push_back({behavior.get(), updateable});
    }
}

void LevelState::createCamera(const LevelSetup& level)
{
    Ref<ICamera>& camera = sceneGraph->camera;
    if (level.camera) {
        camera = Value(level.camera->type).asClass().create<ICamera>();
        configureIfPossible(*camera, level.camera->configuration);
    } else {
        camera = make<StaticCamera>();
    }
    camera->sceneGraph = sceneGraph.get();
    camera->levelBounds = level.bounds;
}

} // namespace framework::inline gameEngine
