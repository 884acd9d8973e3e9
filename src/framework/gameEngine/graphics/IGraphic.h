#pragma once

#include "framework/gameEngine/IDrawable.h"
#include "framework/gameEngine/objects/ITransformObject.h"
#include "platform/object/Value.h"

namespace framework::inline gameEngine {

class GameSceneGraph;

/// One drawable layer of a game object. It is given its owner's concatenated matrix and colour transform.
class IGraphic : public virtual IDrawable, public virtual ITransformObject {
public:
    /// The key of the graphic's entry in its owner's state.
    std::string id;
    bool visible = true;
    GameSceneGraph* sceneGraph = nullptr;

    virtual Record getState() const = 0;
    virtual void restoreState(const Value& state) = 0;

    /// The owner's colour transform has changed, which getDrawBounds() cannot tell from its matrix.
    virtual void onOwnerRecolored() {}
};

} // namespace framework::inline gameEngine
