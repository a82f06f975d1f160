#pragma once
// field.h: field descriptors and the facts about each field type letter.
//
// A descriptor says where a field's bytes sit in the record and how to read them.
// The null and varchar-length bits of the _NullFlags system field are assigned to
// descriptors once, when the header is parsed, so reading a value never walks the
// field list again.

#include <cstdint>
#include <string>
#include <string_view>

namespace dorvak::dbf {

/// Field type letters as they stand at descriptor offset 11.
namespace FieldType {
static constexpr char Character = 'C';
static constexpr char Numeric = 'N';
static constexpr char Float = 'F';
static constexpr char Date = 'D';
static constexpr char DateTime = 'T';
static constexpr char Logical = 'L';
static constexpr char Memo = 'M';
static constexpr char General = 'G';
static constexpr char Picture = 'P';
static constexpr char Integer = 'I';
static constexpr char Double = 'B';
static constexpr char Currency = 'Y';
static constexpr char Varchar = 'V';
static constexpr char Varbinary = 'Q';
static constexpr char Blob = 'W';
static constexpr char NullFlags = '0';
} // namespace FieldType

/// Field flags at descriptor offset 18 (Visual FoxPro).
namespace FieldFlag {
static constexpr uint8_t System = 0x01;   // hidden system field (_NullFlags)
static constexpr uint8_t Nullable = 0x02; // the field accepts NULL
static constexpr uint8_t Binary = 0x04;   // no code page translation
static constexpr uint8_t Autoinc = 0x08;  // auto-increment (written as 0x0C with Binary)
} // namespace FieldFlag

static constexpr int MaxFieldNameLength = 10;
static constexpr std::string_view NullFlagsName = "_NullFlags";

struct Field {
    std::string name;      // as stored: cut at the first NUL, trailing blanks removed
    char type = 'C';       // type letter
    uint16_t width = 0;    // bytes in the record
    uint8_t decimals = 0;  // decimal places (N, F, B)
    uint8_t flags = 0;     // FieldFlag bits
    int32_t autoincNext = 0;
    uint8_t autoincStep = 0;
    uint32_t offset = 0;   // from the start of the record; the deletion flag is byte 0
    int nullBit = -1;      // bit in _NullFlags that marks NULL, -1 when none
    int varLengthBit = -1; // bit in _NullFlags that marks a short V/Q value, -1 when none
    bool memoIsBinaryPointer = false; // memo-like field storing a 4-byte block number (else 10 digits)

    bool isSystem() const { return type == FieldType::NullFlags || (flags & FieldFlag::System) != 0; }
    bool acceptsNull() const { return (flags & FieldFlag::Nullable) != 0; }
    bool isAutoinc() const { return type == FieldType::Integer && (flags & FieldFlag::Autoinc) != 0; }
    bool isBinary() const { return (flags & FieldFlag::Binary) != 0; }
    /// Memo-like: its bytes hold a block number of the memo file (M, G, P, W; B in dBase files).
    bool isMemo() const { return m_memo; }
    void setMemo(bool memo) { m_memo = memo; }

private:
    bool m_memo = false;
};

/// The display name of a type letter: "Character", "Integer" ... or "<Unknown>".
std::string_view fieldTypeName(char type);

/// True for the letters this engine reads and writes.
bool isKnownFieldType(char type);

/// The fixed width of a type in a Visual FoxPro table, 0 when the width is chosen.
int fixedWidthVfp(char type);

/// Names are compared without regard to ASCII letter case.
bool sameFieldName(std::string_view a, std::string_view b);

} // namespace dorvak::dbf
