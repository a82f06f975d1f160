// header.cpp: parsing DBF headers and field descriptors, every family we read.
//
// The header length is taken from bytes 8-9 and never computed from the field
// count; the descriptor scan stops at the terminator (0x0D, or 0x0A as some
// writers leave) or at the header length, whichever comes first. Offsets of
// fields are summed from the widths: the displacement bytes of the descriptors
// are junk in many files.

#include "engine/dbf/header.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/dbf_error.h"

#include <ctime>
#include <string>

namespace dorvak::dbf {

namespace {

[[noreturn]] void notATable(const std::filesystem::path& file, const std::string& why)
{
    throw DbfError(ErrorKind::NotATable, file, quotedName(file) + " is not a table: " + why);
}

std::string fieldName(const uint8_t* p, size_t maxLength)
{
    size_t length = 0;
    while (length < maxLength && p[length] != 0)
        ++length;
    while (length > 0 && p[length - 1] == ' ')
        --length;
    return std::string(reinterpret_cast<const char*>(p), length);
}

int fullYear(uint8_t yearByte, bool dBase2)
{
    if (dBase2 || yearByte >= 100)
        return 1900 + yearByte;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int year = 2000 + yearByte;
    return year <= local.tm_year + 1900 ? year : 1900 + yearByte;
}

Layout layoutOf(uint8_t fileType)
{
    switch (fileType) {
    case 0x30: case 0x31: case 0x32:
        return Layout::VisualFoxPro;
    case 0xF5: case 0xFB:
        return Layout::FoxPro2;
    case 0x43: case 0x63: case 0x8B: case 0xCB: case 0x7B: case 0x8E:
        return Layout::DBase4;
    default:
        return Layout::DBase3;
    }
}

// dBase 7 keeps its level (4) in the low three bits of the type byte.
bool isDBase7(uint8_t fileType)
{
    return (fileType & 0x07) == 0x04;
}

// Field bookkeeping shared by both header forms: offsets, memo kinds, null bits.
void finishFields(Header& header, const std::filesystem::path& file)
{
    uint32_t offset = 1;
    for (Field& field : header.fields) {
        field.offset = offset;
        offset += field.width;
    }
    if (offset > header.recordLength) {
        // Character fields of more than 255 bytes keep the high byte in the decimals
        // byte (a Clipper extension); accept that reading only when it adds up.
        uint32_t extended = 1;
        for (const Field& field : header.fields)
            extended += field.type == 'C' && !header.isVisualFoxPro() ? field.width + 256u * field.decimals
                                                                       : field.width;
        if (extended != header.recordLength) {
            notATable(file, "its fields need " + std::to_string(offset) + " bytes per record, the header says " +
                                std::to_string(header.recordLength));
        }
        offset = 1;
        for (Field& field : header.fields) {
            if (field.type == 'C' && !header.isVisualFoxPro()) {
                field.width = static_cast<uint16_t>(field.width + 256u * field.decimals);
                field.decimals = 0;
            }
            field.offset = offset;
            offset += field.width;
        }
    }
    // A width of 0 would move every later field onto bytes of another.
    for (const Field& field : header.fields) {
        if (field.width == 0)
            notATable(file, "field '" + field.name + "' has width 0");
    }

    bool anyMemo = false;
    for (Field& field : header.fields) {
        const char t = field.type;
        bool memo = t == 'M' || t == 'G' || t == 'P' || (t == 'W' && header.isVisualFoxPro()) ||
                    (t == 'B' && !header.isVisualFoxPro() && field.width == 10);
        field.setMemo(memo);
        field.memoIsBinaryPointer = memo && field.width == 4;
        anyMemo = anyMemo || memo;
    }
    if (anyMemo) {
        switch (header.fileType) {
        case 0x83: case 0x87: case 0x8B: case 0x8C: case 0x8E: case 0xCB: case 0x7B:
            header.memoKind = Header::MemoKind::Dbt;
            break;
        case 0x30: case 0x31: case 0x32: case 0xF5:
            header.memoKind = Header::MemoKind::Fpt;
            break;
        default:
            // A table whose type byte denies a memo but that has memo fields: the
            // memo file's own name decides when the table is opened.
            header.memoKind = header.layout == Layout::DBase4 ? Header::MemoKind::Dbt : Header::MemoKind::Fpt;
        }
    }

    if (!header.isVisualFoxPro())
        return;
    for (size_t idx = 0; idx < header.fields.size(); ++idx) {
        if (header.fields[idx].type == '0') {
            header.nullFlagsField = static_cast<int>(idx);
            break;
        }
    }
    // Without a _NullFlags field the nullable flags mean nothing (such files exist).
    if (header.nullFlagsField < 0)
        return;
    const int bitCapacity = header.fields[header.nullFlagsField].width * 8;
    int bit = 0;
    for (Field& field : header.fields) {
        if (field.isSystem())
            continue;
        if (field.type == 'V' || field.type == 'Q') {
            if (bit < bitCapacity)
                field.varLengthBit = bit;
            ++bit;
        }
        if (field.acceptsNull()) {
            if (bit < bitCapacity)
                field.nullBit = bit;
            ++bit;
        }
    }
}

Header parseDBase2(std::span<const uint8_t> bytes, uint64_t fileSize, const std::filesystem::path& file)
{
    static constexpr uint32_t DataStart = 521;
    if (fileSize < DataStart || bytes.size() < DataStart)
        notATable(file, "the header is cut short");
    const uint8_t* b = bytes.data();
    Header header;
    header.fileType = b[0];
    header.layout = Layout::DBase2;
    header.recordCount = readLe16(b + 1);
    header.lastUpdateMonth = b[3];
    header.lastUpdateDay = b[4];
    header.lastUpdateYear = fullYear(b[5], true);
    header.recordLength = readLe16(b + 6);
    header.headerLength = DataStart;
    uint32_t offset = 8;
    for (; offset + 16 <= 520; offset += 16) {
        if (b[offset] == 0x0D || b[offset] == 0x00)
            break;
        Field field;
        field.name = fieldName(b + offset, 11);
        field.type = static_cast<char>(b[offset + 11]);
        field.width = b[offset + 12];
        field.decimals = b[offset + 15];
        header.fields.push_back(std::move(field));
    }
    header.terminatorOffset = offset;
    if (header.fields.empty() || header.recordLength == 0)
        notATable(file, "it has no fields");
    uint32_t sum = 1;
    for (const Field& field : header.fields) {
        if (!isKnownFieldType(field.type))
            notATable(file, "field '" + field.name + "' has the unknown type byte " + std::to_string(field.type));
        sum += field.width;
    }
    if (sum != header.recordLength)
        notATable(file, "its fields do not add up to the record length");
    finishFields(header, file);
    return header;
}

/// True when the first bytes read as a dBase II header hold sensible
/// descriptors that add up to its record length, ended by 0x0D or 0x00.
bool plausibleDBase2(std::span<const uint8_t> bytes, uint64_t fileSize)
{
    static constexpr uint32_t DataStart = 521;
    if (fileSize < DataStart || bytes.size() < DataStart)
        return false;
    const uint8_t* b = bytes.data();
    const uint32_t recordLength = readLe16(b + 6);
    uint32_t sum = 1;
    uint32_t offset = 8;
    for (; offset + 16 <= 520 && b[offset] != 0x0D && b[offset] != 0x00; offset += 16) {
        if (!isKnownFieldType(static_cast<char>(b[offset + 11])) || b[offset + 12] == 0)
            return false;
        sum += b[offset + 12];
    }
    return offset > 8 && sum == recordLength && DataStart + uint64_t{readLe16(b + 1)} * recordLength <= fileSize;
}

// dBase 7 keeps its long (I), autoincrement (+), double (O) and timestamp (@)
// fields in big-endian forms of its own; they are given the letters of the
// types that hold the same values (I, I with the autoincrement flag, B, T), and
// the record reader decodes them by the layout.
char dBase7Type(uint8_t stored, uint8_t& flags)
{
    switch (stored) {
    case '+':
        flags |= FieldFlag::Autoinc;
        return 'I';
    case 'O':
        return 'B';
    case '@':
        return 'T';
    default:
        return static_cast<char>(stored);
    }
}

Header parseDBase7(std::span<const uint8_t> bytes, uint64_t fileSize, const std::filesystem::path& file)
{
    static constexpr uint32_t FixedHeader = 68;
    static constexpr uint32_t DescriptorSize = 48;
    if (fileSize < FixedHeader + 1 || bytes.size() < FixedHeader + 1)
        notATable(file, "the header is cut short");
    const uint8_t* b = bytes.data();
    const uint32_t headerLength = readLe16(b + 8);
    const uint32_t recordLength = readLe16(b + 10);
    if (headerLength < FixedHeader + 1 || headerLength > fileSize || bytes.size() < headerLength)
        notATable(file, "the header length " + std::to_string(headerLength) + " does not fit the file");
    if (recordLength == 0)
        notATable(file, "the record length is 0");
    Header header;
    header.fileType = b[0];
    header.layout = Layout::DBase7;
    header.lastUpdateYear = fullYear(b[1], false);
    header.lastUpdateMonth = b[2];
    header.lastUpdateDay = b[3];
    header.recordCount = readLe32(b + 4);
    header.headerLength = headerLength;
    header.recordLength = recordLength;
    header.tableFlags = b[28];
    header.codePageMark = b[29];
    header.languageDriver = fieldName(b + 32, 32);
    uint32_t offset = FixedHeader;
    bool terminated = false;
    for (; offset < headerLength; offset += DescriptorSize) {
        if (b[offset] == 0x0D) {
            terminated = true;
            break;
        }
        if (offset + DescriptorSize > headerLength)
            break;
        const uint8_t* d = b + offset;
        Field field;
        field.name = fieldName(d, 32);
        field.type = dBase7Type(d[32], field.flags);
        field.width = d[33];
        field.decimals = d[34];
        field.autoincNext = static_cast<int32_t>(readLe32(d + 40));
        if (static_cast<unsigned char>(field.type) < 0x20 || static_cast<unsigned char>(field.type) > 0x7E)
            notATable(file, "field '" + field.name + "' has an invalid type byte");
        header.fields.push_back(std::move(field));
    }
    header.terminatorOffset = offset;
    if (!terminated)
        notATable(file, "the field descriptors run into the records");
    finishFields(header, file);
    return header;
}

} // namespace

uint8_t headerYearByte(uint8_t fileType, int year)
{
    if (layoutOf(fileType) == Layout::VisualFoxPro)
        return static_cast<uint8_t>(year % 100);
    return static_cast<uint8_t>(year - 1900);
}

std::array<uint8_t, 3> todayHeaderDate(uint8_t fileType)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {headerYearByte(fileType, local.tm_year + 1900), static_cast<uint8_t>(local.tm_mon + 1),
            static_cast<uint8_t>(local.tm_mday)};
}

