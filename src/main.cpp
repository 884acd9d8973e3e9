#include "platform/sdl/SdlHost.h"

int main()
{
    const platform::ApplicationDescriptor descriptor{.title = "Quorvel",
                                                     .folderName = "quorvel",
                                                     .versionNumber = std::nullopt,
                                                     .designWidth = 480,
                                                     .designHeight = 800,
                                                     .frameRate = 60,
                                                     .stageColor = 0x333333};
    return platform::runInWindow(descriptor, [] {});
}
