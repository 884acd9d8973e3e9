#pragma once

#include "framework/IInitializable.h"
#include "platform/display/DisplayObject.h"

namespace framework::inline mvc {

/// Drives one view. ViewManager sets both fields before it configures the controller.
class IController : public virtual IInitializable {
public:
    /// The view's identifier.
    std::string id;
    Ref<DisplayObject> view;
};

} // namespace framework::inline mvc
