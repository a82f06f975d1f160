// mapped_file.cpp: memory-mapped reads and pwrite writes with 64-bit offsets.

#include "engine/dbf/mapped_file.h"

#include "engine/dbf/dbf_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace dorvak::dbf {

MappedFile::MappedFile(const std::filesystem::path& path, Mode mode) : m_path(path), m_mode(mode)
{
    // Create empties an existing file, and 0666 is reduced by the process umask.
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::ReadOnly: flags |= O_RDONLY; break;
    case Mode::ReadWrite: flags |= O_RDWR; break;
    case Mode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    }
    m_fd = ::open(path.c_str(), flags, 0666);
    if (m_fd < 0)
        throwIoError(path, mode == Mode::ReadOnly ? "open" : "open for writing", errno);
    struct stat st{};
    // Each failure after open closes the descriptor itself, because a throwing constructor never
    // runs the destructor.
    if (::fstat(m_fd, &st) != 0) {
        const int err = errno;
        ::close(m_fd);
        throwIoError(path, "read", err);
    }
    // Opening a folder read-only succeeds, so it is refused here with EISDIR.
    if (S_ISDIR(st.st_mode)) {
        ::close(m_fd);
        throwIoError(path, "open", EISDIR);
    }
    m_size = static_cast<uint64_t>(st.st_size);
    remap();
}

MappedFile::~MappedFile()
{
    if (m_map)
        ::munmap(const_cast<uint8_t*>(m_map), m_mapSize);
    if (m_fd >= 0)
        ::close(m_fd);
}

void MappedFile::remap()
{
    if (m_map) {
        ::munmap(const_cast<uint8_t*>(m_map), m_mapSize);
        m_map = nullptr;
        m_mapSize = 0;
    }
    // An empty read-only file stays unmapped, since mmap rejects length 0; reads then go through
    // pread.
    if (m_size == 0 && m_mode == Mode::ReadOnly)
        return;
    // A writable file is mapped with room to grow: pages past the end of the file
    // become readable as writes extend it, so appends do not remap every time.
    // Nothing is ever read past m_size, so the room is never touched early.
    uint64_t length = m_size;
    if (m_mode != Mode::ReadOnly)
        length = (m_size * 2 + (64u << 20) + 0xFFFF) & ~uint64_t{0xFFFF};
    void* map = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, m_fd, 0);
    if (map == MAP_FAILED)
        return; // reads fall back to pread
    m_map = static_cast<const uint8_t*>(map);
    m_mapSize = length;
}

uint64_t MappedFile::refreshSize()
{
    struct stat st{};
    if (::fstat(m_fd, &st) == 0)
        m_size = static_cast<uint64_t>(st.st_size);
    return m_size;
}

std::span<const uint8_t> MappedFile::bytesSlow(uint64_t offset, size_t length)
{
    // The checks subtract rather than add, so offset + length cannot overflow. A range past the
    // cached size first rereads the size, since the file may have grown through another
    // descriptor.
    if (offset > m_size || length > m_size - offset) {
        refreshSize();
        if (offset > m_size || length > m_size - offset)
            return {};
    }
    // A range inside the file but past the mapping needs a fresh, larger mapping.
    if (offset + length > m_mapSize)
        remap();
    if (!m_map || offset + length > m_mapSize)
        return {};
    return {m_map + offset, length};
}

std::span<const uint8_t> MappedFile::bytesUpTo(uint64_t offset, size_t length)
{
    // Clips the range to the end of the file: with size 100, offset 90 and length 20 give 10
    // bytes; an offset at or past the end gives an empty span.
    if (offset >= m_size || length > m_size - offset)
        refreshSize();
    if (offset >= m_size)
        return {};
    return bytes(offset, static_cast<size_t>(std::min<uint64_t>(length, m_size - offset)));
}

void MappedFile::releasePages(uint64_t offset, uint64_t length) const
{
    if (!m_map || offset >= m_mapSize)
        return;
    const uint64_t page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
    // Only whole pages inside the range are dropped: with 4096-byte pages, offset 100 and length
    // 10000 round to [4096, 8192), one page.
    uint64_t begin = (offset + page - 1) / page * page;
    const uint64_t end = std::min(offset + length, m_mapSize) / page * page;
    if (begin < end)
        ::madvise(const_cast<uint8_t*>(m_map) + begin, end - begin, MADV_DONTNEED);
}

size_t MappedFile::read(uint64_t offset, void* dest, size_t length)
{
    std::span<const uint8_t> available = bytesUpTo(offset, length);
    // An empty span falls back to pread, which returns 0 at end of file or on error.
    if (!available.empty()) {
        std::memcpy(dest, available.data(), available.size());
        return available.size();
    }
    ssize_t got = ::pread(m_fd, dest, length, static_cast<off_t>(offset));
    return got > 0 ? static_cast<size_t>(got) : 0;
}

void MappedFile::write(uint64_t offset, const void* data, size_t length)
{
    if (m_mode == Mode::ReadOnly)
        throw DbfError(ErrorKind::ReadOnly, m_path, quotedName(m_path) + " is open read-only");
    const char* p = static_cast<const char*>(data);
    size_t done = 0;
    // pwrite may write fewer bytes than asked, so the loop resumes where it stopped and retries on
    // EINTR.
    while (done < length) {
        ssize_t n = ::pwrite(m_fd, p + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(m_path, "write to", errno);
        }
        done += static_cast<size_t>(n);
    }
    // Growing m_size here lets later reads see appended bytes without an fstat; bytesSlow remaps
    // once a read reaches past the mapping.
    if (offset + length > m_size)
        m_size = offset + length;
}

void MappedFile::truncate(uint64_t newSize)
{
    if (m_mode == Mode::ReadOnly)
        throw DbfError(ErrorKind::ReadOnly, m_path, quotedName(m_path) + " is open read-only");
    if (::ftruncate(m_fd, static_cast<off_t>(newSize)) != 0)
        throwIoError(m_path, "truncate", errno);
    m_size = newSize;
    remap();
}

void MappedFile::sync()
{
    if (m_mode != Mode::ReadOnly)
        ::fdatasync(m_fd);
}

bool MappedFile::lockExclusive(std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        struct flock lock{};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET; // start 0, length 0: the whole file, however it grows
        // An open-file-description lock belongs to this descriptor, so it conflicts even with
        // another descriptor in this process.
        if (::fcntl(m_fd, F_OFD_SETLK, &lock) == 0)
            return true;
        // EACCES and EAGAIN mean another holder; polling every 20 ms until the deadline means a
        // wait of 0 tries once.
        if (errno != EACCES && errno != EAGAIN && errno != EINTR)
            throwIoError(m_path, "lock", errno);
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void MappedFile::unlock()
{
    struct flock lock{};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    ::fcntl(m_fd, F_OFD_SETLK, &lock);
}

bool MappedFile::stillAtPath() const
{
    struct stat open{}, named{};
    // False after a rename, removal or replacement of the file at the path, or when either stat
    // fails.
    return ::fstat(m_fd, &open) == 0 && ::stat(m_path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace dorvak::dbf
