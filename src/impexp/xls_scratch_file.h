#pragma once
// xls_scratch_file.h: the temporary storage behind an XLS workbook. Cell records,
// the shared string table and picture bytes stream into files of this kind as
// they arrive and are read back by offset when the workbook is saved, so the
// memory an export needs does not grow with its rows.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace dorvak::impexp::xls {

/// An unlinked temporary file written through a buffer and read back by offset.
class ScratchFile {
public:
    /// Creates the file in `folder` and unlinks it at once: its data lives as long
    /// as the object. Throws dbf::DbfError (Io) naming the folder.
    explicit ScratchFile(const std::string& folder);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    void append(const void* data, size_t size)
    {
        if (m_used + size > BufferSize) {
            flush();
            if (size > BufferSize) {
                writeAll(data, size);
                return;
            }
        }
        std::memcpy(m_buffer.get() + m_used, data, size);
        m_used += size;
    }
    uint64_t size() const { return m_flushed + m_used; }

    void flush();
    /// Reads flushed bytes.
    void read(uint64_t offset, void* out, size_t size) const;

private:
    static constexpr size_t BufferSize = 1 << 16;

    void writeAll(const void* data, size_t size);

    std::filesystem::path m_folder;
    int m_fd = -1;
    std::unique_ptr<uint8_t[]> m_buffer;
    size_t m_used = 0;
    uint64_t m_flushed = 0;
};

} // namespace dorvak::impexp::xls
