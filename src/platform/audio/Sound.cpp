/*
 * Hands a sound to the current application's mixer; without an application, playing throws.
 */
#include "platform/audio/Sound.h"

#include "platform/Application.h"

namespace platform {

Ref<SoundOutput> Sound::play(double position, double volume) const
{
    return Application::current().mixer().play(refTo(*this), position, volume);
}

} // namespace platform
