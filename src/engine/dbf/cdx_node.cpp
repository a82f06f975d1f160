// cdx_node.cpp: packing compact leaves and writing interior nodes.

#include "engine/dbf/cdx_node.h"

#include "engine/dbf/byte_order.h"

#include <bit>
#include <cassert>
#include <cstring>

namespace dorvak::dbf::cdx {

// With keyLength 10 and largestRecNo 1000, dupBits is bit_width(10) = 4 and the record needs 10
// bits. That makes entryBytes (8 + 10 + 7) / 8 = 3 and recordBits 24 - 8 = 16, so the mask 0xFFFF
// holds 1000.
LeafLayout LeafLayout::forKeys(uint16_t keyLength, uint32_t largestRecNo)
{
    LeafLayout layout;
    layout.dupBits = static_cast<uint8_t>(std::bit_width(keyLength));
    // The record field gets at least one bit, so a largest record number of 0 still has a field.
    const int recordWidth = std::max(1, static_cast<int>(std::bit_width(largestRecNo)));
    layout.entryBytes = static_cast<uint8_t>((2 * layout.dupBits + recordWidth + 7) / 8);
    // The record number takes every bit the two counts leave, which can be more than largestRecNo
    // needs; recordMask caps the mask at 32 bits.
    layout.recordBits = static_cast<uint8_t>(8 * layout.entryBytes - 2 * layout.dupBits);
    return layout;
}

LeafPacker::LeafPacker(uint16_t keyLength, uint8_t padByte, LeafLayout layout)
    : m_keyLength(keyLength), m_pad(padByte), m_layout(layout)
{
}

bool LeafPacker::add(std::string_view key, uint32_t recNo)
{
    assert(key.size() == m_keyLength);
    assert(recNo <= m_layout.recordMask());
    // The trailing count is the number of pad bytes that end the key.
    size_t trail = 0;
    while (trail < key.size() && static_cast<uint8_t>(key[key.size() - 1 - trail]) == m_pad)
        ++trail;
    size_t dup = 0;
    if (!m_entries.empty()) {
        // The duplicate count stops before the trailing pad, so dup + trail never exceeds the key
        // length; it stays 0 for the first key of a leaf.
        const size_t most = key.size() - trail;
        while (dup < most && key[dup] == m_previous[dup])
            ++dup;
    }
    // With pad ' ' and the key "AC  " before it, the key "AB  " has trail 2 and dup 1, and stores
    // only "B".
    const size_t stored = key.size() - dup - trail;
    // The test counts the new entry and its bytes. On failure nothing has been changed yet, so the
    // key can start the next leaf.
    const size_t used = LeafEntriesStart + (m_entries.size() + 1) * m_layout.entryBytes + m_stored.size() + stored;
    if (used > PageSize)
        return false;
    const uint64_t entry = recNo | (static_cast<uint64_t>(dup) << m_layout.recordBits) |
                           (static_cast<uint64_t>(trail) << (m_layout.recordBits + m_layout.dupBits));
    m_entries.push_back(entry);
    m_stored.append(key.substr(dup, stored));
    // The whole key is kept, because the next key's duplicate count compares against it.
    m_previous.assign(key);
    m_lastRecNo = recNo;
    return true;
}

void LeafPacker::finish(uint8_t* page, uint16_t attributes, int32_t left, int32_t right)
{
    std::memset(page, 0, PageSize);
    const size_t entryBytes = m_layout.entryBytes;
    const size_t free = PageSize - LeafEntriesStart - m_entries.size() * entryBytes - m_stored.size();
    writeLe16(page, attributes | NodeAttribute::Leaf);
    writeLe16(page + 2, static_cast<uint32_t>(m_entries.size()));
    writeLe32(page + 4, static_cast<uint32_t>(left));
    writeLe32(page + 8, static_cast<uint32_t>(right));
    writeLe16(page + 12, static_cast<uint32_t>(free));
    writeLe32(page + 14, m_layout.recordMask());
    // Duplicate and trailing counts share one width, so one mask serves both bytes 18 and 19.
    const uint8_t countMask = static_cast<uint8_t>((1u << m_layout.dupBits) - 1);
    page[18] = countMask;
    page[19] = countMask;
    page[20] = m_layout.recordBits;
    page[21] = m_layout.dupBits;
    page[22] = m_layout.dupBits;
    page[23] = m_layout.entryBytes;
    // Each entry is written low byte first, the order in which the reader rebuilds it.
    for (size_t idx = 0; idx < m_entries.size(); ++idx) {
        uint8_t* out = page + LeafEntriesStart + idx * entryBytes;
        for (size_t byte = 0; byte < entryBytes; ++byte)
            out[byte] = static_cast<uint8_t>(m_entries[idx] >> (8 * byte));
    }
    // Key 0 ends at the end of the node; each next key sits just before the one before it.
    size_t cursor = PageSize;
    size_t from = 0;
    for (const uint64_t entry : m_entries) {
        const size_t dup = (entry >> m_layout.recordBits) & countMask;
        const size_t trail = (entry >> (m_layout.recordBits + m_layout.dupBits)) & countMask;
        const size_t stored = m_keyLength - dup - trail;
        cursor -= stored;
        std::memcpy(page + cursor, m_stored.data() + from, stored);
        from += stored;
    }
    // Clearing m_previous makes the next leaf's first key store in full. lastKey() is empty after
    // this, so callers must read it before finishing; m_lastRecNo is not cleared.
    m_entries.clear();
    m_stored.clear();
    m_previous.clear();
}

void writeInterior(uint8_t* page, uint16_t attributes, int32_t left, int32_t right, uint16_t keyLength,
                   const std::vector<InteriorEntry>& entries)
{
    assert(entries.size() <= interiorCapacity(keyLength));
    std::memset(page, 0, PageSize);
    // The attributes are written as given; unlike finish, no leaf bit is added.
    writeLe16(page, attributes);
    writeLe16(page + 2, static_cast<uint32_t>(entries.size()));
    writeLe32(page + 4, static_cast<uint32_t>(left));
    writeLe32(page + 8, static_cast<uint32_t>(right));
    uint8_t* out = page + InteriorEntriesStart;
    for (const InteriorEntry& entry : entries) {
        assert(entry.key.size() == keyLength);
        std::memcpy(out, entry.key.data(), keyLength);
        // The record number and child offset are big-endian and follow the full key, which is why
        // the reader finds the child at keyLength + 4.
        writeBe32(out + keyLength, entry.recNo);
        writeBe32(out + keyLength + 4, entry.child);
        out += keyLength + 8;
    }
}

} // namespace dorvak::dbf::cdx
