#pragma once
// output_file.h: the file an exporter writes, buffered.
//
// Replace mode writes to a hidden temporary file beside the target and renames
// it into place on commit(), so an export that fails or is cancelled leaves the
// old file as it was and a big document never has to be held in memory. The
// other modes write the target itself: Truncate empties it at once, Append adds
// to its end (creating it when missing). Failures throw dbf::DbfError (Io) naming
// the file.
#include <filesystem>
#include <string>
#include <string_view>

namespace dorvak::impexp {

class OutputFile {
public:
    enum class Mode { Replace, Truncate, Append };

    OutputFile(const std::filesystem::path& target, Mode mode);
    /// Closes the file; an uncommitted Replace removes its temporary file.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view bytes)
    {
        m_buffer.append(bytes);
        if (m_buffer.size() >= FlushSize)
            flush();
    }
    void write(char c)
    {
        m_buffer.push_back(c);
        if (m_buffer.size() >= FlushSize)
            flush();
    }
    /// Bytes handed to write() so far.
    uint64_t size() const { return m_written + m_buffer.size(); }
    void flush();
    /// Flushes and closes; a Replace file is renamed over the target.
    void commit();

private:
    static constexpr size_t FlushSize = 1 << 20;
    std::filesystem::path m_target;
    std::filesystem::path m_path; // what is written: the target or its temporary file
    Mode m_mode;
    int m_fd = -1;
    std::string m_buffer;
    uint64_t m_written = 0;
};

} // namespace dorvak::impexp
