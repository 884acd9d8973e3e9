#pragma once

#include "platform/display/Shape.h"
#include "quorvel/Prelude.h"

namespace quorvel::assets::graphics {

/// A little sword with its tip at the origin.
class SecretCursor : public Shape {
public:
    SecretCursor();
};

} // namespace quorvel::assets::graphics
