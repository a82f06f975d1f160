// journal_io.cpp: checksum, folder sync and whole-file reads of the journals.
#include "engine/dbf/journal_io.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dorvak::dbf::journal {

uint32_t checksum(const uint8_t* data, size_t length, uint32_t seed)
{
    uint32_t hash = seed;
    // FNV-1a: XOR each byte, then multiply by the FNV prime modulo 2^32. Passing one call's result
    // as the next call's seed equals a single call over both buffers.
    for (size_t i = 0; i < length; ++i) {
        hash ^= data[i];
        hash *= 16777619u;
    }
    return hash;
}

void syncFolderOf(const std::filesystem::path& file)
{
    // A bare file name lives in the current folder; failure to open or fsync the folder is
    // ignored.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::optional<std::string> readWhole(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Any read error other than EINTR ends the loop like end of file, leaving the bytes read
        // so far.
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

} // namespace dorvak::dbf::journal
