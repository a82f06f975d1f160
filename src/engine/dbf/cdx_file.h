#pragma once
// cdx_file.h: reading compound index files (.cdx, and the .dcx of a database).
//
// A compound index holds several tags, each a B-tree of 512-byte nodes behind a
// 1024-byte header; a directory, itself a compact index whose keys are the tag
// names and whose "record numbers" are the offsets of the tag headers, lists
// them. We read the directory, each tag's header (key and FOR expressions,
// options) and walk a tag's keys in order. Every offset is checked against the
// file, and a walk that meets a node twice stops, so a damaged file gives an
// error, never a loop.

#include "engine/dbf/mapped_file.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::dbf {

struct CdxTag {
    std::string name;          // upper case, as stored (blanks removed)
    uint32_t headerOffset = 0; // file offset of the tag's 1024-byte header
    uint16_t keyLength = 0;    // bytes per key
    uint8_t options = 0;       // 0x01 unique, 0x04 candidate, 0x08 FOR clause, 0x20 compact, 0x40 compound
    bool descending = false;
    std::string keyExpression;
    std::string forExpression; // empty when the tag has none
    std::string collation;     // empty for MACHINE (the name is stored only for the others)
};

class CdxFile {
public:
    static constexpr uint32_t PageSize = 512;

    /// Opens an index file and reads its tag directory; throws DbfError naming the file.
    static std::unique_ptr<CdxFile> open(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return m_file.path(); }
    /// The tags in directory order (alphabetical by name).
    const std::vector<CdxTag>& tags() const { return m_tags; }

    /// Calls `visit` with each key (keyLength bytes) and record number of a tag, in
    /// index order; `visit` returns false to stop. Throws DbfError on damage.
    /// `padByte` fills the trailing bytes compact leaves leave out: a blank for
    /// character keys, zero for numeric, date and integer keys.
    void walkKeys(const CdxTag& tag, const std::function<bool(std::string_view key, uint32_t recNo)>& visit,
                  uint8_t padByte = ' ');

private:
    explicit CdxFile(const std::filesystem::path& path);
    struct IndexHeader {
        uint32_t root = 0;
        uint16_t keyLength = 0;
        uint8_t options = 0;
        bool descending = false;
        std::string keyExpression;
        std::string forExpression;
        std::string collation;
    };
    IndexHeader readIndexHeader(uint32_t offset);
    void walk(uint32_t root, uint16_t keyLength, uint8_t padByte,
              const std::function<bool(std::string_view key, uint32_t recNo)>& visit);
    [[noreturn]] void damaged(const std::string& why) const;

    MappedFile m_file;
    std::vector<CdxTag> m_tags;
};

} // namespace dorvak::dbf
