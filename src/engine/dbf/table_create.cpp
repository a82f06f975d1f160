// table_create.cpp: writing a new, empty table and its memo file.
//
// The header is built in memory and written in one piece, followed by the end
// marker. Visual FoxPro tables get the _NullFlags field when a field accepts NULL
// or is a varchar, and the 263-byte backlink area; dBase III and FoxPro 2 tables
// get neither.

#include "engine/dbf/table.h"

#include "engine/codepage/code_page_table.h"
#include "engine/dbf/byte_order.h"
#include "engine/dbf/companion_files.h"

#include <array>
#include <cctype>
#include <cstring>
#include <system_error>

namespace dorvak::dbf {

namespace {

bool needsMemo(char type) { return type == 'M' || type == 'G' || type == 'P' || type == 'W'; }

// Callers need no return path after calling this.
[[noreturn]] void badDefinition(const std::filesystem::path& path, const std::string& why)
{
    throw DbfError(ErrorKind::BadArgument, path, "cannot create '" + displayName(path) + "': " + why);
}

// The checked field list: widths filled in, types allowed for the layout.
std::vector<FieldSpec> checkedFields(const std::filesystem::path& path, const TableDefinition& definition)
{
    const bool vfp = definition.layout == Layout::VisualFoxPro;
    // Only these three layouts are accepted. Every error names the table and the reason.
    if (definition.layout != Layout::VisualFoxPro && definition.layout != Layout::DBase3 &&
        definition.layout != Layout::FoxPro2)
        badDefinition(path, "only Visual FoxPro, FoxPro 2 and dBase III tables can be created");
    if (definition.fields.empty())
        badDefinition(path, "a table needs at least one field");
    // Together with _NullFlags this still leaves room in the descriptor area.
    if (definition.fields.size() > 254)
        badDefinition(path, "a table has at most 254 fields");

    // These are the type letters each layout accepts, checked after the type is upper-cased.
    std::string allowed = vfp ? "CNFDTLMGPIBYVQW" : definition.layout == Layout::FoxPro2 ? "CNFDLMGP" : "CNFDLM";
    std::vector<FieldSpec> fields = definition.fields;
    for (size_t idx = 0; idx < fields.size(); ++idx) {
        FieldSpec& fieldSpec = fields[idx];
        const std::string what = "field '" + fieldSpec.name + "'";
        if (fieldSpec.name.empty() || fieldSpec.name.size() > MaxFieldNameLength)
            badDefinition(path, what + ": a name has 1 to 10 characters");
        if (std::isdigit(static_cast<unsigned char>(fieldSpec.name[0])))
            badDefinition(path, what + ": a name cannot start with a digit");
        for (char c : fieldSpec.name) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                badDefinition(path, what + ": a name holds only letters, digits and '_'");
        }
        // Each name is compared with all earlier names through sameFieldName, so the first
        // duplicate is the one reported.
        for (size_t other = 0; other < idx; ++other) {
            if (sameFieldName(fields[other].name, fieldSpec.name))
                badDefinition(path, what + " appears twice");
        }
        // Upper-casing first means 'c' passes the check as 'C' and is stored as 'C'.
        fieldSpec.type = static_cast<char>(std::toupper(static_cast<unsigned char>(fieldSpec.type)));
        if (allowed.find(fieldSpec.type) == std::string::npos)
            badDefinition(path, what + ": type '" + std::string(1, fieldSpec.type) + "' is not available in this table type");
        // A nonzero fixed width overrides the requested one. Memo-type fields outside Visual
        // FoxPro always take 10 bytes.
        int fixed = fixedWidthVfp(fieldSpec.type);
        if (needsMemo(fieldSpec.type) && !vfp)
            fixed = 10;
        if (fixed) {
            fieldSpec.width = fixed;
            // Type 'B' keeps its decimals; every other fixed type gets 0.
            if (fieldSpec.type != 'B')
                fieldSpec.decimals = 0;
        } else {
            const int maxWidth = fieldSpec.type == 'N' || fieldSpec.type == 'F' ? 20 : 254;
            if (fieldSpec.width < 1 || fieldSpec.width > maxWidth)
                badDefinition(path, what + ": the width must be 1 to " + std::to_string(maxWidth));
            if (fieldSpec.type != 'N' && fieldSpec.type != 'F')
                fieldSpec.decimals = 0;
        }
        // N and F need two width positions beyond the decimals: width 5 allows at most 3 decimals.
        // Every type is capped at 18.
        if (fieldSpec.decimals < 0 || fieldSpec.decimals > 18 ||
            ((fieldSpec.type == 'N' || fieldSpec.type == 'F') && fieldSpec.decimals > 0 && fieldSpec.decimals > fieldSpec.width - 2))
            badDefinition(path, what + ": " + std::to_string(fieldSpec.decimals) + " decimals do not fit");
        if (!vfp && (fieldSpec.nullable || fieldSpec.autoinc || fieldSpec.binary))
            badDefinition(path, what + ": NULL, auto-increment and binary fields need a Visual FoxPro table");
        if (fieldSpec.autoinc && fieldSpec.type != 'I')
            badDefinition(path, what + ": only Integer fields can auto-increment");
    }
    return fields;
}

// Errors from the removal are ignored.
void removeIfExists(const std::optional<std::filesystem::path>& path)
{
    std::error_code ec;
    if (path)
        std::filesystem::remove(*path, ec);
}

} // namespace

