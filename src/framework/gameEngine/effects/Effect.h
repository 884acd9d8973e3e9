#pragma once

#include "framework/gameEngine/objects/SceneGraphObjectBase.h"

namespace framework::inline gameEngine {

/// A short-lived scene object. The scene graph removes it after the first update that finds it completed.
class Effect : public SceneGraphObjectBase {
public:
    /// The id of its definition. An effect without one is not pooled.
    std::string typeID;

    virtual bool completed() const { return true; }
};

} // namespace framework::inline gameEngine
