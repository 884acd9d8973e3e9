#pragma once

namespace quorvel::assets::sounds {

/// Has the resource manager make and keep every sound, so that no frame of the game has to wait for one.
void prepareAll();

} // namespace quorvel::assets::sounds
