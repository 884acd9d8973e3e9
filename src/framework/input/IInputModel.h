#pragma once

#include "framework/input/InputEvent.h"
#include "framework/mvc/IModel.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
}

namespace framework::inline input {

/// Turns input into InputEvents while it is monitoring.
class IInputModel : public virtual IModel, public virtual EventDispatcher {
public:
    virtual void startMonitoring(DisplayObject& target) = 0;
    virtual void stopMonitoring() = 0;
    virtual bool actionIsActive(int action) const = 0;
};

} // namespace framework::inline input
