#pragma once

#include "framework/mvc/Controller.h"
#include "platform/geometry/Matrix.h"

namespace framework::inline gameEngine {

class GameSceneGraph;
class ILevelInputBehavior;
class ILevelModel;
class PlayViewBase;

/// Runs a level in a PlayViewBase: one fixed step and one draw for every frame, unless the level model is paused.
class PlayControllerBase : public Controller {
public:
    /// Loads the level that "levelID" names, with the optional "levelState", takes its first step and draws it.
    void initialize(const Value& data = {}) override;

    /// Unloads the level.
    void deinitialize() override;

    void draw();

protected:
    /// The object in whose coordinates the level gets pointer positions; null for the stage's. It is first asked for
    /// inside initialize(), after the view has been initialised.
    virtual DisplayObject* coordinateObject() const { return nullptr; }

    /// An override of any of these calls the base first.
    virtual void updateDrawTransform(Matrix& transform);
    virtual void onViewEnterFrame();
    virtual void onLevelPaused() { stopFrames(); }
    virtual void onLevelResumed() { startFrames(); }
    virtual void onSceneInvalidated() { draw(); }

    /// Whether onViewEnterFrame() is called.
    void startFrames();
    void stopFrames();

    /// Both do nothing for a level without an input behaviour.
    void startInput();
    void stopInput();

    /// From then on neither onLevelPaused() nor onLevelResumed() is called.
    void stopFollowingPause();

    GameSceneGraph& sceneGraph() const;

    ILevelModel* levelModel = nullptr;
    std::string levelID;
    ILevelInputBehavior* inputBehavior = nullptr;

private:
    void loadLevel(const Value& data);
    void unloadLevel();

    PlayViewBase* _playView = nullptr;
};

} // namespace framework::inline gameEngine
