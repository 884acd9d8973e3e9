#pragma once

#include "framework/gameEngine/IDrawable.h"
#include "framework/gameEngine/IUpdateable.h"

namespace framework::inline gameEngine {

class GameSceneGraph;

/// What a scene graph draws beneath all of its objects or, as a foreground, above them.
class IBackground : public virtual IUpdateable, public virtual IDrawable {
public:
    bool visible = true;
    GameSceneGraph* sceneGraph = nullptr;
};

} // namespace framework::inline gameEngine
