/*
 * Runs the transitions between two scenes and those of views that come and go, all through one
 * transition manager. The scene steps the manager on ENTER_FRAME; when the manager runs empty, its
 * COMPLETE reaches the handler that the starting method registered, which finishes the phase or
 * starts the next. A scene change leads from initialize() through the out-transitions of the
 * previous scene to the in-transitions of this one. configure() must come before initialize(),
 * which picks the records by the previous scene's id.
 */
#include "framework/ui/transitions/TransitionScene.h"

#include "platform/display/Stage.h"

#include <utility>

namespace framework::inline ui {

namespace {

/// One record counts as a list of one.
std::optional<Array> readTransitions(const Value& records)
{
    // A missing record gives no list at all, which startSceneInTransitions() takes as nothing to
    // run.
    if (records.isNull())
        return std::nullopt;
    return records.isArray() ? records.asArray() : Array{records};
}

SceneTransitionConfiguration readSceneTransitions(const Value& record)
{
    return {readTransitions(record["inTransitions"]), readTransitions(record["outTransitions"]),
            record["simultaneous"].booleanOr(false)};
}

/// Null for a view without any.
const Array* findTransitions(const TransitionScene::ViewTransitions& transitions, const std::string& viewID)
{
    const auto found = transitions.find(viewID);
    return found != transitions.end() && !found->second.empty() ? &found->second : nullptr;
}

} // namespace

TransitionScene::ViewTransitions TransitionScene::deserializeViewTransitions(const Value& record)
{
    ViewTransitions transitions;
    for (const auto& [viewID, records] : record.fields())
        transitions.emplace(viewID, readTransitions(records).value_or(Array()));
    return transitions;
}

void TransitionScene::configure(const Value& configuration)
{
    const Value& defaults = configuration["defaultSceneTransitions"];
    _defaultSceneTransitions = defaults.isNull() ? std::nullopt : std::optional(readSceneTransitions(defaults));
    _sceneTransitions.clear();
    for (const auto& [previousID, record] : configuration["sceneTransitions"].fields())
        _sceneTransitions.emplace(previousID, readSceneTransitions(record));
    _viewInTransitions = deserializeViewTransitions(configuration["viewInTransitions"]);
    _viewOutTransitions = deserializeViewTransitions(configuration["viewOutTransitions"]);
}

void TransitionScene::initialize(const Value& data)
{
    // Needs the stage. Steps have this fixed length whatever time really passes: at 25 frames per
    // second it is 0.04 s, and slow frames stretch a transition.
    _frameDuration = 1 / stage()->frameRate();
    const Ref<Scene> previousScene = data["previousScene"].object<Scene>();
    if (!previousScene) {
        _status = TransitionSceneStatus::NONE;
        return;
    }
    data.asRecord().remove("previousScene");
    previousScene->setPointerEnabled(false);
    previousScene->setPointerChildren(false);

    const SceneTransitionConfiguration* change = findSceneTransitions(previousScene->id);
    if (!change)
        return;
    // Copied, because configure() clears the map that the pointer may lead into, while the records
    // are still needed after the out-transitions.
    _sceneChange = *change;
    if (change->outTransitions && !change->outTransitions->empty())
        startSceneOutTransitions(previousScene);
    else
        startSceneInTransitions();
}

Value TransitionScene::deinitialize()
{
    removeEventListener(Event::ENTER_FRAME, this, &TransitionScene::onEnterFrame);
    _status = TransitionSceneStatus::NONE;
    // Views that are still leaving are forgotten here, and abandoning sends no COMPLETE that would
    // pass them to Scene::removeView().
    _leavingViews.clear();
    transitionManager->abandon();
    removePreviousScene();
    return Scene::deinitialize();
}

void TransitionScene::addView(const std::string& viewID, const Ref<DisplayObject>& view, Container* container)
{
    Scene::addView(viewID, view, container);
    if (const Array* records = findTransitions(_viewInTransitions, viewID)) {
        addTransitions(*records, *view, TransitionDirection::IN);
        runUntilComplete(&TransitionScene::onViewInTransitionsComplete);
        _status = TransitionSceneStatus::TRANSITIONING_VIEW_IN;
    }
}

void TransitionScene::removeView(const std::string& viewID, DisplayObject& view)
{
    const Array* records = findTransitions(_viewOutTransitions, viewID);
    if (!records)
        return Scene::removeView(viewID, view);

    addTransitions(*records, view, TransitionDirection::OUT);
    // The view stays in the scene until the manager is empty, so it also waits for other
    // transitions that are still running. The reference keeps it alive until then.
    _leavingViews.push_back({viewID, refTo(view)});
    runUntilComplete(&TransitionScene::onViewOutTransitionsComplete);
    _status = TransitionSceneStatus::TRANSITIONING_VIEW_OUT;
}

const SceneTransitionConfiguration* TransitionScene::findSceneTransitions(const std::string& previousID) const
{
    if (const auto own = _sceneTransitions.find(previousID); own != _sceneTransitions.end())
        return &own->second;
    return _defaultSceneTransitions ? &*_defaultSceneTransitions : nullptr;
}

void TransitionScene::startSceneOutTransitions(const Ref<Scene>& previousScene)
{
    _previousScene = previousScene.get();
    parent()->addChild(previousScene);
    addTransitions(*_sceneChange.outTransitions, *previousScene, TransitionDirection::OUT);
    // This scene is hidden until the out-transitions end, but a simultaneous start shows it again
    // at once.
    setVisible(false);
    _status = TransitionSceneStatus::TRANSITIONING_OUT;
    if (_sceneChange.simultaneous)
        startSceneInTransitions(true);
    // Registered last, because startSceneInTransitions() takes this very listener away, and a
    // simultaneous change still needs it to remove the previous scene.
    runUntilComplete(&TransitionScene::onOutTransitionsComplete);
}

void TransitionScene::startSceneInTransitions(bool simultaneous)
{
    stopWaiting(&TransitionScene::onOutTransitionsComplete);
    setVisible(true);
    if (_sceneChange.inTransitions) {
        addTransitions(*_sceneChange.inTransitions, *this, TransitionDirection::IN);
        runUntilComplete(&TransitionScene::onInTransitionsComplete);
        _status = TransitionSceneStatus::TRANSITIONING_IN;
    } else if (!simultaneous) {
        // With nothing to run, the change is over here. In a simultaneous change the
        // out-transitions are still running, so this waits until onOutTransitionsComplete() calls
        // again without the argument.
        _status = TransitionSceneStatus::NONE;
        dispatchEvent(Event(Event::COMPLETE));
    }
}

void TransitionScene::addTransitions(const Array& records, DisplayObject& target, TransitionDirection direction)
{
    for (const Value& record : records)
        transitionManager->add(TransitionManager::createTransition(record, target, direction));
}

void TransitionScene::runUntilComplete(Handler handler)
{
    transitionManager->addEventListener(Event::COMPLETE, this, handler);
    addEventListener(Event::ENTER_FRAME, this, &TransitionScene::onEnterFrame);
}

void TransitionScene::stopWaiting(Handler handler)
{
    transitionManager->removeEventListener(Event::COMPLETE, this, handler);
}

void TransitionScene::removePreviousScene()
{
    if (_previousScene)
        _previousScene->removeFromParent();
}

void TransitionScene::onEnterFrame()
{
    transitionManager->update(_frameDuration);
    // Counted after the manager's COMPLETE has been heard, because a handler may have started the
    // next phase: if the out-transitions end and two in-transitions are added, the count is 2 and
    // the frames go on.
    if (transitionManager->transitionCount() == 0) {
        removeEventListener(Event::ENTER_FRAME, this, &TransitionScene::onEnterFrame);
        dispatchEvent(Event(Event::COMPLETE));
    }
}

void TransitionScene::onOutTransitionsComplete()
{
    setVisible(true);
    removePreviousScene();
    // In a simultaneous change with in-transitions the status has moved on to TRANSITIONING_IN or
    // beyond, and they are not started a second time.
    if (_status == TransitionSceneStatus::TRANSITIONING_OUT)
        startSceneInTransitions();
}

void TransitionScene::onInTransitionsComplete()
{
    stopWaiting(&TransitionScene::onInTransitionsComplete);
    _status = TransitionSceneStatus::NONE;
}

void TransitionScene::onViewInTransitionsComplete()
{
    stopWaiting(&TransitionScene::onViewInTransitionsComplete);
    _status = TransitionSceneStatus::NONE;
}

void TransitionScene::onViewOutTransitionsComplete()
{
    stopWaiting(&TransitionScene::onViewOutTransitionsComplete);
    _status = TransitionSceneStatus::NONE;
    // The list is emptied first, so a view that begins to leave during the removals goes into a
    // fresh one. The call names Scene because this class's own removeView() would start the
    // out-transitions again.
    for (const auto& [viewID, view] : std::exchange(_leavingViews, {}))
        Scene::removeView(viewID, *view);
}

} // namespace framework::inline ui
