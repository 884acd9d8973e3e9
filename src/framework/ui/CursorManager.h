#pragma once

#include "framework/Prelude.h"

namespace platform {
class Container;
}

namespace framework::inline ui {

/// Shows one of the configured bitmap cursors in place of the system's pointer.
class CursorManager {
public:
    /// Needs the resources. The caller puts the container on the stage.
    static void initialize(Ref<Container> container);

    /// An unknown or empty identifier brings the system's pointer back. Throws unless the container is on the stage.
    static void setCursor(std::string_view id);
};

} // namespace framework::inline ui
