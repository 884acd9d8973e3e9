#pragma once

#include "platform/display/Shape.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// A pictogram in one colour, centred on its origin.
class Icon : public Shape {
public:
    enum Kind { MENU, PLAY, REPLAY, LEVELS, POWER, SOUND_ON, SOUND_OFF, LOCK, GLOBE, TROPHY, STAR, GAMEPAD, SLICES };

    Icon(Kind kind, std::uint32_t color, double size);
};

} // namespace quorvel
