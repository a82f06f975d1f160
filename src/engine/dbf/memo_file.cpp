// memo_file.cpp: reading and appending memos in .fpt and both .dbt forms.

#include "engine/dbf/memo_file.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/dbf_error.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace dorvak::dbf {

namespace {

constexpr uint8_t DbtIVSignature[4] = {0xFF, 0xFF, 0x08, 0x00};
// FPT header size in bytes. With 64-byte blocks, blocksFor(512) is 8, so the first memo sits at
// block 8. With 100-byte blocks it rounds up to 6, at offset 600.
constexpr uint32_t FptHeaderSize = 512;

} // namespace

// Only opens the file. m_blockSize and m_nextFree keep their defaults until readHeader() or
// create() sets them, so neither factory may skip that step.
MemoFile::MemoFile(const std::filesystem::path& path, Format format, MappedFile::Mode mode)
    : m_file(path, mode), m_format(format)
{
}

// readHeader() runs before the object is handed out, so every later read uses the block size from
// the file. A Corrupted throw frees the half-built object through the unique_ptr.
std::unique_ptr<MemoFile> MemoFile::open(const std::filesystem::path& path, Format format, bool writable)
{
    std::unique_ptr<MemoFile> memo(
        new MemoFile(path, format, writable ? MappedFile::Mode::ReadWrite : MappedFile::Mode::ReadOnly));
    memo->readHeader();
    return memo;
}

void MemoFile::readHeader()
{
    // Zero-filled so that a short file leaves zeros in the bytes it lacks. 24 bytes reach the
    // dBase IV block size at 20-21, but only 8 are required.
    uint8_t header[24] = {};
    const size_t got = m_file.read(0, header, sizeof header);
    const std::string name = quotedName(path());
    if (got < 8)
        throw DbfError(ErrorKind::Corrupted, path(), "memo file " + name + " is shorter than its header");
    switch (m_format) {
    case Format::Fpt:
        m_nextFree = readBe32(header);
        // The FPT block size is a big-endian 16-bit value at bytes 6-7. For example, 0x00 0x40
        // gives 64.
        m_blockSize = (static_cast<uint32_t>(header[6]) << 8) | header[7];
        if (m_blockSize == 0)
            throw DbfError(ErrorKind::Corrupted, path(), "memo file " + name + " has the block size 0");
        break;
    case Format::DbtIII:
        m_nextFree = readLe32(header);
        m_blockSize = DbtBlockSize;
        break;
    case Format::DbtIV:
        m_nextFree = readLe32(header);
        // The dBase IV block size is little-endian at bytes 20-21 and is used only when 22 bytes
        // were read. Zero, or any value that is not a multiple of 512, falls back to 512.
        m_blockSize = got >= 22 ? static_cast<uint32_t>(header[20] | (header[21] << 8)) : 0;
        if (m_blockSize == 0 || m_blockSize % 512 != 0)
            m_blockSize = DbtBlockSize;
        break;
    }
    // A next-free block inside the header (or zero) would make appends overwrite
    // it; put it after the last block the file holds instead.
    const uint32_t firstData = m_format == Format::Fpt ? blocksFor(FptHeaderSize) : 1;
    // Example: FPT with 64-byte blocks, a header saying 3 and a 1000-byte file. firstData is 8,
    // blocksFor(1000) is 16, so appends start at block 16. For DBT a zero becomes at least 1.
    if (m_nextFree < firstData)
        m_nextFree = std::max<uint32_t>(firstData, blocksFor(m_file.size()));
}

std::unique_ptr<MemoFile> MemoFile::create(const std::filesystem::path& path, Format format, uint32_t blockSize,
                                           const std::string& tableBaseName)
{
    // Create truncates any existing file. The header built below becomes its whole content.
    std::unique_ptr<MemoFile> memo(new MemoFile(path, format, MappedFile::Mode::Create));
    std::vector<uint8_t> header;
    switch (format) {
    case Format::Fpt: {
        // The block size has to fit the 16-bit field at bytes 6-7 that readHeader() reads back.
        if (blockSize == 0 || blockSize > 0xFFFF)
            throw DbfError(ErrorKind::BadArgument, path, "memo block size " + std::to_string(blockSize) + " is not allowed");
        memo->m_blockSize = blockSize;
        memo->m_nextFree = memo->blocksFor(FptHeaderSize);
        // The header is padded to whole blocks. Block size 100 gives 6 blocks, so 600 bytes, and
        // the next free block is 6.
        header.assign(static_cast<size_t>(memo->m_nextFree) * blockSize, 0);
        writeBe32(header.data(), memo->m_nextFree);
        header[6] = static_cast<uint8_t>(blockSize >> 8);
        header[7] = static_cast<uint8_t>(blockSize);
        break;
    }
    case Format::DbtIII:
        memo->m_blockSize = DbtBlockSize;
        memo->m_nextFree = 1;
        header.assign(DbtBlockSize, 0);
        writeLe32(header.data(), 1);
        header[16] = 0x03;
        break;
    case Format::DbtIV: {
        // Only nonzero multiples of 512 are kept. 1024 stays as it is, while 64 or 0 becomes 512,
        // matching what readHeader() accepts.
        memo->m_blockSize = blockSize % 512 == 0 && blockSize != 0 ? blockSize : DbtBlockSize;
        memo->m_nextFree = 1;
        header.assign(memo->m_blockSize, 0);
        writeLe32(header.data(), 1);
        // The table name is cut to at most 8 bytes at offset 8. Shorter names leave the rest zero.
        const size_t nameLength = std::min<size_t>(8, tableBaseName.size());
        std::memcpy(header.data() + 8, tableBaseName.data(), nameLength);
        header[18] = 0x02;
        header[19] = 0x01;
        // Stored little-endian at bytes 20-21, the place readHeader() reads it from.
        header[20] = static_cast<uint8_t>(memo->m_blockSize);
        header[21] = static_cast<uint8_t>(memo->m_blockSize >> 8);
        break;
    }
    }
    memo->m_file.write(0, header.data(), header.size());
    return memo;
}

