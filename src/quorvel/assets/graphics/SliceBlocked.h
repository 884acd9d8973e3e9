#pragma once

#include "platform/display/Clip.h"
#include "quorvel/Prelude.h"

namespace quorvel::assets::graphics {

/// Sparks that fly from the origin, where a slice has struck an edge that cannot be cut.
class SliceBlocked : public Clip {
public:
    SliceBlocked();
};

} // namespace quorvel::assets::graphics
