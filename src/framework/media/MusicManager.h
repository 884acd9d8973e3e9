#pragma once

#include "framework/Prelude.h"

namespace platform {
class Sound;
}

namespace framework::inline media {

/// Plays one track of music at a time, at the volume that the settings give. Where the configuration has a
/// "musicFadeOutTime" under "sound", a new track waits for the old one to fade out.
class MusicManager {
public:
    /// Needs the configuration, and the settings loaded.
    static void initialize();

    /// Changes nothing when the sound is the current track's. 0 loops is endless.
    static void setMusic(const Sound* sound, double volume = 1, int loops = 0);

    static void pauseMusic();
    static void resumeMusic();
    static void stopMusic(bool fadeOut = false);

    /// Whether it is the current or the fading track, even one that is paused, waiting or muted.
    static bool musicIsPlaying(const Sound& sound);
};

} // namespace framework::inline media
