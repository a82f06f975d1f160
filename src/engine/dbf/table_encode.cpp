// table_encode.cpp: a typed value turned into the bytes of its field, one step
// per field type, and the null and length bits that go with it.
//
// Every step starts from the field's blank bytes and leaves them for a blank
// value (an empty date, an unset logical, a blank number). A value the field
// cannot take raises DbfError(BadValue) naming the table, the field and why,
// before anything is written. Memos are written to the memo file here, since the
// field holds only the block number.

#include "engine/dbf/table.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/byte_order.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace dorvak::dbf {

namespace {

std::string typeText(const Field& field)
{
    std::string text = field.name + " " + field.type + "(" + std::to_string(field.width);
    if (field.decimals)
        text += "," + std::to_string(field.decimals);
    return text + ")";
}

/// Raises the error of a value that one field of one table cannot take.
class FieldValueError {
public:
    FieldValueError(const std::filesystem::path& table, const Field& field) : m_table(table), m_field(field) {}

    [[noreturn]] void badValue(const std::string& why) const
    {
        throw DbfError(ErrorKind::BadValue, m_table, quotedName(m_table) + ": field " + typeText(m_field) + ": " + why);
    }

    [[noreturn]] void wrongKind() const { badValue("cannot store a value of this kind"); }

private:
    const std::filesystem::path& m_table;
    const Field& m_field;
};

/// The bytes a text is stored as (encoded in the table's code page), or binary data as it is.
void storedBytes(const Value& value, const codepage::Codec& codec, const FieldValueError& error, std::string& bytes)
{
    if (value.kind == Value::Kind::Binary) {
        bytes = value.bytes;
    } else if (value.kind == Value::Kind::Text) {
        if (!codec.encode(value.bytes, bytes)) {
            error.badValue("the text holds characters that code page " + std::to_string(codec.number()) +
                           " cannot store");
        }
    } else {
        error.wrongKind();
    }
}

/// M, G, P, W (and B in dBase files): the memo's bytes; a binary memo takes a text's bytes as they are.
std::string memoData(const Field& field, const Value& value, const codepage::Codec& codec,
                     const FieldValueError& error)
{
    std::string data;
    const bool binary = field.type != 'M';
    if (value.kind == Value::Kind::Binary || (binary && value.kind == Value::Kind::Text))
        data = value.bytes;
    else
        storedBytes(value, codec, error, data);
    return data;
}

/// How many of `bytes` fill a field of `width`: the width, or in a UTF-8 table
/// less, so that no character is cut (the bytes it keeps are blanks then).
size_t fittedLength(const std::string& bytes, size_t width, const codepage::Codec& codec)
{
    size_t length = std::min(bytes.size(), width);
    if (codec.number() == codepage::Utf8CodePage && length < bytes.size()) {
        while (length > 0 && (static_cast<uint8_t>(bytes[length]) & 0xC0) == 0x80)
            --length;
    }
    return length;
}

/// C: the text cut at the field's width, blanks after it.
void encodeCharacter(const Field& field, const Value& value, const codepage::Codec& codec,
                     const FieldValueError& error, std::string& out)
{
    std::string bytes;
    storedBytes(value, codec, error, bytes);
    if (bytes.size() > field.width)
        bytes.resize(fittedLength(bytes, field.width, codec));
    std::memcpy(out.data(), bytes.data(), bytes.size());
}

/// V and Q: the bytes cut at the field's width (Q filled with NULs). Returns true
/// for a value shorter than the field, whose length then goes in the last byte
/// and whose length bit must be set; false when the field has no length bit.
bool encodeVarying(const Field& field, const Value& value, const codepage::Codec& codec,
                   const FieldValueError& error, std::string& out)
{
    std::string bytes;
    if (field.type == 'Q' && value.kind == Value::Kind::Text)
        bytes = value.bytes;
    else
        storedBytes(value, codec, error, bytes);
    if (field.type == 'Q')
        out.assign(field.width, '\0');
    if (bytes.size() >= field.width || field.varLengthBit < 0) {
        if (bytes.size() > field.width)
            bytes.resize(field.type == 'Q' ? field.width : fittedLength(bytes, field.width, codec));
        std::memcpy(out.data(), bytes.data(), bytes.size());
        return false;
    }
    std::memcpy(out.data(), bytes.data(), bytes.size());
    out[field.width - 1] = static_cast<char>(bytes.size());
    return true;
}

/// N and F: the number right-aligned with the field's decimals; one that does not fit is refused.
void encodeNumeric(const Field& field, const Value& value, const FieldValueError& error, std::string& out)
{
    if (value.blank)
        return;
    char digits[400];
    int length = 0;
    if (value.kind == Value::Kind::Integer && field.decimals == 0) {
        length = std::snprintf(digits, sizeof digits, "%*" PRId64, static_cast<int>(field.width), value.integer);
    } else if (value.kind == Value::Kind::Integer || value.kind == Value::Kind::Double ||
               value.kind == Value::Kind::Currency || value.kind == Value::Kind::Logical) {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            error.badValue("the number is not finite");
        length = std::snprintf(digits, sizeof digits, "%*.*f", static_cast<int>(field.width),
                               static_cast<int>(field.decimals), number);
        if (length > 0 && length <= static_cast<int>(field.width)) {
            // "-0.00" reads back as 0; store it without the sign.
            bool allZero = true;
            for (int idx = 0; idx < length; ++idx)
                allZero = allZero &&
                          (digits[idx] == ' ' || digits[idx] == '-' || digits[idx] == '0' || digits[idx] == '.');
            if (allZero)
                length = std::snprintf(digits, sizeof digits, "%*.*f", static_cast<int>(field.width),
                                       static_cast<int>(field.decimals), 0.0);
        }
    } else {
        error.wrongKind();
    }
    if (length < 0 || length > static_cast<int>(field.width))
        error.badValue("the value " + value.toDisplayString() + " does not fit");
    std::memcpy(out.data(), digits, static_cast<size_t>(length));
}

/// D: YYYYMMDD; a datetime keeps its date.
void encodeDate(const Field& field, const Value& value, const FieldValueError& error, std::string& out)
{
    if (value.blank)
        return;
    if (value.kind != Value::Kind::Date && value.kind != Value::Kind::DateTime)
        error.wrongKind();
    const CivilDate date = civilFromJulianDay(value.julianDay);
    if (date.year < 1 || date.year > 9999)
        error.badValue("the date lies outside the years 1 to 9999");
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d%02d%02d", date.year, date.month, date.day);
    out.assign(digits, 8);
    out.resize(field.width, ' ');
}

/// T: the Julian day and the milliseconds since midnight, little-endian; blank is all zeros.
void encodeDateTime(const Field& field, const Value& value, const FieldValueError& error, std::string& out)
{
    out.assign(field.width, '\0');
    if (value.blank)
        return;
    if (value.kind != Value::Kind::Date && value.kind != Value::Kind::DateTime)
        error.wrongKind();
    const int32_t ms = value.kind == Value::Kind::DateTime ? value.milliseconds : 0;
    if (ms < 0 || ms >= 86400000)
        error.badValue("the time of day is out of range");
    writeLe32(reinterpret_cast<uint8_t*>(out.data()), static_cast<uint32_t>(value.julianDay));
    writeLe32(reinterpret_cast<uint8_t*>(out.data()) + 4, static_cast<uint32_t>(ms));
}

/// L: T or F; blank stays a blank.
void encodeLogical(const Value& value, const FieldValueError& error, std::string& out)
{
    if (value.blank)
        return;
    if (value.kind != Value::Kind::Logical)
        error.wrongKind();
    out[0] = value.logical ? 'T' : 'F';
}

/// I: a whole number of 32 bits, little-endian; a double or currency must be whole.
void encodeInteger(const Field& field, const Value& value, const FieldValueError& error, std::string& out)
{
    out.assign(field.width, '\0');
    if (value.blank)
        return;
    int64_t v = 0;
    if (value.kind == Value::Kind::Integer)
        v = value.integer;
    else if (value.kind == Value::Kind::Double && std::nearbyint(value.number) == value.number &&
             std::fabs(value.number) < 9.3e18)
        v = static_cast<int64_t>(value.number);
    else if (value.kind == Value::Kind::Currency && value.integer % 10000 == 0)
        v = value.integer / 10000;
    else
        error.wrongKind();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        error.badValue("the value " + std::to_string(v) + " does not fit");
    writeLe32(reinterpret_cast<uint8_t*>(out.data()), static_cast<uint32_t>(static_cast<int32_t>(v)));
}

/// B: the double's eight bytes.
void encodeDouble(const Field& field, const Value& value, const FieldValueError& error, std::string& out)
{
    out.assign(field.width, '\0');
    if (value.blank)
        return;
    if (value.kind != Value::Kind::Double && value.kind != Value::Kind::Integer &&
        value.kind != Value::Kind::Currency)
        error.wrongKind();
    const double number = value.toDouble();
    std::memcpy(out.data(), &number, 8);
}

/// Y: the amount times 10000 as 64 bits, little-endian.
void encodeCurrency(const Field& field, const Value& value, const FieldValueError& error, std::string& out)
{
    out.assign(field.width, '\0');
    if (value.blank)
        return;
    int64_t v = 0;
    if (value.kind == Value::Kind::Currency)
        v = value.integer;
    else if (value.kind == Value::Kind::Integer) {
        if (value.integer > INT64_MAX / 10000 || value.integer < INT64_MIN / 10000)
            error.badValue("the value does not fit");
        v = value.integer * 10000;
    } else if (value.kind == Value::Kind::Double) {
        const double scaled = std::round(value.number * 10000.0);
        if (!(std::fabs(scaled) < 9.2e18))
            error.badValue("the value does not fit");
        v = static_cast<int64_t>(scaled);
    } else
        error.wrongKind();
    writeLe64(reinterpret_cast<uint8_t*>(out.data()), static_cast<uint64_t>(v));
}

/// A type letter we do not know: the bytes as they are, cut at the width, NULs after them.
void encodeUnknown(const Field& field, const Value& value, const codepage::Codec& codec,
                   const FieldValueError& error, std::string& out)
{
    std::string bytes;
    storedBytes(value, codec, error, bytes);
    out.assign(field.width, '\0');
    std::memcpy(out.data(), bytes.data(), std::min<size_t>(bytes.size(), field.width));
}

} // namespace

