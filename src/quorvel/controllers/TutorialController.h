#pragma once

#include "framework/mvc/Controller.h"
#include "platform/object/WeakRef.h"
#include "quorvel/Prelude.h"

namespace framework::inline gameEngine {
class GameObject;
class GameSceneGraph;
class SceneGraphObjectEvent;
} // namespace framework::inline gameEngine

namespace quorvel {

/// Shows the tutorial's instructions after the player's first completed slice.
class TutorialController : public Controller {
public:
    /// Also reads "sliceObjectTypeID".
    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

private:
    void watch(GameObject& sliceObject);
    void stopWatching();
    void onObjectAdded(const SceneGraphObjectEvent& event);
    void onSliceCompleted();

    std::string _sliceObjectTypeID;
    WeakRef<GameSceneGraph> _sceneGraph;
    WeakRef<GameObject> _sliceObject;
};

} // namespace quorvel
