/*
 * Waits for one completed slice and then has the view show its instructions. The object that
 * reports slices may already be in the scene or may be added later, so the controller listens
 * either to that object or to the scene until it appears. Both are held weakly, and a single
 * method drops whichever listener is in place.
 */
#include "quorvel/controllers/TutorialController.h"

#include "framework/gameEngine/events/SceneGraphObjectEvent.h"
#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/models/ILevelModel.h"
#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/mvc/ModelFactory.h"
#include "quorvel/game/events/SliceEvents.h"
#include "quorvel/views/TutorialView.h"

namespace quorvel {

void TutorialController::configure(const Value& data)
{
    Controller::configure(data);
    _sliceObjectTypeID = data["sliceObjectTypeID"].textOr("");
}

void TutorialController::initialize(const Value& data)
{
    Controller::initialize(data);
    // A level must already be current when this controller starts.
    _sceneGraph = ModelFactory::getModel<ILevelModel>()->currentLevelState()->sceneGraph.get();
    if (GameObject* sliceObject = _sceneGraph->getFirstObjectByType(_sliceObjectTypeID))
        watch(*sliceObject);
    else
        _sceneGraph->addEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this, &TutorialController::onObjectAdded);
}

void TutorialController::deinitialize()
{
    stopWatching();
    Controller::deinitialize();
}

void TutorialController::watch(GameObject& sliceObject)
{
    // Ends the wait on the scene. It also clears _sliceObject, so it has to run before the new
    // object is stored.
    stopWatching();
    _sliceObject = &sliceObject;
    sliceObject.addEventListener(SliceEvent::SLICE_COMPLETED, this, &TutorialController::onSliceCompleted);
}

void TutorialController::stopWatching()
{
    if (_sceneGraph)
        _sceneGraph->removeEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this, &TutorialController::onObjectAdded);
    if (_sliceObject)
        _sliceObject->removeEventListener(SliceEvent::SLICE_COMPLETED, this, &TutorialController::onSliceCompleted);
    _sceneGraph = nullptr;
    _sliceObject = nullptr;
}

void TutorialController::onObjectAdded(const SceneGraphObjectEvent& event)
{
    auto* added = dynamic_cast<GameObject*>(event.object);
    if (added && added->typeID == _sliceObjectTypeID)
        watch(*added);
}

void TutorialController::onSliceCompleted()
{
    // Stopping first makes the instructions a one-time event; deinitialize can call it again, as
    // both references are then null.
    stopWatching();
    viewAs<TutorialView>().showInstructions();
}

} // namespace quorvel