Header parseHeader(std::span<const uint8_t> bytes, uint64_t fileSize, const std::filesystem::path& file)
{
    if (fileSize == 0)
        notATable(file, "the file is empty");
    const uint8_t* b = bytes.data();
    const uint8_t fileType = b[0];
    if (isDBase7(fileType))
        return parseDBase7(bytes, fileSize, file);
    if (fileSize < 33 || bytes.size() < 33)
        notATable(file, "the file is shorter than a header");

    const uint32_t headerLength = readLe16(b + 8);
    const uint32_t recordLength = readLe16(b + 10);
    const bool looksLikeDBase3 = headerLength >= 33 && headerLength <= fileSize && recordLength >= 1;
    // In a dBase II file bytes 8-11 are the first field's name, which can pass
    // for a header and record length: its own descriptors decide first.
    if (fileType == 0x02 && (!looksLikeDBase3 || plausibleDBase2(bytes, fileSize)))
        return parseDBase2(bytes, fileSize, file);

    if (headerLength < 33)
        notATable(file, "the header length " + std::to_string(headerLength) + " is too small");
    if (headerLength > fileSize) {
        notATable(file, "the header length " + std::to_string(headerLength) + " exceeds the file size " +
                            std::to_string(fileSize));
    }
    if (recordLength == 0)
        notATable(file, "the record length is 0");
    if (bytes.size() < headerLength)
        notATable(file, "the header is cut short");

    Header header;
    header.fileType = fileType;
    header.layout = layoutOf(fileType);
    header.lastUpdateYear = fullYear(b[1], false);
    header.lastUpdateMonth = b[2];
    header.lastUpdateDay = b[3];
    header.recordCount = readLe32(b + 4);
    header.headerLength = headerLength;
    header.recordLength = recordLength;
    header.tableFlags = b[28];
    header.codePageMark = b[29];

    const bool vfp = header.isVisualFoxPro();
    uint32_t offset = 32;
    bool terminated = false;
    for (; offset < headerLength; offset += 32) {
        if (b[offset] == 0x0D || b[offset] == 0x0A) {
            terminated = true;
            break;
        }
        if (offset + 32 > headerLength)
            break;
        const uint8_t* d = b + offset;
        Field field;
        field.name = fieldName(d, 11);
        field.type = static_cast<char>(d[11]);
        field.width = d[16];
        field.decimals = d[17];
        if (vfp) {
            field.flags = d[18];
            field.autoincNext = static_cast<int32_t>(readLe32(d + 19));
            field.autoincStep = d[23];
        }
        header.fields.push_back(std::move(field));
    }
    header.terminatorOffset = offset;
    // A table without fields (a shapefile's attribute table may have none) is
    // read as it is: records of their deletion flag alone.
    if (!terminated && offset < headerLength)
        notATable(file, "the field descriptors run into the records");
    for (const Field& field : header.fields) {
        if (!isKnownFieldType(field.type) && field.type != '0') {
            // Unknown letters are read as raw text; a letter outside printable ASCII
            // means the descriptors are not descriptors at all.
            if (static_cast<unsigned char>(field.type) < 0x20 || static_cast<unsigned char>(field.type) > 0x7E)
                notATable(file, "field '" + field.name + "' has an invalid type byte");
        }
    }

    // Another tool wrote a record length one byte short of what the
    // descriptors need; when the file holds the records at the descriptors'
    // length, they are read by the descriptors (and --info says so).
    uint32_t needed = 1;
    for (const Field& field : header.fields)
        needed += field.width;
    if (needed == recordLength + 1 &&
        uint64_t{headerLength} + uint64_t{header.recordCount} * needed <= fileSize) {
        header.statedRecordLength = recordLength;
        header.recordLength = needed;
    }

    if (vfp && terminated) {
        const uint32_t start = offset + 1;
        uint32_t end = start;
        while (end < headerLength && b[end] != 0)
            ++end;
        header.backlink.assign(reinterpret_cast<const char*>(b + start), end - start);
    }
    finishFields(header, file);
    return header;
}

} // namespace dorvak::dbf
