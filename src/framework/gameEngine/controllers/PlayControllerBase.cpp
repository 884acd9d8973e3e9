/*
 * Connects a level to its view. initialize() loads the level, takes a first step, subscribes to
 * pause and redraw events, starts the input and draws. After that, each frame event of the view
 * updates the level model and then draws: the camera's view port gives the transform, the scene
 * graph works out its draw bounds with it, and the scene is painted into the view's bitmap.
 * Pausing removes the frame listener, which halts both stepping and the drawing that goes with it.
 */
#include "framework/gameEngine/controllers/PlayControllerBase.h"

#include "framework/gameEngine/events/GraphicsEvent.h"
#include "framework/gameEngine/input/ILevelInputBehavior.h"
#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/models/ILevelModel.h"
#include "framework/gameEngine/models/ILevelSetupModel.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/gameEngine/views/PlayViewBase.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/util/ObjectUtility.h"
#include "platform/object/Numbers.h"

namespace framework::inline gameEngine {

void PlayControllerBase::initialize(const Value& data)
{
    Controller::initialize(data);
    _playView = &viewAs<PlayViewBase>();
    loadLevel(data);

    startFrames();
    levelModel->update();
    levelModel->addEventListener(PauseEvent::PAUSED, this, &PlayControllerBase::onLevelPaused);
    levelModel->addEventListener(PauseEvent::RESUMED, this, &PlayControllerBase::onLevelResumed);
    sceneGraph().camera->update(levelModel->frameTime());
    sceneGraph().addEventListener(GraphicsEvent::INVALIDATED, this, &PlayControllerBase::onSceneInvalidated);

    inputBehavior = levelModel->currentLevelState()->getBehaviorByType<ILevelInputBehavior>(false);
    startInput();
    draw();
}

void PlayControllerBase::deinitialize()
{
    Controller::deinitialize();
    // There is none when initialize() has found no level.
    if (levelModel) {
        // Needs levelModel and inputBehavior, so both pointers are cleared only at the end.
        unloadLevel();
        stopFollowingPause();
        // Comes after the pause listeners are gone, so that a resume event sent during unloading
        // cannot leave the frame listener in place.
        stopFrames();
    }
    levelModel = nullptr;
    inputBehavior = nullptr;
    _playView = nullptr;
}

void PlayControllerBase::draw()
{
    Matrix transform;
    updateDrawTransform(transform);
    // The draw bounds must belong to the transform that is drawn with, so they are updated right
    // before drawing.
    sceneGraph().updateDrawBounds(transform);
    sceneGraph().draw(*_playView->bitmap->bitmapData(), transform, std::nullopt);
}

void PlayControllerBase::updateDrawTransform(Matrix& transform)
{
    const Rectangle& viewPort = sceneGraph().camera->viewPort;
    // The shift is rounded to whole pixels: a view port at x = 10.4 moves the scene by -10. It is
    // added after whatever the transform already holds.
    transform = transform.then(Matrix::translation({roundHalfUp(-viewPort.x), roundHalfUp(-viewPort.y)}));
}

void PlayControllerBase::onViewEnterFrame()
{
    levelModel->update();
    // The step may have replaced the scene.
    if (levelModel)
        draw();
}

void PlayControllerBase::startFrames()
{
    _playView->addEventListener(Event::ENTER_FRAME, this, &PlayControllerBase::onViewEnterFrame);
}

void PlayControllerBase::stopFrames()
{
    _playView->removeEventListener(Event::ENTER_FRAME, this, &PlayControllerBase::onViewEnterFrame);
}

void PlayControllerBase::startInput()
{
    if (inputBehavior)
        inputBehavior->startMonitoring(*_playView, coordinateObject());
}

void PlayControllerBase::stopInput()
{
    if (inputBehavior)
        inputBehavior->stopMonitoring();
}

void PlayControllerBase::stopFollowingPause()
{
    levelModel->removeEventListener(PauseEvent::PAUSED, this, &PlayControllerBase::onLevelPaused);
    levelModel->removeEventListener(PauseEvent::RESUMED, this, &PlayControllerBase::onLevelResumed);
}

GameSceneGraph& PlayControllerBase::sceneGraph() const
{
    // Neither the model nor its state is checked, so this may be called only while a level is
    // loaded.
    return *levelModel->currentLevelState()->sceneGraph;
}

void PlayControllerBase::loadLevel(const Value& data)
{
    // Both checks throw before levelModel is set, and deinitialize() takes its null as the sign
    // that there is nothing to unload.
    if (data["levelID"].isNull())
        throw Error("Level ID not set");
    levelID = data["levelID"].toString();
    LevelSetup* level = ModelFactory::getModel<ILevelSetupModel>()->getLevel(levelID);
    if (!level)
        throw Error("Level not found: " + levelID);

    // Works on a clone, so that adding the target bitmap does not change the caller's level state.
    Record state = ObjectUtility::cloneObject(data["levelState"].fields());
    state.set("targetGraphic", _playView->bitmap);
    levelModel = ModelFactory::getModel<ILevelModel>();
    levelModel->loadLevel(refTo(*level), state);
}

void PlayControllerBase::unloadLevel()
{
    // The camera and the redraw listener are let go first, while the scene graph can still be
    // reached through the level model.
    deinitializeIfPossible(sceneGraph().camera.get());
    sceneGraph().removeEventListener(GraphicsEvent::INVALIDATED, this, &PlayControllerBase::onSceneInvalidated);
    // An input behaviour that was never activated is not deactivated either.
    if (inputBehavior && !inputBehavior->active())
        stopInput();
    levelModel->unloadLevel();
}

} // namespace framework::inline gameEngine
