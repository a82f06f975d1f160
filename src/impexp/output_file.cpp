/*
 * Sends an export's bytes through a buffer that is handed to write(2) once it reaches 1 MiB. In
 * Replace mode the bytes go to a uniquely named temporary file beside the target. commit() flushes
 * and closes the file, and in Replace mode renames it over the target. If the object is destroyed
 * without commit, it closes the descriptor and removes any temporary file, so the target stays as
 * it was.
 */
#include "impexp/output_file.h"

#include "engine/dbf/dbf_error.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace dorvak::impexp {

namespace fs = std::filesystem;

OutputFile::OutputFile(const fs::path& target, Mode mode)
    : m_target(target)
    , m_path(target)
    , m_mode(mode)
{
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (mode == Mode::Replace) {
        // The process id and a clock tick make the hidden name unique, so two exports of one
        // target do not share a temporary file.
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        m_path = target.parent_path() / ("." + target.filename().string() + "." + std::to_string(getpid()) + "."
                                         + std::to_string(stamp) + ".tmp");
        // With O_EXCL the open fails instead of writing into a file that already exists under that
        // name.
        flags |= O_EXCL;
    } else {
        flags |= mode == Mode::Append ? O_APPEND : O_TRUNC;
    }
    m_fd = ::open(m_path.c_str(), flags, 0666);
    if (m_fd < 0)
        dbf::throwIoError(target, "create", errno);
    m_buffer.reserve(FlushSize + 4096);
}

OutputFile::~OutputFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        if (m_mode == Mode::Replace) {
            std::error_code ignored;
            fs::remove(m_path, ignored);
        }
    }
}

void OutputFile::flush()
{
    const char* data = m_buffer.data();
    size_t left = m_buffer.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, left);
        if (n < 0) {
            // A write interrupted by a signal is retried with the same remaining bytes.
            if (errno == EINTR)
                continue;
            dbf::throwIoError(m_target, "write", errno);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    m_written += m_buffer.size();
    m_buffer.clear();
}

void OutputFile::commit()
{
    flush();
    const int fd = m_fd;
    // The descriptor is marked closed before close() runs, so the destructor neither closes it
    // again nor removes the temporary file once commit has got this far.
    m_fd = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        if (m_mode == Mode::Replace) {
            std::error_code ignored;
            fs::remove(m_path, ignored);
        }
        dbf::throwIoError(m_target, "write", error);
    }
    if (m_mode == Mode::Replace && ::rename(m_path.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        std::error_code ignored;
        fs::remove(m_path, ignored);
        dbf::throwIoError(m_target, "replace", error);
    }
}

} // namespace dorvak::impexp