bool MemoFile::read(uint32_t block, std::string& out, uint32_t* blockType, std::string* problem)
{
    out.clear();
    if (blockType)
        *blockType = BlockText;
    // Block 0 means no memo: empty text of type text, and success.
    if (block == 0)
        return true;
    const uint64_t offset = static_cast<uint64_t>(block) * m_blockSize;
    auto fail = [&](const std::string& why) {
        if (problem)
            *problem = "memo block " + std::to_string(block) + " " + why + " in '" + displayName(path()) + "'";
        return false;
    };
    // The cached size is refreshed only when the block seems to lie past it, since another writer
    // may have grown the file.
    const uint64_t size = m_file.size() >= offset ? m_file.size() : m_file.refreshSize();
    // FPT blocks below offset 512 would read the header itself.
    if (offset >= size || (m_format == Format::Fpt && offset < FptHeaderSize))
        return fail("lies past the end of the file");

    if (m_format == Format::Fpt) {
        std::span<const uint8_t> head = m_file.bytes(offset, 8);
        if (head.empty())
            return fail("has no complete block header");
        if (blockType)
            *blockType = readBe32(head.data());
        const uint32_t length = readBe32(head.data() + 4);
        // The data is cut at the end of the file and the part found is still left in out. For
        // example, a length of 100 with 40 bytes left gives 40 bytes and false.
        std::span<const uint8_t> data = m_file.bytesUpTo(offset + 8, length);
        out.assign(reinterpret_cast<const char*>(data.data()), data.size());
        return data.size() == length || fail("runs past the end of the file");
    }

    std::span<const uint8_t> head = m_file.bytesUpTo(offset, 8);
    if (head.size() == 8 && std::memcmp(head.data(), DbtIVSignature, 4) == 0) {
        const uint32_t length = readLe32(head.data() + 4);
        // The stored length counts the 8-byte head too. A value under 8 yields empty data rather
        // than wrapping around.
        const uint32_t dataLength = length >= 8 ? length - 8 : 0;
        std::span<const uint8_t> data = m_file.bytesUpTo(offset + 8, dataLength);
        out.assign(reinterpret_cast<const char*>(data.data()), data.size());
        return data.size() == dataLength || fail("runs past the end of the file");
    }
    // dBase III form: the text runs to the first 0x1A or the end of the file.
    uint64_t pos = offset;
    // Reads in 64 KiB chunks up to the first 0x1A. Text with no terminator runs to the end of the
    // file and still returns true.
    for (;;) {
        std::span<const uint8_t> chunk = m_file.bytesUpTo(pos, 64 * 1024);
        if (chunk.empty())
            break;
        const uint8_t* end = static_cast<const uint8_t*>(std::memchr(chunk.data(), 0x1A, chunk.size()));
        const size_t take = end ? static_cast<size_t>(end - chunk.data()) : chunk.size();
        out.append(reinterpret_cast<const char*>(chunk.data()), take);
        if (end)
            break;
        pos += chunk.size();
    }
    return true;
}

void MemoFile::writeNextFree()
{
    uint8_t bytes[4];
    // Byte order follows the format: big-endian for FPT, little-endian for both DBT forms, as
    // readHeader() expects.
    if (m_format == Format::Fpt)
        writeBe32(bytes, m_nextFree);
    else
        writeLe32(bytes, m_nextFree);
    m_file.write(0, bytes, 4);
}

