#pragma once

#include <string>
#include <vector>

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }

    /// Empty when there is no such file.
    std::string read(const std::string& fileName) const;
    void write(const std::string& fileName, const std::string& content) const;

    /// In alphabetical order.
    std::vector<std::string> fileNames() const;

private:
    std::string _path;
};
