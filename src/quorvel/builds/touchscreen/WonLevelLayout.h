#pragma once

#include "platform/display/Clip.h"
#include "quorvel/Prelude.h"

namespace quorvel::builds::touchscreen {

/// Authors the WonLevelView.
void layOutWonLevel(Clip& clip);

} // namespace quorvel::builds::touchscreen
