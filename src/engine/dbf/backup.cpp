// backup.cpp: the ".bak" copy of a table kept before a repair or rewrite.
//
// The copy is made with copy_file_range where the kernel offers it and with a
// plain read/write loop otherwise. A table whose own name already ends in ".bak"
// is its own backup name, so nothing is copied over it.

#include "engine/dbf/backup.h"

#include "engine/dbf/dbf_error.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvak::dbf {

namespace fs = std::filesystem;

namespace {

constexpr size_t CopyBufferSize = 1 << 20;

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

void writeAll(int fd, const char* data, size_t size, const fs::path& target)
{
    while (size > 0) {
        ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(target, "write", errno);
        }
        data += put;
        size -= static_cast<size_t>(put);
    }
}

/// Copies the rest of `in` to `out` through a buffer.
void copyByReading(int in, int out, const fs::path& source, const fs::path& target)
{
    std::vector<char> buffer(CopyBufferSize);
    while (true) {
        ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(source, "read", errno);
        }
        if (got == 0)
            return;
        writeAll(out, buffer.data(), static_cast<size_t>(got), target);
    }
}

/// Copies `in` to `out` in the kernel; false when the kernel cannot do it for
/// these files before any byte was copied.
bool copyInKernel(int in, int out, const fs::path& source, const fs::path& target)
{
    bool copiedAny = false;
    while (true) {
        ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, CopyBufferSize * 16, 0);
        if (copied < 0) {
            if (errno == EINTR)
                continue;
            bool unsupported = errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP;
            if (unsupported && !copiedAny)
                return false;
            if (errno == EISDIR || errno == EIO)
                throwIoError(source, "read", errno);
            throwIoError(target, "write", errno);
        }
        if (copied == 0)
            return true;
        copiedAny = true;
    }
}

} // namespace

fs::path backupPath(const fs::path& table)
{
    fs::path result = table;
    result.replace_extension(".bak");
    return result;
}

namespace {

/// The table, opened for reading; throws for a folder.
int openSource(const fs::path& table, struct stat& source)
{
    const int fd = ::open(table.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throwIoError(table, "open", errno);
    if (::fstat(fd, &source) != 0 || S_ISDIR(source.st_mode)) {
        const int error = S_ISDIR(source.st_mode) ? EISDIR : errno;
        ::close(fd);
        throwIoError(table, "read", error);
    }
    return fd;
}

void copyAll(int in, int out, const fs::path& table, const fs::path& target)
{
    if (!copyInKernel(in, out, table, target))
        copyByReading(in, out, table, target);
}

} // namespace

void makeBackupCopy(const fs::path& table, bool createBackups)
{
    if (!createBackups)
        return;

    struct stat source {};
    Descriptor in(openSource(table, source));

    const fs::path target = backupPath(table);
    Descriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, source.st_mode & 0777));
    if (out.get() < 0)
        throwIoError(target, "create", errno);
    struct stat existing {};
    if (::fstat(out.get(), &existing) != 0)
        throwIoError(target, "write", errno);
    if (existing.st_dev == source.st_dev && existing.st_ino == source.st_ino)
        return; // the table is its own backup name
    if (::ftruncate(out.get(), 0) != 0)
        throwIoError(target, "write", errno);
    copyAll(in.get(), out.get(), table, target);
}

fs::path makeNumberedBackupCopy(const fs::path& table)
{
    struct stat source {};
    Descriptor in(openSource(table, source));
    for (int number = 0;; ++number) {
        fs::path target = backupPath(table);
        if (number > 0)
            target.replace_filename(table.stem().string() + "." + std::to_string(number) + ".bak");
        Descriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, source.st_mode & 0777));
        if (out.get() < 0) {
            if (errno == EEXIST)
                continue;
            throwIoError(target, "create", errno);
        }
        try {
            copyAll(in.get(), out.get(), table, target);
        } catch (...) {
            std::error_code ignored;
            fs::remove(target, ignored);
            throw;
        }
        return target;
    }
}

} // namespace dorvak::dbf
