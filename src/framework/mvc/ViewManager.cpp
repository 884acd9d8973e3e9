/*
 * Runs one scene at a time, together with the controllers of its views. Loading a scene tears down
 * the old one, creates the new scene with all its controllers, and only then initialises them,
 * with a record that joins what the old scene carried over and what the caller gave. Views can
 * also be added and removed while a scene is up. The current scene is null during a teardown,
 * which is how the other functions recognise one.
 */
#include "framework/mvc/ViewManager.h"

#include "framework/instrumentation/LogManager.h"
#include "framework/mvc/Controller.h"
#include "framework/mvc/ISceneModel.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/util/ObjectUtility.h"
#include "platform/object/Delivery.h"

#include <algorithm>
#include <utility>

namespace framework::inline mvc {

namespace {

ISceneModel* sceneModel = nullptr;
Container* sceneParent = nullptr;
Ref<Scene> scene;
std::vector<Ref<IController>> currentControllers;

void logDebug(std::string_view message, std::string_view subject = {})
{
    LogManager::logDebug(classOf<ViewManager>(), std::string(message).append(subject));
}

template <class Predicate>
IController* findController(const Predicate& matches)
{
    const auto found = std::ranges::find_if(currentControllers, matches);
    return found != currentControllers.end() ? found->get() : nullptr;
}

/// The work may add and remove views, or load another scene: controllers that come or go meanwhile are left out.
template <class Work>
void forEachController(const Work& work)
{
    // Walks a copy, since the work may change the list, and checks each entry against the real
    // list.
    for (const Ref<IController>& controller : std::vector(currentControllers)) {
        if (std::ranges::find(currentControllers, controller) != currentControllers.end())
            work(*controller);
    }
}

/// Gives the data that the scene carries over.
Value clearScene()
{
    logDebug("Clearing views");
    const Value carried = scene ? scene->deinitialize() : Value();
    // Cleared before the controllers are told, so that a removal they ask for meanwhile does
    // nothing and an added view is refused.
    const Ref<Scene> oldScene = std::exchange(scene, nullptr);
    forEachController([](IController& controller) { controller.deinitialize(); });
    // The old scene leaves its parent only now, because a view needs the stage in its
    // deinitialize() to give up the focus.
    if (oldScene)
        oldScene->removeFromParent();
    currentControllers.clear();
    return carried;
}

Record mergeSceneData(const Value& carried, const Value& given)
{
    if (carried.isNull())
        return given.fields();
    // The joined data lives in the carried record itself, not in a new one.
    ObjectUtility::copyProperties(given, carried);
    return carried.asRecord();
}

IController& createController(const std::string& id, Container* container)
{
    logDebug("Loading view: ", id);
    const Value viewData = sceneModel->getViewData(id);
    if (viewData.isNull())
        throw Error("View data not found: " + id);

    const Value& controllerType = viewData["controllerType"];
    const auto controller =
        controllerType.isNull() ? make<Controller>() : controllerType.asClass().create<IController>();
    controller->id = id;
    // Thrown before anything is attached or listed, so the scene and the controller list are
    // unchanged.
    if (viewData["type"].isNull())
        throw Error("View type not set: " + id);
    controller->view = viewData["type"].asClass().create<DisplayObject>();

    scene->addView(id, controller->view, container);
    // Listed before it is configured, so that lookups made by configure() already find it.
    currentControllers.push_back(controller);
    configureIfPossible(*controller, viewData);
    return *controller;
}

void createScene(const std::string& id)
{
    const Value sceneData = sceneModel->getSceneData(id);
    if (sceneData.isNull())
        throw Error("Scene data not found: " + id);

    const Class* type = sceneData["type"].classOrNull();
    // createController() adds its view to this scene, so it must be set before the loop below.
    // Without a "type" a plain Scene is used.
    scene = type ? type->create<Scene>(id) : make<Scene>(id);
    sceneParent->addChild(scene);
    configureIfPossible(*scene, sceneData);

    const Array viewIDs = sceneData["views"].items();
    if (viewIDs.empty())
        throw Error("No views found for scene: " + id);
    // The order of the identifiers is also the stacking order, as each view is added on top.
    for (const Value& viewID : viewIDs)
        createController(viewID.asText(), nullptr);
}

void removeController(IController* controller)
{
    // There is no scene during a teardown, which itself deinitialises every controller, once.
    if (!controller || !scene)
        return;
    // Keeps the controller alive past the erase below. It stays listed until then, so its
    // deinitialize() can still look itself up.
    const Ref<IController> removed = refTo(*controller);
    removed->deinitialize();
    scene->removeView(removed->id, *removed->view);
    std::erase(currentControllers, removed);
}

} // namespace

void ViewManager::initialize(Container& sceneContainer)
{
    LogManager::logInfo(classOf<ViewManager>(), "Initializing");
    currentControllers.clear();
    // ModelFactory must have created the models before this.
    sceneModel = ModelFactory::getModel<ISceneModel>();
    if (!sceneModel)
        throw Error("No scene model is configured");
    sceneParent = &sceneContainer;
    // Comes last, because loading needs both the model and the parent.
    loadScene(sceneModel->getDefaultSceneID());
}

Scene* ViewManager::currentScene()
{
    return scene.get();
}

// Needs initialize() to have found the scene model.
bool ViewManager::sceneExists(std::string_view id)
{
    return !sceneModel->getSceneData(id).isNull();
}

void ViewManager::loadScene(const std::string& id, const Value& data)
{
    // The arguments may belong to what is about to be torn down.
    const Delivery delivery;
    logDebug("Loading scene: ", id);

    // Taken before clearScene() resets it; null on the first load. The record then keeps the old
    // scene alive for as long as it is held itself.
    const Ref<Scene> previousScene = scene;
    Record merged = mergeSceneData(clearScene(), data);
    merged.set("previousScene", previousScene);

    createScene(id);
    const Ref<Scene> newScene = scene;
    // Every controller of the scene exists by now, so initialize() can look up the others whatever
    // their order. They all get the same record.
    forEachController([&](IController& controller) { controller.initialize(merged); });
    // A controller may have moved on to another scene already.
    if (scene == newScene)
        newScene->initialize(merged);
}

DisplayObject& ViewManager::addView(const std::string& id, const Value& data, Container* container)
{
    if (!scene)
        throw Error("No scene to add the view to: " + id);
    IController& controller = createController(id, container);
    // Initialised at once and with the caller's data alone, without what the last scene carried
    // over.
    controller.initialize(data);
    return *controller.view;
}

void ViewManager::removeView(const DisplayObject& view)
{
    logDebug("Removing view: ", view.toString());
    // A view without a controller gives null here, and nothing happens.
    removeController(getViewController(view));
}

void ViewManager::removeViewByID(std::string_view id)
{
    logDebug("Removing view: ", id);
    removeController(getController(id));
}

// When several views share an identifier, the one created first is found.
IController* ViewManager::getController(std::string_view id)
{
    return findController([&](const Ref<IController>& controller) { return controller->id == id; });
}

IController* ViewManager::getViewController(const DisplayObject& view)
{
    return findController([&](const Ref<IController>& controller) { return controller->view.get() == &view; });
}

DisplayObject* ViewManager::getView(std::string_view id)
{
    const IController* controller = getController(id);
    return controller ? controller->view.get() : nullptr;
}

// The span holds only until a view is added or removed or a scene is loaded.
std::span<const Ref<IController>> ViewManager::controllers()
{
    return currentControllers;
}

} // namespace framework::inline mvc
