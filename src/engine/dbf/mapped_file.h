#pragma once
// mapped_file.h: a file read through a memory map and written with pwrite.
//
// The map is shared, so what a write puts inside the mapped range is visible to
// reads at once; a read beyond the mapped size (the file grew) maps the file anew.
// Offsets are 64-bit throughout. Every read is checked against the file size.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace dorvak::dbf {

class MappedFile {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    /// Opens (or with Create, creates or truncates) the file; throws DbfError(Io).
    MappedFile(const std::filesystem::path& path, Mode mode);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    bool writable() const { return m_mode != Mode::ReadOnly; }

    /// The size as this object last saw it (refreshSize() asks the file system).
    uint64_t size() const { return m_size; }
    uint64_t refreshSize();

    /// Bytes at [offset, offset + length) or an empty span when any of them lies
    /// past the end of the file. The span stays valid until the next remap.
    std::span<const uint8_t> bytes(uint64_t offset, size_t length)
    {
        // The common case inline: the range lies in the file and in the map.
        if (offset <= m_size && length <= m_size - offset && offset + length <= m_mapSize && m_map)
            return {m_map + offset, length};
        return bytesSlow(offset, length);
    }
    /// As bytes(), but returns what exists when the range runs past the end.
    std::span<const uint8_t> bytesUpTo(uint64_t offset, size_t length);

    /// Tells the kernel the mapped pages inside [offset, offset + length) are not
    /// needed for now: they leave this process's resident memory (the page cache
    /// keeps them, and a later read brings them back). A long walk calls it
    /// behind itself, so reading a big table does not look like holding it all.
    void releasePages(uint64_t offset, uint64_t length) const;
    /// Copies [offset, offset + length) into dest; returns the bytes copied (short at the end).
    size_t read(uint64_t offset, void* dest, size_t length);

    /// Writes at offset, growing the file when needed; throws DbfError(Io or ReadOnly).
    void write(uint64_t offset, const void* data, size_t length);
    void truncate(uint64_t newSize);
    void sync();

    int fd() const { return m_fd; }

    // Writers of a table lock it while they change it. The lock belongs to this
    // open file (an open-file-description lock), so another handle of the same
    // file closing in this process does not drop it, and two handles exclude
    // each other as two processes do.
    /// Takes the exclusive lock, trying again until `wait` has passed; false
    /// when another holder kept it all that time.
    bool lockExclusive(std::chrono::milliseconds wait);
    void unlock();
    /// Whether the path still names the file this object has open: a rewrite of
    /// the table by another process renames its new file over it.
    bool stillAtPath() const;

private:
    std::span<const uint8_t> bytesSlow(uint64_t offset, size_t length);
    void remap();

    std::filesystem::path m_path;
    Mode m_mode;
    int m_fd = -1;
    uint64_t m_size = 0;
    const uint8_t* m_map = nullptr;
    uint64_t m_mapSize = 0;
};

} // namespace dorvak::dbf
