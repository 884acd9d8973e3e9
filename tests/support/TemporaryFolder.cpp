/*
 * Makes a uniquely named folder in the system's temporary directory, reads and writes whole files
 * in it by name, and deletes it in the destructor.
 */
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX")
{
    // mkdtemp replaces the six X in place, so _path must end with them and holds the real name
    // only afterwards.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code does not throw for a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::read(const std::string& fileName) const
{
    std::ostringstream content;
    content << std::ifstream(_path + "/" + fileName, std::ios::binary).rdbuf();
    return content.str();
}

void TemporaryFolder::write(const std::string& fileName, const std::string& content) const
{
    std::ofstream(_path + "/" + fileName, std::ios::binary) << content;
}

std::vector<std::string> TemporaryFolder::fileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path))
        names.push_back(entry.path().filename());
    // directory_iterator promises no order.
    std::ranges::sort(names);
    return names;
}
