#pragma once

#include "framework/gameEngine/IDrawable.h"
#include "framework/gameEngine/objects/ITransformObject.h"
#include "platform/events/EventDispatcher.h"

namespace framework::inline gameEngine {

class GameSceneGraph;

class ISceneGraphObject : public virtual IDrawable, public virtual EventDispatcher, public virtual ITransformObject {
public:
    /// Of this instance; empty for none.
    std::string id;
    bool visible = true;
    /// Lower depths are updated and drawn first. It counts when the object is inserted.
    int depth = 0;
    /// Set and cleared by the graph that holds the object.
    GameSceneGraph* sceneGraph = nullptr;
};

} // namespace framework::inline gameEngine
