/*
 * Gives the shared HUD controller a name in this build and adds no behaviour.
 */
#pragma once

#include "quorvel/controllers/HUDControllerBase.h"

namespace quorvel::builds::touchscreen {

class HUDController : public HUDControllerBase {};

} // namespace quorvel::builds::touchscreen
