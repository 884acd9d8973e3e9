#pragma once

#include "platform/display/Sprite.h"
#include "quorvel/Prelude.h"

#include <span>

namespace quorvel {

/// A picture from assets/levels/, measuring what its SVG does. The build derives the class
/// quorvel::assets::levels::<file name> from this one for each file (cmake/LevelPictures.cmake).
class LevelPicture : public Sprite {
protected:
    /// The PNG has `zoom` pixels to a unit, so that the picture stays sharp in a magnified level.
    LevelPicture(std::span<const unsigned char> png, double zoom);
};

} // namespace quorvel
