#pragma once

#include "framework/ICloneable.h"
#include "framework/IObjectSerializable.h"
#include "platform/events/EventDispatcher.h"

namespace framework::inline settings {

/// The player's settings. Each of its setters sends ValueEvent::VALUE_CHANGED.
class ISettings : public virtual ICloneable, public virtual IObjectSerializable, public virtual EventDispatcher {};

} // namespace framework::inline settings
