#pragma once

#include <optional>
#include <string>

namespace platform {

/// False only when it is certain that there is no such file.
bool fileMayExist(const std::string& folder, const std::string& fileName);

/// Nothing when there is no such file. Throws, with the system's reason, when there is one and it cannot be read.
std::optional<std::string> readFile(const std::string& folder, const std::string& fileName);

/// Atomic and durable: whenever the program or the power is cut off, the file holds its old content or the new.
/// Makes the folder if need be. Throws with the system's reason.
void replaceFile(const std::string& folder, const std::string& fileName, const std::string& content);

void removeFile(const std::string& folder, const std::string& fileName);

} // namespace platform
