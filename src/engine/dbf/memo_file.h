#pragma once
// memo_file.h: the memo files beside a table: .fpt, and .dbt in two forms.
//
// FPT: a 512-byte header (next free block and block size, big-endian), each memo
// a block header (type, length) and its data. dBase III DBT: 512-byte blocks, a
// memo runs until 0x1A. dBase IV DBT: a block size in the header, each memo
// starts with FF FF 08 00 and its length plus 8. Memos are appended at the next
// free block, never at the file size, since real files leave the last block
// unpadded. A block number past the end of the file reads as an empty memo.

#include "engine/dbf/mapped_file.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace dorvak::dbf {

class MemoFile {
public:
    enum class Format { Fpt, DbtIII, DbtIV };

    /// FPT block types.
    static constexpr uint32_t BlockPicture = 0;
    static constexpr uint32_t BlockText = 1;
    static constexpr uint32_t BlockObject = 2;

    static constexpr uint32_t DefaultFptBlockSize = 64;
    static constexpr uint32_t DbtBlockSize = 512;

    /// Opens an existing memo file; throws DbfError(Io) or DbfError(Corrupted).
    static std::unique_ptr<MemoFile> open(const std::filesystem::path& path, Format format, bool writable);
    /// Creates an empty memo file. `blockSize` is for FPT and dBase IV DBT.
    static std::unique_ptr<MemoFile> create(const std::filesystem::path& path, Format format,
                                            uint32_t blockSize = DefaultFptBlockSize,
                                            const std::string& tableBaseName = {});

    Format format() const { return m_format; }
    const std::filesystem::path& path() const { return m_file.path(); }
    uint32_t blockSize() const { return m_blockSize; }
    uint32_t nextFreeBlock() const { return m_nextFree; }

    /// The data of the memo at `block` (0 is no memo). False, with `out` empty and a
    /// reason in `problem`, when the block lies outside the file or its header is bad;
    /// data that runs past the end of the file is cut there and reported the same way.
    bool read(uint32_t block, std::string& out, uint32_t* blockType = nullptr, std::string* problem = nullptr);

    /// Appends a memo and returns its first block.
    uint32_t append(std::string_view data, uint32_t blockType = BlockText);

    /// Writes a memo where `oldBlock` held one when it fits (FPT), else appends.
    uint32_t replace(uint32_t oldBlock, std::string_view data, uint32_t blockType = BlockText);

    void sync() { m_file.sync(); }
    /// The first 8 bytes of the file as they are now (the next free block lives there).
    std::string headBytes()
    {
        std::string head(8, '\0');
        head.resize(m_file.read(0, head.data(), head.size()));
        return head;
    }

    /// While on, replace() always appends, so the blocks of the memos being
    /// replaced stay as they were until rollbackTo() or the end of the changes.
    void setAppendOnly(bool on) { m_appendOnly = on; }

    /// Where the memo file ends now; rollbackTo() cuts it back there.
    struct Mark {
        uint32_t nextFree = 0;
        uint64_t size = 0;
    };
    Mark mark();
    void rollbackTo(const Mark& mark);

private:
    MemoFile(const std::filesystem::path& path, Format format, MappedFile::Mode mode);
    void readHeader();
    void writeNextFree();
    uint32_t blocksFor(uint64_t bytes) const { return static_cast<uint32_t>((bytes + m_blockSize - 1) / m_blockSize); }

    MappedFile m_file;
    Format m_format;
    uint32_t m_blockSize = DefaultFptBlockSize;
    uint32_t m_nextFree = 0;
    bool m_appendOnly = false;
};

} // namespace dorvak::dbf
