#pragma once

#include "framework/Prelude.h"

namespace framework::inline ui {

/// What runs when a scene replaces another. Each list holds transition records.
struct SceneTransitionConfiguration {
    /// For the new scene.
    std::optional<Array> inTransitions;
    /// For the previous scene.
    std::optional<Array> outTransitions;
    /// Whether the new scene is shown from the start, instead of after the out-transitions.
    bool simultaneous = false;
};

} // namespace framework::inline ui
