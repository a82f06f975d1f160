// table_read.cpp: reading records and typed values.
//
// Values are decoded straight from the mapped record bytes: texts through the
// table's codec (ASCII needs none), numbers by the inline parser of
// numeric_text.h. decodeField is inlined into read() and readRecord(), since a
// full scan calls it for every field of every record; memos are read out of line.

#include "engine/dbf/table.h"

#include "engine/codepage/ascii.h"
#include "engine/codepage/codec.h"
#include "engine/dbf/byte_order.h"
#include "engine/dbf/numeric_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dorvak::dbf {

namespace {

/// The 8 bytes of a dBase 7 double (O, and the timestamp @): big-endian, the
/// sign bit set on positive values, every bit inverted on negative ones.
uint64_t dBase7Bits(const uint8_t* p)
{
    // Reads the 8 bytes as one big-endian integer, first byte highest.
    uint64_t bits = 0;
    for (int idx = 0; idx < 8; ++idx)
        bits = (bits << 8) | p[idx];
    // A set sign bit marks a positive value and is cleared; otherwise every bit is inverted back.
    // For 1.0 the file holds 0xBFF0000000000000, which becomes 0x3FF0000000000000; for -1.0 it
    // holds 0x400FFFFFFFFFFFFF, which inverts to 0xBFF0000000000000.
    return (bits & 0x8000000000000000ull) ? bits & ~0x8000000000000000ull : ~bits;
}

double dBase7Double(const uint8_t* p)
{
    const uint64_t bits = dBase7Bits(p);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

/// A dBase 7 timestamp: milliseconds since the start of Julian day 0, as a
/// dBase 7 double; eight zero bytes are an empty one.
void decodeDBase7Timestamp(const uint8_t* p, Value& out)
{
    // This is checked before decoding because zero bytes have no sign bit set, so dBase7Bits would
    // invert them to all ones, a NaN.
    if (std::all_of(p, p + 8, [](uint8_t b) { return b == 0; })) {
        out.julianDay = 0;
        out.milliseconds = 0;
        out.blank = true;
        return;
    }
    const double ms = dBase7Double(p);
    constexpr double PerDay = 86400000.0;
    // floor keeps the split right for either sign, and the rounded remainder is the milliseconds
    // into that day. For ms = 2451545 × 86400000 + 43200000, day is 2451545 and milliseconds is
    // 43200000.
    const double day = std::floor(ms / PerDay);
    out.julianDay = static_cast<int32_t>(day);
    out.milliseconds = static_cast<int32_t>(std::llround(ms - day * PerDay));
    // Rounding a remainder just under a full day can give 86400000, which is carried into the next
    // day.
    if (out.milliseconds >= 86400000) {
        ++out.julianDay;
        out.milliseconds -= 86400000;
    }
}

} // namespace

const uint8_t* Table::recordPtr(uint32_t recNo) const
{
    // Record numbers are 1-based, so 0 or any number past the record count is a caller error
    // rather than corruption.
    if (recNo < 1 || recNo > m_recordCount) {
        throw DbfError(ErrorKind::BadArgument, path(),
                       quotedName(path()) + ": record " + std::to_string(recNo) + " does not exist (the table has " +
                           std::to_string(m_recordCount) + ")");
    }
    // With headerLength 264 and recordLength 50, record 3 starts at 264 + 2 × 50 = 364. The 64-bit
    // product cannot overflow for large tables.
    const uint64_t offset = m_header.headerLength + uint64_t{recNo - 1} * m_header.recordLength;
    std::span<const uint8_t> bytes = m_file.bytes(offset, m_header.recordLength);
    // An empty span means the map does not cover the whole record, even though the record count
    // allows it.
    if (bytes.empty()) {
        throw DbfError(ErrorKind::Corrupted, path(),
                       quotedName(path()) + ": record " + std::to_string(recNo) + " lies past the end of the file");
    }
    return bytes.data();
}

void Table::checkField(int fieldIdx) const
{
    if (fieldIdx < 0 || static_cast<size_t>(fieldIdx) >= m_header.fields.size()) {
        throw DbfError(ErrorKind::BadArgument, path(),
                       quotedName(path()) + ": there is no field number " + std::to_string(fieldIdx));
    }
}

bool Table::isDeleted(uint32_t recNo) const
{
    // The first byte of each record is the deletion flag, and only '*' counts as deleted.
    return recordPtr(recNo)[0] == '*';
}

std::span<const uint8_t> Table::rawRecord(uint32_t recNo) const
{
    return {recordPtr(recNo), m_header.recordLength};
}

std::span<const uint8_t> Table::rawField(uint32_t recNo, int fieldIdx) const
{
    checkField(fieldIdx);
    const Field& field = m_header.fields[fieldIdx];
    return {recordPtr(recNo) + field.offset, field.width};
}

bool Table::nullFlagBit(const uint8_t* record, int bit) const
{
    const Field& flags = m_header.fields[m_header.nullFlagsField];
    // Bits are numbered from the low bit of the first flags byte, so bit 10 is bit 2 of the second
    // byte.
    return (record[flags.offset + bit / 8] >> (bit % 8)) & 1;
}

bool Table::isNull(uint32_t recNo, int fieldIdx) const
{
    checkField(fieldIdx);
    const Field& field = m_header.fields[fieldIdx];
    // A field without a null bit (nullBit < 0) is never null, whatever the flags hold.
    return field.nullBit >= 0 && nullFlagBit(recordPtr(recNo), field.nullBit);
}

uint32_t Table::readMemoPointer(const uint8_t* p, const Field& field) const
{
    // Binary pointers are 4 little-endian bytes. Otherwise the field holds the block number as
    // decimal text.
    if (field.memoIsBinaryPointer)
        return readLe32(p);
    uint64_t block = 0;
    for (size_t idx = 0; idx < field.width; ++idx) {
        const uint8_t c = p[idx];
        // Digits accumulate while spaces and NUL bytes are skipped wherever they stand, so "
        // 12" and " 1 2" both give 12. Any other byte means no memo, which is 0.
        if (c >= '0' && c <= '9')
            block = block * 10 + (c - '0');
        else if (c != ' ' && c != 0)
            return 0;
        // A block number that no longer fits 32 bits is also read as 0, no memo.
        if (block > 0xFFFFFFFFu)
            return 0;
    }
    return static_cast<uint32_t>(block);
}

inline void Table::decodeField(const uint8_t* record, const Field& field, Value& out) const
{
    const uint8_t* p = record + field.offset;
    // out may be a reused Value, so blank and bytes are reset here and each case sets kind and its
    // own members.
    out.blank = false;
    out.bytes.clear();
    // The null flag takes precedence over the stored bytes, so a null field is not decoded at all.
    if (field.nullBit >= 0 && nullFlagBit(record, field.nullBit)) {
        out.kind = Value::Kind::Null;
        return;
    }
    if (field.isMemo()) [[unlikely]] {
        decodeMemo(p, field, out);
        return;
    }
    switch (field.type) {
    case 'C':
        out.kind = Value::Kind::Text;
        // ASCII is ASCII in every code page: most fields need no conversion at all.
        if (codepage::asciiPrefix(p, field.width) == field.width)
            out.bytes.assign(reinterpret_cast<const char*>(p), field.width);
        else
            m_codec->decodeAppend(p, field.width, out.bytes);
        return;
    case 'V':
    case 'Q': {
        size_t length = field.width;
        if (field.varLengthBit >= 0 && nullFlagBit(record, field.varLengthBit))
            length = std::min<size_t>(p[field.width - 1], field.width);
        if (field.type == 'V') {
            out.kind = Value::Kind::Text;
            m_codec->decodeAppend(p, length, out.bytes);
        } else {
            out.kind = Value::Kind::Binary;
            out.bytes.assign(reinterpret_cast<const char*>(p), length);
        }
        return;
    }
    case 'N':
    case 'F': {
        bool isInteger = false;
        int64_t integer = 0;
        double number = 0;
        const bool parsed = parseNumeric(p, field.width, integer, number, isInteger);
        // The result is Integer only when parseNumeric reports a whole number and the field has no
        // decimals. An unparsed field gets the kind its decimals imply (Integer for 0, Double
        // otherwise), with blank set.
        if (parsed && isInteger && field.decimals == 0) {
            out.kind = Value::Kind::Integer;
            out.integer = integer;
        } else {
            out.kind = field.decimals == 0 && !parsed ? Value::Kind::Integer : Value::Kind::Double;
            out.number = number;
            out.integer = 0;
        }
        out.blank = !parsed;
        return;
    }
    case 'D': {
        out.kind = Value::Kind::Date;
        CivilDate date;
        // parseDateField is only given the text when there are at least 8 bytes. Anything it
        // rejects, blanks included, becomes a blank date with julianDay 0.
        if (field.width >= 8 && parseDateField(reinterpret_cast<const char*>(p), date)) {
            out.julianDay = julianDayOfValidDate(date);
        } else {
            out.julianDay = 0;
            out.blank = true;
        }
        return;
    }
    case 'T':
        out.kind = Value::Kind::DateTime;
        if (field.width < 8) {
            out.blank = true;
            return;
        }
        if (m_header.layout == Layout::DBase7) [[unlikely]] {
            decodeDBase7Timestamp(p, out);
            return;
        }
        // Outside dBase 7 the value is two little-endian 32-bit words: the Julian day, then
        // milliseconds since midnight. Both zero means empty.
        out.julianDay = static_cast<int32_t>(readLe32(p));
        out.milliseconds = static_cast<int32_t>(readLe32(p + 4));
        out.blank = out.julianDay == 0 && out.milliseconds == 0;
        return;
    case 'L':
        out.kind = Value::Kind::Logical;
        switch (p[0]) {
        case 'T': case 't': case 'Y': case 'y':
            out.logical = true;
            break;
        case 'F': case 'f': case 'N': case 'n':
            out.logical = false;
            break;
        // Any other byte, such as '?' or a blank, is an unset logical: false and blank.
        default:
            out.logical = false;
            out.blank = true;
        }
        return;
    case 'I':
        out.kind = Value::Kind::Integer;
        if (m_header.layout == Layout::DBase7) [[unlikely]] // big-endian, sign bit inverted
            out.integer = field.width >= 4 ? static_cast<int32_t>(readBe32(p) ^ 0x80000000u) : 0;
        else
            out.integer = field.width >= 4 ? static_cast<int32_t>(readLe32(p)) : 0;
        return;
    case 'B':
        out.kind = Value::Kind::Double;
        // A B field narrower than 8 bytes reads as 0 in every layout.
        if (m_header.layout == Layout::DBase7 && field.width >= 8) [[unlikely]]
            out.number = dBase7Double(p);
        else if (field.width >= 8)
            std::memcpy(&out.number, p, 8);
        else
            out.number = 0;
        return;
    case 'Y':
        out.kind = Value::Kind::Currency;
        // The value is kept unscaled, as the stored count of ten-thousandths.
        out.integer = field.width >= 8 ? static_cast<int64_t>(readLe64(p)) : 0;
        return;
    case '0':
        out.kind = Value::Kind::Binary;
        out.bytes.assign(reinterpret_cast<const char*>(p), field.width);
        return;
    // An unknown type is decoded as text in the table's code page rather than rejected.
    default:
        out.kind = Value::Kind::Text;
        m_codec->decodeAppend(p, field.width, out.bytes);
        return;
    }
}

Value Table::value(uint32_t recNo, int fieldIdx) const
{
    // Each call returns a fresh Value; callers that loop can use read() to reuse one.
    Value value;
    read(recNo, fieldIdx, value);
    return value;
}

void Table::read(uint32_t recNo, int fieldIdx, Value& out) const
{
    checkField(fieldIdx);
    decodeField(recordPtr(recNo), m_header.fields[fieldIdx], out);
}

void Table::readRecord(uint32_t recNo, std::vector<Value>& values) const
{
    const uint8_t* record = recordPtr(recNo);
    // Only user fields are returned, in their order; header fields not listed in m_userFields are
    // skipped. resize keeps the existing Values and their buffers.
    values.resize(m_userFields.size());
    for (size_t pos = 0; pos < m_userFields.size(); ++pos)
        decodeField(record, m_header.fields[m_userFields[pos]], values[pos]);
}

// Out of line, so the common field types do not pay for its buffer.
void Table::decodeMemo(const uint8_t* fieldBytes, const Field& field, Value& out) const
{
    // Every memo type other than 'M' is binary and keeps its bytes undecoded.
    const bool binary = field.type != 'M';
    out.kind = binary ? Value::Kind::Binary : Value::Kind::Text;
    const uint32_t block = readMemoPointer(fieldBytes, field);
    // With no block or no memo file, the value stays an empty Text or Binary, because decodeField
    // already cleared bytes.
    if (block == 0 || !m_memo)
        return;
    // The record is in the map: its number follows from where its field lies.
    const uint8_t* first = m_file.bytes(m_header.headerLength, m_header.recordLength).data();
    // fieldBytes - field.offset is the record's start, and its distance from the first record
    // divided by the record length is the 0-based index. A record starting 100 bytes after the
    // first, with recordLength 50, is record 3.
    const auto recNo = static_cast<uint32_t>((fieldBytes - field.offset - first) / m_header.recordLength + 1);
    if (binary) {
        readMemo(recNo, field, block, out.bytes);
        return;
    }
    // A text memo is read whole into a scratch buffer, then decoded from the code page into
    // out.bytes.
    std::string data;
    readMemo(recNo, field, block, data);
    m_codec->decodeAppend(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out.bytes);
}

void Table::releaseRecords(uint32_t first, uint32_t last) const
{
    // An empty or reversed range releases nothing, and last is clamped to the record count.
    if (first < 1 || last < first)
        return;
    last = std::min(last, m_recordCount);
    const uint64_t begin = m_header.headerLength + uint64_t{first - 1} * m_header.recordLength;
    // With headerLength 264 and recordLength 50, records 1 to 10 release 500 bytes from offset
    // 264.
    m_file.releasePages(begin, uint64_t{last - first + 1} * m_header.recordLength);
}

std::string Table::memoBytes(uint32_t recNo, int fieldIdx) const
{
    checkField(fieldIdx);
    const Field& field = m_header.fields[fieldIdx];
    std::string data;
    // The stored memo bytes are returned undecoded, even for text memos. A non-memo field, a table
    // without a memo file or a zero block gives an empty string.
    if (!field.isMemo() || !m_memo)
        return data;
    const uint32_t block = readMemoPointer(recordPtr(recNo) + field.offset, field);
    if (block != 0)
        readMemo(recNo, field, block, data);
    return data;
}

void Table::readMemo(uint32_t recNo, const Field& field, uint32_t block, std::string& out) const
{
    // The lock serializes use of m_memo and m_memoDamage between concurrent const readers.
    std::lock_guard lock(m_memoLock);
    std::string problem;
    // Only the first failure is recorded, and later ones leave m_memoDamage as it is.
    if (!m_memo->read(block, out, nullptr, &problem) && m_memoDamage.empty())
        m_memoDamage = "record " + std::to_string(recNo) + ", field " + field.name + ": " + problem;
}

std::string Table::memoDamage() const
{
    // The message is copied under the same lock that readMemo sets it under.
    std::lock_guard lock(m_memoLock);
    return m_memoDamage;
}

} // namespace dorvak::dbf