std::string Table::memoPointerBytes(uint32_t block, const Field& field) const
{
    std::string bytes(field.width, block == 0 && !field.memoIsBinaryPointer ? ' ' : '\0');
    if (field.memoIsBinaryPointer) {
        writeLe32(reinterpret_cast<uint8_t*>(bytes.data()), block);
    } else if (block != 0) {
        char digits[16];
        const int length = std::snprintf(digits, sizeof digits, "%*u", static_cast<int>(field.width), block);
        bytes.assign(digits + std::max(0, length - static_cast<int>(field.width)), field.width);
    }
    return bytes;
}

void Table::setNullFlagBit(uint8_t* record, int bit, bool on) const
{
    const Field& flags = m_header.fields[m_header.nullFlagsField];
    uint8_t& byte = record[flags.offset + bit / 8];
    const uint8_t mask = static_cast<uint8_t>(1u << (bit % 8));
    byte = on ? (byte | mask) : (byte & ~mask);
}

void Table::encodeInto(uint8_t* record, int fieldIdx, const Value& value)
{
    const Field& field = m_header.fields[fieldIdx];
    if (value.isNull()) {
        if (field.nullBit < 0) {
            throw DbfError(ErrorKind::BadValue, path(),
                           quotedName(path()) + ": field " + field.name + " does not accept NULL");
        }
        setNullFlagBit(record, field.nullBit, true);
        // A NULL varchar also carries its length bit, as the files of other writers do.
        if (field.varLengthBit >= 0)
            setNullFlagBit(record, field.varLengthBit, true);
        return;
    }
    std::string out;
    encodeValue(record, field, value, out);
    std::memcpy(record + field.offset, out.data(), field.width);
    if (field.nullBit >= 0)
        setNullFlagBit(record, field.nullBit, false);
}

