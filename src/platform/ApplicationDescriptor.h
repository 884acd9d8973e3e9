#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// What a program tells the runtime about itself.
struct ApplicationDescriptor {
    /// The window's title, and the name of the program's data folder.
    std::string title;
    std::string folderName;
    std::optional<std::string> versionNumber;
    int designWidth = 0;
    int designHeight = 0;
    double frameRate = 0;
    std::uint32_t stageColor = 0;
};

} // namespace platform
