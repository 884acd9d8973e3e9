#pragma once

#include "framework/gameEngine/objects/ISceneGraphObject.h"

namespace framework::inline gameEngine {

class Effect;
class IUpdateable;

/// A link in the scene graph's list. It knows what its object is, so that no frame has to ask.
class SceneGraphObjectNode final : public virtual Object {
public:
    Ref<ISceneGraphObject> object;
    IUpdateable* updateable = nullptr;
    Effect* effect = nullptr;

    SceneGraphObjectNode* previous = nullptr;
    Ref<SceneGraphObjectNode> next;
};

} // namespace framework::inline gameEngine
