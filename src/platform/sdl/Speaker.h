#pragma once

#include <cstdint>
#include <span>

namespace platform {

/// The audio device, fed through a short queue. The queue runs empty in silence, so the next sound starts at once.
/// Without a device the samples are taken at the same pace, and dropped.
class Speaker {
public:
    explicit Speaker(double frameRate);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    std::size_t samplesWanted() const;
    void play(std::span<const float> samples);

private:
    std::uint32_t _device = 0;
    std::size_t _samplesPerFrame;
    std::size_t _queueLength = 0;
};

} // namespace platform
