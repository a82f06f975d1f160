#pragma once
// cdx_node.h: the bytes of compact index nodes, 512 bytes each.
//
// A leaf (exterior node) holds its keys compressed: each entry packs the record
// number with how many leading bytes the key shares with the key before it
// (duplicate count) and how many pad bytes end it (trailing count), and only the
// bytes between are stored, from the end of the node towards the front. The bit
// widths of the three parts are chosen per node from the key length and the
// largest record number, and stated in the node itself. An interior node holds,
// for each child, the child's last key in full with its record number and the
// child's offset, both big-endian.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::dbf::cdx {

static constexpr uint32_t PageSize = 512;
static constexpr uint32_t HeaderSize = 1024;
static constexpr uint32_t LeafEntriesStart = 24;
static constexpr uint32_t InteriorEntriesStart = 12;

/// Node attribute bits (offset 0).
namespace NodeAttribute {
static constexpr uint16_t Interior = 0x00;
static constexpr uint16_t Root = 0x01;
static constexpr uint16_t Leaf = 0x02;
} // namespace NodeAttribute

/// Header option bits (offset 14).
namespace TagOption {
static constexpr uint8_t Unique = 0x01;
static constexpr uint8_t Candidate = 0x04;
static constexpr uint8_t HasFor = 0x08;
static constexpr uint8_t Compact = 0x20;
static constexpr uint8_t Compound = 0x40;
static constexpr uint8_t Structural = 0x80;
} // namespace TagOption

/// Bit widths of a leaf's entries.
struct LeafLayout {
    uint8_t recordBits = 0;
    uint8_t dupBits = 0;   // also the trailing-count width
    uint8_t entryBytes = 0;

    /// The widths the owner of the format writes: duplicate and trailing counts get
    /// the bit length of the key length, the record number the rest of the whole
    /// bytes that hold all three.
    static LeafLayout forKeys(uint16_t keyLength, uint32_t largestRecNo);
    uint32_t recordMask() const { return recordBits >= 32 ? 0xFFFFFFFFu : (1u << recordBits) - 1; }
};

/// Interior capacity: entries of a node with keys of `keyLength` bytes.
inline uint32_t interiorCapacity(uint16_t keyLength)
{
    return (PageSize - InteriorEntriesStart) / (keyLength + 8u);
}

/// Fills one leaf, key by key, in index order.
class LeafPacker {
public:
    LeafPacker(uint16_t keyLength, uint8_t padByte, LeafLayout layout);

    /// Adds a key (keyLength bytes) when it fits; false leaves the leaf as it was.
    bool add(std::string_view key, uint32_t recNo);
    size_t count() const { return m_entries.size(); }
    const std::string& lastKey() const { return m_previous; }
    uint32_t lastRecNo() const { return m_lastRecNo; }
    /// Writes the leaf into `page` (PageSize bytes) and empties the packer.
    void finish(uint8_t* page, uint16_t attributes, int32_t left, int32_t right);

private:
    uint16_t m_keyLength;
    uint8_t m_pad;
    LeafLayout m_layout;
    std::vector<uint64_t> m_entries;
    std::string m_stored; // the stored bytes of each key, in key order
    std::string m_previous;
    uint32_t m_lastRecNo = 0;
};

/// One entry of an interior node.
struct InteriorEntry {
    std::string key; // keyLength bytes
    uint32_t recNo = 0;
    uint32_t child = 0; // file offset
};

/// Writes an interior node into `page` (PageSize bytes).
void writeInterior(uint8_t* page, uint16_t attributes, int32_t left, int32_t right, uint16_t keyLength,
                   const std::vector<InteriorEntry>& entries);

} // namespace dorvak::dbf::cdx
