#pragma once

#include "platform/display/Shape.h"
#include "quorvel/Prelude.h"

namespace quorvel::assets::graphics {

/// A white ball of radius 50 with a dark rim, so that it stands out on light and dark levels alike.
class Ball : public Shape {
public:
    Ball();
};

} // namespace quorvel::assets::graphics
