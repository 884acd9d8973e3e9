/*
 * Reads, replaces and removes whole files through POSIX calls, turning failures into Error with
 * the system's text. A replacement is written to a draft, synchronised, renamed over the old file
 * and then made lasting by synchronising the folder. A lock on the folder covers that whole
 * sequence, and readers take no lock because the rename swaps the file in one step.
 */
#include "platform/storage/Files.h"

#include "platform/object/Error.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

template <class Result>
Result checked(Result result)
{
    // Must wrap the system call directly, because any call in between could change errno.
    if (result < 0)
        throw Error(std::strerror(errno));
    return result;
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : _descriptor(checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    int descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

std::string pathOf(const std::string& folder, const std::string& fileName)
{
    return std::filesystem::path(folder) / fileName;
}

void writeDurably(const std::string& path, std::string_view content)
{
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // write() may accept only part of the content, so the loop drops what was taken and offers the
    // rest.
    while (!content.empty())
        content.remove_prefix(checked(write(file.descriptor(), content.data(), content.size())));
    checked(fsync(file.descriptor()));
}

} // namespace

bool fileMayExist(const std::string& folder, const std::string& fileName)
{
    const std::string path = pathOf(folder, fileName);
    // An empty folder would make the path relative to the working directory, hence the test.
    // Errors such as a denied search count as "may exist"; just ENOENT and ENOTDIR prove absence.
    return !folder.empty() && (access(path.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR));
}

std::optional<std::string> readFile(const std::string& folder, const std::string& fileName)
{
    if (!fileMayExist(folder, fileName))
        return std::nullopt;

    const OpenFile file(pathOf(folder, fileName), O_RDONLY);
    std::string content;
    std::array<char, 4096> block;
    while (const auto count = checked(read(file.descriptor(), block.data(), block.size())))
        content.append(block.data(), count);
    return content;
}

void replaceFile(const std::string& folder, const std::string& fileName, const std::string& content)
{
    std::error_code leftForOpenToReport;
    std::filesystem::create_directories(folder, leftForOpenToReport);
    // Closing this descriptor at the end of the function also releases the lock, after the rename
    // and the folder's synchronisation.
    const OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
    // A second running copy of the program must not write into the same draft.
    flock(directory.descriptor(), LOCK_EX);

    const std::string path = pathOf(folder, fileName);
    const std::string draft = path + ".new";
    try {
        // The content has to be on disk before the rename, or a power cut could leave the real
        // name on an incomplete file.
        writeDurably(draft, content);
        checked(std::rename(draft.c_str(), path.c_str()));
    } catch (const Error&) {
        unlink(draft.c_str());
        throw;
    }
    // Some file systems cannot synchronise a folder, and say so.
    if (fsync(directory.descriptor()) != 0 && errno != EINVAL)
        throw Error(std::strerror(errno));
}

void removeFile(const std::string& folder, const std::string& fileName)
{
    checked(unlink(pathOf(folder, fileName).c_str()));
}

} // namespace platform
