/*
 * Opens the default audio device for mono float samples and keeps a short queue in front of it.
 * The caller asks samplesWanted() how many samples would fill the queue, then hands them to
 * play(). When no device opens, _device stays 0: samplesWanted() then asks for one frame's worth
 * and play() drops it.
 */
#include "platform/sdl/Speaker.h"

#include "platform/audio/Sound.h"
#include "platform/object/Numbers.h"

#include <SDL.h>
#include <algorithm>

namespace platform {

namespace {

constexpr Uint16 DEVICE_BLOCK = 512;

/// The frame to come, and two more for one that is slow or waits for the disk.
constexpr std::size_t QUEUED_FRAMES = 3;

} // namespace

Speaker::Speaker(double frameRate) : _samplesPerFrame(roundToInteger(Sound::SAMPLE_RATE / frameRate))
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    const SDL_AudioSpec wanted{
        .freq = Sound::SAMPLE_RATE, .format = AUDIO_F32SYS, .channels = 1, .samples = DEVICE_BLOCK};
    SDL_AudioSpec obtained{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    // Uses the block size the device settled on, which may differ from the wanted one. With 512
    // and 735 samples per frame: 512 + 3 * 735 = 2717.
    _queueLength = obtained.samples + QUEUED_FRAMES * _samplesPerFrame;
    if (_device != 0)
        SDL_PauseAudioDevice(_device, 0);
}

Speaker::~Speaker()
{
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
}

std::size_t Speaker::samplesWanted() const
{
    if (_device == 0)
        return _samplesPerFrame;
    // The minimum keeps this unsigned subtraction from wrapping when more is queued than the
    // target.
    return _queueLength - std::min(_queueLength, SDL_GetQueuedAudioSize(_device) / sizeof(float));
}

void Speaker::play(std::span<const float> samples)
{
    if (_device != 0)
        SDL_QueueAudio(_device, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

} // namespace platform
