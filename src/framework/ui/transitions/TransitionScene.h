#pragma once

#include "framework/mvc/Scene.h"
#include "framework/ui/transitions/SceneTransitionConfiguration.h"
#include "framework/ui/transitions/TransitionManager.h"

#include <map>

namespace framework::inline ui {

/// What a scene has yet to finish. Whatever starts last overwrites it.
enum class TransitionSceneStatus {
    INITIALIZING,
    TRANSITIONING_IN,
    TRANSITIONING_OUT,
    TRANSITIONING_VIEW_IN,
    TRANSITIONING_VIEW_OUT,
    NONE
};

/// Plays transitions, one step to a frame, when it replaces another scene and when a view is added or removed.
/// It sends Event::COMPLETE when they are over.
class TransitionScene : public Scene, public virtual IConfigurable {
public:
    /// Transition records by view identifier.
    using ViewTransitions = std::map<std::string, Array>;

    explicit TransitionScene(std::string id) : Scene(std::move(id)) {}

    /// Each field holds one transition record or an array of them.
    static ViewTransitions deserializeViewTransitions(const Value& record);

    /// Reads "defaultSceneTransitions", "sceneTransitions" (by the previous scene's identifier), "viewInTransitions"
    /// and "viewOutTransitions".
    void configure(const Value& configuration) override;

    /// Takes "previousScene" out of the data, so that whoever keeps the data does not keep a chain of old scenes.
    void initialize(const Value& data = {}) override;

    /// Running transitions are abandoned, and what is left of the previous scene leaves the display. A view that is
    /// fading out stays as it is and goes with this scene.
    Value deinitialize() override;

    void addView(const std::string& viewID, const Ref<DisplayObject>& view, Container* container = nullptr) override;

    /// A view with out-transitions stays on the display until the first of them is complete.
    void removeView(const std::string& viewID, DisplayObject& view) override;

    TransitionSceneStatus status() const { return _status; }

    const Ref<TransitionManager> transitionManager = make<TransitionManager>();

private:
    struct LeavingView {
        std::string id;
        Ref<DisplayObject> view;
    };
    using Handler = void (TransitionScene::*)();

    const SceneTransitionConfiguration* findSceneTransitions(const std::string& previousID) const;
    void startSceneOutTransitions(const Ref<Scene>& previousScene);
    void startSceneInTransitions(bool simultaneous = false);
    void addTransitions(const Array& records, DisplayObject& target, TransitionDirection direction);
    void runUntilComplete(Handler handler);
    void stopWaiting(Handler handler);
    void removePreviousScene();

    void onEnterFrame();
    void onOutTransitionsComplete();
    void onInTransitionsComplete();
    void onViewInTransitionsComplete();
    void onViewOutTransitionsComplete();

    std::optional<SceneTransitionConfiguration> _defaultSceneTransitions;
    std::map<std::string, SceneTransitionConfiguration> _sceneTransitions;
    ViewTransitions _viewInTransitions;
    ViewTransitions _viewOutTransitions;

    TransitionSceneStatus _status = TransitionSceneStatus::INITIALIZING;
    double _frameDuration = 0;
    SceneTransitionConfiguration _sceneChange;
    /// The scene container owns it for as long as it is shown.
    WeakRef<Scene> _previousScene;
    std::vector<LeavingView> _leavingViews;
};

} // namespace framework::inline ui