uint32_t MemoFile::append(std::string_view data, uint32_t blockType)
{
    // The cap keeps data.size() + 8 within the 32-bit length field written for the FPT and dBase
    // IV forms.
    if (data.size() > 0xFFFFFFF0u)
        throw DbfError(ErrorKind::BadValue, path(), "a memo of " + std::to_string(data.size()) + " bytes is too long");
    // Another handle on the same memo file may have appended since we last looked:
    // its next-free block in the header is the one to use.
    if (std::span<const uint8_t> head = m_file.bytes(0, 4); !head.empty()) {
        const uint32_t onDisk = m_format == Format::Fpt ? readBe32(head.data()) : readLe32(head.data());
        // max() keeps the cached value from moving backwards when the header on disk is older.
        m_nextFree = std::max(m_nextFree, onDisk);
    }
    std::vector<uint8_t> bytes;
    bool advanceHeader = true;
    uint32_t block = m_nextFree;
    switch (m_format) {
    case Format::Fpt:
        bytes.resize(8 + data.size());
        writeBe32(bytes.data(), blockType);
        writeBe32(bytes.data() + 4, static_cast<uint32_t>(data.size()));
        std::memcpy(bytes.data() + 8, data.data(), data.size());
        break;
    case Format::DbtIII:
        bytes.assign(data.begin(), data.end());
        // Two 0x1A bytes end a III-form memo; read() stops at the first.
        bytes.push_back(0x1A);
        bytes.push_back(0x1A);
        break;
    case Format::DbtIV: {
        // The header's block heads a chain of freed runs when it lies inside the
        // file; we do not reuse them and append after the last block instead.
        const uint32_t endBlock = blocksFor(m_file.refreshSize());
        // Example: a file of 10 blocks and a header saying 4. The memo goes to block 10 and
        // neither the header nor m_nextFree moves, so the next append goes past the file end
        // again.
        if (block < endBlock) {
            block = endBlock;
            advanceHeader = false;
        }
        bytes.resize(8 + data.size());
        std::memcpy(bytes.data(), DbtIVSignature, 4);
        writeLe32(bytes.data() + 4, static_cast<uint32_t>(data.size() + 8));
        std::memcpy(bytes.data() + 8, data.data(), data.size());
        break;
    }
    }
    // Rounded up to whole blocks, with at least one. For FPT with 64-byte blocks, 100 bytes of
    // text make 108 bytes, which is 2 blocks padded with zeros to 128.
    const uint32_t blocks = std::max<uint32_t>(1, blocksFor(bytes.size()));
    bytes.resize(static_cast<size_t>(blocks) * m_blockSize, 0);
    m_file.write(static_cast<uint64_t>(block) * m_blockSize, bytes.data(), bytes.size());
    // The header moves only after the data is written, so a failing write leaves it pointing at
    // the old end.
    if (advanceHeader) {
        m_nextFree = block + blocks;
        writeNextFree();
    }
    return block;
}

uint32_t MemoFile::replace(uint32_t oldBlock, std::string_view data, uint32_t blockType)
{
    if (m_format == Format::Fpt && oldBlock != 0 && !m_appendOnly) {
        const uint64_t offset = static_cast<uint64_t>(oldBlock) * m_blockSize;
        std::span<const uint8_t> head = offset >= FptHeaderSize ? m_file.bytes(offset, 8) : std::span<const uint8_t>{};
        if (!head.empty() && oldBlock < m_nextFree) {
            // The old run's block count comes from its stored length. The 64-bit sum cannot
            // overflow even for a damaged length.
            const uint32_t oldBlocks = std::max<uint32_t>(1, blocksFor(8 + uint64_t{readBe32(head.data() + 4)}));
            const uint32_t newBlocks = std::max<uint32_t>(1, blocksFor(8 + data.size()));
            // Example with 64-byte blocks: an old 100-byte memo takes 2 blocks. A new text of 120
            // bytes fits in place; one of 121 bytes needs 3 blocks and is appended.
            if (newBlocks <= oldBlocks && oldBlock + oldBlocks <= m_nextFree) {
                std::vector<uint8_t> bytes(8 + data.size());
                writeBe32(bytes.data(), blockType);
                writeBe32(bytes.data() + 4, static_cast<uint32_t>(data.size()));
                std::memcpy(bytes.data() + 8, data.data(), data.size());
                // Only newBlocks are written. When the new memo is shorter, the old run's later
                // blocks keep their bytes.
                bytes.resize(static_cast<size_t>(newBlocks) * m_blockSize, 0);
                m_file.write(offset, bytes.data(), bytes.size());
                return oldBlock;
            }
        }
    }
    return append(data, blockType);
}

MemoFile::Mark MemoFile::mark()
{
    // The on-disk next free block is taken first, so the mark also covers appends made through
    // other handles.
    if (std::span<const uint8_t> head = m_file.bytes(0, 4); !head.empty()) {
        const uint32_t onDisk = m_format == Format::Fpt ? readBe32(head.data()) : readLe32(head.data());
        m_nextFree = std::max(m_nextFree, onDisk);
    }
    return Mark{m_nextFree, m_file.refreshSize()};
}

void MemoFile::rollbackTo(const Mark& mark)
{
    // The header is restored first. The file is truncated only when it has grown past the mark.
    m_nextFree = mark.nextFree;
    writeNextFree();
    if (m_file.refreshSize() > mark.size)
        m_file.truncate(mark.size);
}

} // namespace dorvak::dbf