// In Visual FoxPro, a varying field picks the varchar byte even when an auto-increment field is
// also present. A FoxPro 2 table without memo gets the dBase III byte.
uint8_t fileTypeFor(const TableDefinition& definition)
{
    bool memo = false, varying = false, autoinc = false;
    for (const FieldSpec& fieldSpec : definition.fields) {
        const char type = static_cast<char>(std::toupper(static_cast<unsigned char>(fieldSpec.type)));
        memo = memo || needsMemo(type);
        varying = varying || type == 'V' || type == 'Q' || type == 'W';
        autoinc = autoinc || fieldSpec.autoinc;
    }
    switch (definition.layout) {
    case Layout::VisualFoxPro:
        return varying ? FileTypeByte::VisualFoxProVarchar
               : autoinc ? FileTypeByte::VisualFoxProAutoinc
                         : FileTypeByte::VisualFoxPro;
    case Layout::FoxPro2:
        return memo ? FileTypeByte::FoxPro2Memo : FileTypeByte::DBase3;
    default:
        return memo ? FileTypeByte::DBase3Memo : FileTypeByte::DBase3;
    }
}

// Validates the definition and sizes the header and record. It builds the whole header with the
// end marker in memory and writes it in one piece. It then replaces any companion memo files and
// reopens the new table as writable.
std::unique_ptr<Table> Table::create(const std::filesystem::path& path, const TableDefinition& definition)
{
    const std::vector<FieldSpec> fields = checkedFields(path, definition);
    const bool vfp = definition.layout == Layout::VisualFoxPro;
    bool memo = false;
    int nullBits = 0;
    for (const FieldSpec& fieldSpec : fields) {
        memo = memo || needsMemo(fieldSpec.type);
        if (vfp)
            nullBits += (fieldSpec.type == 'V' || fieldSpec.type == 'Q') + fieldSpec.nullable;
    }
    const size_t descriptorCount = fields.size() + (nullBits > 0 ? 1 : 0);
    // A dBase III table with two fields: 32 + 64 + 1 = 97 bytes.
    const size_t headerLength = 32 + 32 * descriptorCount + 1 + (vfp ? VfpBacklinkSize : 0);
    // The byte before the first field counts toward the length.
    size_t recordLength = 1;
    for (const FieldSpec& fieldSpec : fields)
        recordLength += static_cast<size_t>(fieldSpec.width);
    // The bits round up to whole bytes: 9 bits need 2.
    const int nullFlagsWidth = (nullBits + 7) / 8;
    recordLength += static_cast<size_t>(nullFlagsWidth);
    if (recordLength > 65500)
        badDefinition(path, "the record would be " + std::to_string(recordLength) + " bytes long");

    // One byte past the header holds the end marker.
    std::vector<uint8_t> header(headerLength + 1, 0);
    const uint8_t fileType = fileTypeFor(definition);
    header[0] = fileType;
    const std::array<uint8_t, 3> date = todayHeaderDate(fileType);
    std::copy(date.begin(), date.end(), header.begin() + 1);
    // Both lengths are stored as 16-bit little-endian values.
    writeLe16(header.data() + 8, static_cast<uint32_t>(headerLength));
    writeLe16(header.data() + 10, static_cast<uint32_t>(recordLength));
    header[28] = vfp && memo ? TableFlag::HasMemo : 0;
    // 0 when no code page is given.
    header[29] = definition.codePage ? codepage::markFromNumber(definition.codePage) : 0;

    // Field offsets within the record start at 1, after the leading byte.
    uint32_t offset = 1;
    size_t slot = 32;
    auto descriptor = [&](const std::string& name, char type, int width, int decimals, uint8_t flags, int32_t next,
                          uint8_t step) {
        uint8_t* d = header.data() + slot;
        std::memcpy(d, name.data(), std::min<size_t>(name.size(), 10));
        for (size_t idx = 0; idx < std::min<size_t>(name.size(), 10); ++idx)
            d[idx] = static_cast<uint8_t>(std::toupper(d[idx]));
        d[11] = static_cast<uint8_t>(type);
        // dBase III descriptors leave bytes 12 and 13 zero.
        if (definition.layout != Layout::DBase3) {
            d[12] = static_cast<uint8_t>(offset);
            d[13] = static_cast<uint8_t>(offset >> 8);
        }
        d[16] = static_cast<uint8_t>(width);
        d[17] = static_cast<uint8_t>(decimals);
        // syncBeforeAppend and setAutoincNext read and write the next value at byte 19.
        if (vfp) {
            d[18] = flags;
            std::memcpy(d + 19, &next, 4);
            d[23] = step;
        }
        offset += static_cast<uint32_t>(width);
        slot += 32;
    };
    for (const FieldSpec& fieldSpec : fields) {
        uint8_t flags = 0;
        if (fieldSpec.nullable)
            flags |= FieldFlag::Nullable;
        if (fieldSpec.binary)
            flags |= FieldFlag::Binary;
        if (fieldSpec.autoinc)
            flags |= FieldFlag::Autoinc | FieldFlag::Binary;
        descriptor(fieldSpec.name, fieldSpec.type, fieldSpec.width, fieldSpec.decimals, flags, fieldSpec.autoinc ? fieldSpec.autoincNext : 0,
                   fieldSpec.autoinc ? fieldSpec.autoincStep : 0);
    }
    if (nullBits > 0) {
        // The system field keeps its mixed-case name; only user names are upper-cased.
        const size_t at = slot;
        descriptor(std::string(NullFlagsName), FieldType::NullFlags, nullFlagsWidth, 0,
                   FieldFlag::System | FieldFlag::Binary, 0, 0);
        // The name is copied back over the upper-cased one.
        std::memcpy(header.data() + at, NullFlagsName.data(), NullFlagsName.size());
    }
    // 0x0D ends the descriptor list; the end marker sits at headerLength, where the first record
    // would begin.
    header[slot] = 0x0D;
    header[headerLength] = 0x1A;

    const std::filesystem::path fpt = companionPath(path, ".fpt");
    const std::filesystem::path dbt = companionPath(path, ".dbt");
    // Any existing companion is removed before the table is written, so a new memo file does not
    // sit beside an old one.
    removeIfExists(findCompanion(path, ".fpt"));
    removeIfExists(findCompanion(path, ".dbt"));
    {
        MappedFile file(path, MappedFile::Mode::Create);
        file.write(0, header.data(), header.size());
    }
    // dBase III gets a .dbt memo file; the other layouts get an .fpt with the requested block
    // size.
    if (memo) {
        if (definition.layout == Layout::DBase3)
            MemoFile::create(dbt, MemoFile::Format::DbtIII);
        else
            MemoFile::create(fpt, MemoFile::Format::Fpt, definition.memoBlockSize);
    }
    OpenOptions options;
    options.writable = true;
    options.codePage = definition.codePage;
    // The returned table is read back from the bytes just written.
    return open(path, options);
}

} // namespace dorvak::dbf
