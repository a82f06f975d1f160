// cdx_file.cpp: the tag directory and key walks of compound index files.

#include "engine/dbf/cdx_file.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/dbf_error.h"

#include <unordered_set>

namespace dorvak::dbf {

namespace {

// A tag header spans two pages: the fields read below lie in the first 512 bytes, and the
// expression pool fills the second.
constexpr uint32_t HeaderSize = 1024;
// This attribute bit marks a leaf; a node without it is read as interior.
constexpr uint16_t LeafAttribute = 0x02;
constexpr size_t LeafEntriesStart = 24;
constexpr size_t InteriorEntriesStart = 12;

// A text of the expression pool: from `offset`, `length` bytes including the NUL.
std::string poolText(const uint8_t* pool, uint16_t offset, uint16_t length)
{
    // A length of 0 or 1 holds at most the NUL, so it gives an empty text, as does an offset past
    // the pool.
    if (length <= 1 || offset >= CdxFile::PageSize)
        return {};
    // The end is clamped to the pool so a stored length cannot read past it, and the text also
    // stops at the first NUL before that end.
    const size_t end = std::min<size_t>(CdxFile::PageSize, size_t{offset} + length);
    size_t stop = offset;
    while (stop < end && pool[stop] != 0)
        ++stop;
    return std::string(reinterpret_cast<const char*>(pool + offset), stop - offset);
}

} // namespace

CdxFile::CdxFile(const std::filesystem::path& path) : m_file(path, MappedFile::Mode::ReadOnly) {}

void CdxFile::damaged(const std::string& why) const
{
    throw DbfError(ErrorKind::Corrupted, path(), "index file " + quotedName(path()) + " is damaged: " + why);
}

std::unique_ptr<CdxFile> CdxFile::open(const std::filesystem::path& path)
{
    std::unique_ptr<CdxFile> cdx(new CdxFile(path));
    const IndexHeader directory = cdx->readIndexHeader(0);
    std::vector<std::pair<std::string, uint32_t>> entries;
    // Tag names in the directory are padded with blanks, so ' ' is the pad byte for this walk.
    cdx->walk(directory.root, directory.keyLength, ' ', [&entries](std::string_view key, uint32_t recNo) {
        entries.emplace_back(std::string(key), recNo);
        return true;
    });
    for (auto& [key, headerOffset] : entries) {
        // Stored names are padded to the key length; trailing blanks and NULs are cut, so "ORDERNO
        // " becomes "ORDERNO".
        while (!key.empty() && (key.back() == ' ' || key.back() == '\0'))
            key.pop_back();
        const IndexHeader header = cdx->readIndexHeader(headerOffset);
        CdxTag tag;
        tag.name = key;
        tag.headerOffset = headerOffset;
        tag.keyLength = header.keyLength;
        tag.options = header.options;
        tag.descending = header.descending;
        tag.keyExpression = header.keyExpression;
        tag.forExpression = header.forExpression;
        tag.collation = header.collation;
        cdx->m_tags.push_back(std::move(tag));
    }
    return cdx;
}

CdxFile::IndexHeader CdxFile::readIndexHeader(uint32_t offset)
{
    std::span<const uint8_t> bytes = m_file.bytes(offset, HeaderSize);
    // An empty span is taken to mean the 1024 bytes do not lie within the file; a header must also
    // start on a page boundary.
    if (bytes.empty() || offset % PageSize != 0)
        damaged("an index header at offset " + std::to_string(offset) + " lies outside the file");
    const uint8_t* b = bytes.data();
    IndexHeader header;
    header.root = readLe32(b);
    header.keyLength = readLe16(b + 12);
    header.options = b[14];
    // Only the value 1 in the field at offset 502 counts as descending; anything else is
    // ascending.
    header.descending = readLe16(b + 502) == 1;
    // A key length of zero or above 240 is rejected here, before any walk uses it to size entries.
    if (header.keyLength == 0 || header.keyLength > 240)
        damaged("a key length of " + std::to_string(header.keyLength));
    const uint8_t* pool = b + PageSize;
    header.keyExpression = poolText(pool, readLe16(b + 508), readLe16(b + 510));
    header.forExpression = poolText(pool, readLe16(b + 504), readLe16(b + 506));
    // The collation name is at most 8 bytes from offset 494, ended by a NUL or the end of the
    // field, then stripped of trailing blanks.
    for (size_t idx = 494; idx < 502 && b[idx] != 0; ++idx)
        header.collation += static_cast<char>(b[idx]);
    while (!header.collation.empty() && header.collation.back() == ' ')
        header.collation.pop_back();
    return header;
}

void CdxFile::walkKeys(const CdxTag& tag, const std::function<bool(std::string_view, uint32_t)>& visit,
                       uint8_t padByte)
{
    // Root and key length are read afresh from the header at tag.headerOffset; the tag's own copy
    // of keyLength is not used.
    const IndexHeader header = readIndexHeader(tag.headerOffset);
    walk(header.root, header.keyLength, padByte, visit);
}

void CdxFile::walk(uint32_t root, uint16_t keyLength, uint8_t padByte,
                   const std::function<bool(std::string_view, uint32_t)>& visit)
{
    // Depth first, children in order; a node met twice means a cycle in a damaged file.
    std::vector<uint32_t> pending{root};
    // Holds the offset of every node visited in this walk; a repeat throws instead of looping.
    std::unordered_set<uint32_t> seen;
    std::string key, previous;
    while (!pending.empty()) {
        const uint32_t offset = pending.back();
        pending.pop_back();
        if (!seen.insert(offset).second)
            damaged("node " + std::to_string(offset) + " is reached twice");
        std::span<const uint8_t> bytes = m_file.bytes(offset, PageSize);
        if (bytes.empty() || offset % PageSize != 0)
            damaged("node offset " + std::to_string(offset) + " lies outside the file");
        const uint8_t* node = bytes.data();
        const uint16_t attributes = readLe16(node);
        const uint16_t count = readLe16(node + 2);

        if (!(attributes & LeafAttribute)) {
            const size_t entrySize = size_t{keyLength} + 8;
            if (InteriorEntriesStart + count * entrySize > PageSize)
                damaged("interior node " + std::to_string(offset) + " claims " + std::to_string(count) + " keys");
            // Children are pushed last to first, so the stack pops the first child next and keys
            // come out in index order.
            for (size_t entry = count; entry-- > 0;)
                pending.push_back(readBe32(node + InteriorEntriesStart + entry * entrySize + keyLength + 4));
            continue;
        }

        const uint32_t recordMask = readLe32(node + 14);
        const uint8_t dupMask = node[18];
        const uint8_t trailMask = node[19];
        const uint8_t recordBits = node[20];
        const uint8_t dupBits = node[21];
        const uint8_t entryBytes = node[23];
        // These checks keep the shifts below 64 bits and the entry table inside the node.
        if (entryBytes == 0 || entryBytes > 8 || recordBits + dupBits >= 64 ||
            LeafEntriesStart + size_t{count} * entryBytes > PageSize)
            damaged("leaf node " + std::to_string(offset) + " has impossible entry sizes");
        size_t cursor = PageSize;
        // Duplicate counts refer only to the key before in the same leaf, so the first key of a
        // leaf must have a duplicate count of 0.
        previous.clear();
        for (size_t entry = 0; entry < count; ++entry) {
            uint64_t v = 0;
            const uint8_t* e = node + LeafEntriesStart + entry * entryBytes;
            // Entries are little-endian: the last byte is shifted in first.
            for (int byte = entryBytes - 1; byte >= 0; --byte)
                v = (v << 8) | e[byte];
            const uint32_t recNo = static_cast<uint32_t>(v & recordMask);
            const size_t dup = (v >> recordBits) & dupMask;
            const size_t trail = (v >> (recordBits + dupBits)) & trailMask;
            // This check also keeps keyLength - dup - trail from wrapping below zero.
            if (dup + trail > keyLength || dup > previous.size())
                damaged("leaf node " + std::to_string(offset) + " has a key that does not fit");
            const size_t stored = keyLength - dup - trail;
            // Key bytes run from the node's end towards the front and must not reach into the
            // entry table. With keyLength 10, dup 3 and trail 4, 3 bytes are taken just below the
            // bytes of the previous key.
            if (cursor < LeafEntriesStart + size_t{count} * entryBytes + stored)
                damaged("leaf node " + std::to_string(offset) + " runs out of key bytes");
            cursor -= stored;
            key.assign(previous, 0, dup);
            key.append(reinterpret_cast<const char*>(node + cursor), stored);
            // The left-out trailing bytes come back as padByte, so every visited key has keyLength
            // bytes.
            key.append(trail, static_cast<char>(padByte));
            // Returning false ends the whole walk, not just this leaf.
            if (!visit(key, recNo))
                return;
            previous = key;
        }
    }
}

} // namespace dorvak::dbf
