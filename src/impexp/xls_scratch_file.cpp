// xls_scratch_file.cpp: the unlinked temporary files of an XLS workbook.
#include "impexp/xls_scratch_file.h"

#include "engine/dbf/dbf_error.h"

#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dorvak::impexp::xls {

ScratchFile::ScratchFile(const std::string& folder)
    : m_folder(folder)
    , m_buffer(new uint8_t[BufferSize])
{
    // mkostemp fills in the XXXXXX of pattern in place, so the unlink below removes exactly the
    // file it created.
    std::string pattern = folder + "/.dorvak-xls-XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        dbf::throwIoError(m_folder, "create temporary data in", errno);
    ::unlink(pattern.c_str()); // the data lives as long as the descriptor
}

ScratchFile::~ScratchFile()
{
    ::close(m_fd);
}

void ScratchFile::flush()
{
    // After this, size() equals m_flushed, so read() can reach every byte appended so far.
    writeAll(m_buffer.get(), m_used);
    m_used = 0;
}

void ScratchFile::read(uint64_t offset, void* out, size_t size) const
{
    // Bytes still in m_buffer are not in the file yet, so callers flush before reading them back.
    assert(offset + size <= m_flushed);
    auto* bytes = static_cast<uint8_t*>(out);
    while (size > 0) {
        // pread takes its own offset and leaves the file position alone, so later writes still
        // append at the end.
        const ssize_t n = ::pread(m_fd, bytes, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        // A zero return means the file ended before size bytes arrived; it is reported as EIO.
        if (n <= 0)
            dbf::throwIoError(m_folder, "read temporary data in", n < 0 ? errno : EIO);
        bytes += n;
        offset += static_cast<uint64_t>(n);
        size -= static_cast<size_t>(n);
    }
}

void ScratchFile::writeAll(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        // write may take fewer bytes than asked; the loop goes on from where it stopped and
        // retries on EINTR.
        const ssize_t n = ::write(m_fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            dbf::throwIoError(m_folder, "write temporary data to", errno);
        bytes += n;
        // m_flushed counts the bytes in the file, so it is also the offset the next buffered byte
        // will land at.
        m_flushed += static_cast<uint64_t>(n);
        size -= static_cast<size_t>(n);
    }
}

} // namespace dorvak::impexp::xls