uint32_t Table::replaceMemo(const uint8_t* record, const Field& field, const std::string& data)
{
    if (data.empty())
        return 0;
    if (!m_memo) {
        throw DbfError(ErrorKind::MissingMemo, path(),
                       quotedName(path()) + ": cannot write a memo: the memo file is missing");
    }
    const uint32_t blockType = field.type == 'G'   ? MemoFile::BlockObject
                               : field.type == 'P' ? MemoFile::BlockPicture
                                                   : MemoFile::BlockText;
    return m_memo->replace(readMemoPointer(record + field.offset, field), data, blockType);
}

void Table::encodeValue(uint8_t* record, const Field& field, const Value& value, std::string& out)
{
    const FieldValueError error(path(), field);
    out.assign(field.width, ' ');
    if (field.isMemo()) {
        out = memoPointerBytes(replaceMemo(record, field, memoData(field, value, *m_codec, error)), field);
        return;
    }
    switch (field.type) {
    case 'C': encodeCharacter(field, value, *m_codec, error, out); return;
    case 'V':
    case 'Q': {
        const bool shorter = encodeVarying(field, value, *m_codec, error, out);
        if (field.varLengthBit >= 0)
            setNullFlagBit(record, field.varLengthBit, shorter);
        return;
    }
    case 'N':
    case 'F': encodeNumeric(field, value, error, out); return;
    case 'D': encodeDate(field, value, error, out); return;
    case 'T': encodeDateTime(field, value, error, out); return;
    case 'L': encodeLogical(value, error, out); return;
    case 'I': encodeInteger(field, value, error, out); return;
    case 'B': encodeDouble(field, value, error, out); return;
    case 'Y': encodeCurrency(field, value, error, out); return;
    default: encodeUnknown(field, value, *m_codec, error, out); return;
    }
}

} // namespace dorvak::dbf
