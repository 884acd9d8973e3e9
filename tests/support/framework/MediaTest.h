#pragma once

#include "framework/media/MusicManager.h"
#include "framework/media/SoundManager.h"
#include "framework/settings/ISoundSettings.h"
#include "framework/settings/SettingsManager.h"
#include "support/Sounds.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

/// Listens to what the test host mixes. The two sounds last a second, and are told apart by their signs.
struct MediaTest : testing::Test {
    void startManagers(const platform::Record& configuration = {})
    {
        startServices(host, configuration);
        framework::SoundManager::initialize();
        framework::MusicManager::initialize();
    }

    static framework::ISoundSettings& settings()
    {
        return *framework::SettingsManager::settings<framework::ISoundSettings>();
    }

    /// The level that the last of these frames begins with, in hundredths.
    long heardAfter(int frames = 1)
    {
        host.runFrames(frames - 1);
        host.takeSamples();
        host.runFrames();
        const std::vector<float> samples = host.takeSamples();
        return samples.empty() ? 0 : std::lround(100 * samples.front());
    }

    void takeAllOutputs() const
    {
        while (steadySound(0, 1)->play()) {
        }
    }

    TestHost host;
    platform::Ref<platform::Sound> high = steadySound(1, platform::Sound::SAMPLE_RATE);
    platform::Ref<platform::Sound> low = steadySound(-1, platform::Sound::SAMPLE_RATE);
};
