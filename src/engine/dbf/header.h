#pragma once
// header.h: parsing the fixed header and the field descriptors of a DBF file.
//
// The parser takes the header bytes as they are and checks everything against
// the file size before a record is read: a header that cannot be trusted becomes
// a DbfError naming the file, never a read past the end. dBase II files (type
// 0x02 with the old 8-byte header) and dBase 7 files (0x04, 0x8C: 48-byte
// descriptors) are read through the same structure; both are read only here.

#include "engine/dbf/field.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace dorvak::dbf {

/// How the header, descriptors and memo pointers are laid out.
enum class Layout {
    DBase2,       // 8-byte header, 16-byte descriptors, no memo
    DBase3,       // 0x03, 0x83, FoxBASE: .dbt memo with 0x1A terminators
    DBase4,       // 0x8B, 0xCB, 0x43, 0x63: .dbt memo with block headers
    FoxPro2,      // 0xF5, 0xFB: .fpt memo, 10-digit memo pointers
    VisualFoxPro, // 0x30, 0x31, 0x32: backlink, _NullFlags, 4-byte memo pointers
    DBase7,       // 0x04, 0x8C: 68-byte header, 48-byte descriptors, big-endian I + O @ (read only)
};

/// File type bytes at offset 0.
namespace FileTypeByte {
static constexpr uint8_t FoxBase = 0x02;
static constexpr uint8_t DBase3 = 0x03;
static constexpr uint8_t VisualFoxPro = 0x30;
static constexpr uint8_t VisualFoxProAutoinc = 0x31;
static constexpr uint8_t VisualFoxProVarchar = 0x32;
static constexpr uint8_t DBase4SqlTable = 0x43;
static constexpr uint8_t DBase4SqlSystem = 0x63;
static constexpr uint8_t DBase3Memo = 0x83;
static constexpr uint8_t DBase4Memo = 0x8B;
static constexpr uint8_t DBase4SqlTableMemo = 0xCB;
static constexpr uint8_t FoxPro2Memo = 0xF5;
static constexpr uint8_t FoxBase2 = 0xFB;
} // namespace FileTypeByte

/// Table flags at offset 28.
namespace TableFlag {
static constexpr uint8_t StructuralIndex = 0x01;
static constexpr uint8_t HasMemo = 0x02;
static constexpr uint8_t Database = 0x04;
} // namespace TableFlag

static constexpr size_t VfpBacklinkSize = 263;

struct Header {
    uint8_t fileType = 0;
    Layout layout = Layout::DBase3;
    int lastUpdateYear = 0; // full year
    int lastUpdateMonth = 0;
    int lastUpdateDay = 0;
    uint32_t recordCount = 0;  // as the header says
    uint32_t headerLength = 0; // file offset of record 1
    uint32_t recordLength = 0; // bytes, including the deletion flag
    uint8_t tableFlags = 0;
    uint8_t codePageMark = 0;
    std::vector<Field> fields; // every descriptor in order, _NullFlags included
    int nullFlagsField = -1;   // index of _NullFlags in fields, -1 when none
    uint32_t terminatorOffset = 0; // offset of the 0x0D after the descriptors
    std::string backlink;      // VFP only: the database container path, bytes as stored
    std::string languageDriver; // dBase 7 only: the language driver name (bytes 32-63)
    /// The record length the header states, when it is one byte short of what the
    /// descriptors need in a file whose size fits the descriptors (another tool's
    /// writing): recordLength is then the descriptors' sum. 0 otherwise.
    uint32_t statedRecordLength = 0;

    /// The memo file the table needs: none, .dbt or .fpt, by file type and fields.
    enum class MemoKind { None, Dbt, Fpt };
    MemoKind memoKind = MemoKind::None;

    bool isVisualFoxPro() const { return layout == Layout::VisualFoxPro; }
    /// A family this program reads but does not write: dBase II, dBase 7, and a
    /// table without fields (a shapefile's attribute table may have none).
    bool readOnlyFamily() const { return layout == Layout::DBase2 || layout == Layout::DBase7 || fields.empty(); }
};

/// Parses the header of a file of `fileSize` bytes whose first bytes are `bytes`
/// (at least min(fileSize, 64 KiB + 32) of them). Throws DbfError naming `file`.
Header parseHeader(std::span<const uint8_t> bytes, uint64_t fileSize, const std::filesystem::path& file);

/// The year byte convention of a file type: VFP writes year mod 100, the rest year - 1900.
uint8_t headerYearByte(uint8_t fileType, int year);

/// Today's date as header bytes 1-3 (year byte, month, day) for a file type.
std::array<uint8_t, 3> todayHeaderDate(uint8_t fileType);

} // namespace dorvak::dbf
