#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/WithGraphics.h"

namespace platform {

/// A vector drawing that takes no input.
class Shape : public WithGraphics<DisplayObject> {};

} // namespace platform
