/*
 * Draws three discs, each over the one before, which leaves a rim, a grey edge and the face
 * visible.
 */
#include "quorvel/assets/graphics/Ball.h"

#include "quorvel/ui/Theme.h"

namespace quorvel::assets::graphics {

Ball::Ball()
{
    graphics().beginFill(Theme::DARK_INK);
    graphics().drawCircle({}, 50);
    graphics().beginFill(0xD9D9D9);
    graphics().drawCircle({}, 41);
    graphics().beginFill(Theme::INK);
    // Reaches 35 + 5.7 = 40.7 from the centre, just inside the grey disc.
    graphics().drawCircle({-4, -4}, 35);
    graphics().endFill();
}

} // namespace quorvel::assets::graphics
