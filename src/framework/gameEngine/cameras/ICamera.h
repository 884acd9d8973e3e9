#pragma once

#include "framework/gameEngine/IUpdateable.h"
#include "platform/geometry/Rectangle.h"

namespace framework::inline gameEngine {

class GameSceneGraph;

class ICamera : public virtual IUpdateable {
public:
    /// The part of the level that is shown, in scene coordinates.
    Rectangle viewPort;
    std::optional<Rectangle> levelBounds;
    GameSceneGraph* sceneGraph = nullptr;
};

} // namespace framework::inline gameEngine
