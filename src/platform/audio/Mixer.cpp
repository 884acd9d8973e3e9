#include "platform/audio/Mixer.h"

#include "platform/Host.h"
#include "platform/audio/SoundOutput.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// The limiter ducks at once, and takes a tenth of a second to come back from half the volume.
constexpr float LIMITER_RECOVERY_PER_SAMPLE = 5.0F / Sound::SAMPLE_RATE;

} // namespace

Ref<SoundOutput> Mixer::play(Ref<const Sound> sound, double position, double volume)
{
    dropStoppedOutputs();
    if (_outputs.size() == MAX_OUTPUTS)
        return nullptr;
    return _outputs.emplace_back(make<SoundOutput>(std::move(sound), position, volume));
}

void Mixer::frame()
{
    dropStoppedOutputs();
    if (_outputs.empty()) {
        _limiterGain = 1;
        return;
    }
    _mix.assign(_host.samplesWanted(), 0);
    for (std::span<float> rest = _mix; !rest.empty() && !_outputs.empty();) {
        rest = rest.subspan(mixUntilAnOutputEnds(rest));
        completeEndedOutputs();
    }
    limit(_mix);
    _host.playSamples(_mix);
}

std::size_t Mixer::mixUntilAnOutputEnds(std::span<float> mix)
{
    std::size_t count = mix.size();
    for (const Ref<SoundOutput>& output : _outputs)
        count = std::min(count, output->samplesLeft());
    // Time must pass even for an empty sound, which may be repeated endlessly.
    count = std::max<std::size_t>(count, 1);
    for (const Ref<SoundOutput>& output : _outputs)
        output->addTo(mix.first(count));
    return count;
}

void Mixer::completeEndedOutputs()
{
    // Set apart first, since their handlers start and stop sounds.
    std::vector<Ref<SoundOutput>> ended;
    for (const Ref<SoundOutput>& output : _outputs) {
        if (output->samplesLeft() == 0)
            ended.push_back(output);
    }
    for (const Ref<SoundOutput>& output : ended) {
        if (output->_stopped)
            continue;
        output->stop();
        _host.guard([&] { output->dispatchEvent(Event(Event::COMPLETE)); });
    }
    dropStoppedOutputs();
}

void Mixer::dropStoppedOutputs()
{
    std::erase_if(_outputs, [](const Ref<SoundOutput>& output) { return output->_stopped; });
}

void Mixer::limit(std::span<float> mix)
{
    for (float& sample : mix) {
        _limiterGain = std::min(_limiterGain + LIMITER_RECOVERY_PER_SAMPLE, 1 / std::max(std::abs(sample), 1.0F));
        sample *= _limiterGain;
    }
}

} // namespace platform
