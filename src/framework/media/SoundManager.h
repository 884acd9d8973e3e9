#pragma once

#include "framework/media/SoundPlayback.h"

namespace framework::inline media {

/// Plays the sound effects, at the volume that the settings give. Muting stops those that are playing.
class SoundManager {
public:
    /// Needs the settings loaded.
    static void initialize();

    /// Null when nothing is played. The playback is reused once it has completed or been stopped, so the caller lets
    /// go of it then.
    static Ref<SoundPlayback> playSoundEffect(const Sound& sound, double volume = 1, int loops = 1);

    /// Does nothing to an effect that is over.
    static void stopSoundEffect(SoundPlayback& playback, double fadeOutTime = 0);

    static void pauseSoundEffects();
    static void resumeSoundEffects();
    static void stopSoundEffects();

    /// A paused effect counts.
    static bool soundIsPlaying(const Sound& sound);
};

} // namespace framework::inline media
