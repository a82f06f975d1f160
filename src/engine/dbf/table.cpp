// table.cpp: opening a table, reading typed values, writing values and records.
//
// Reading decodes straight from the mapped record bytes. Numbers are parsed by a
// small exact parser (digits to an integer, one division by a power of ten) with
// strtod only for the rare long or odd text, since a full scan decodes tens of
// millions of numeric fields.

#include "engine/dbf/table.h"

#include "engine/codepage/ascii.h"
#include "engine/codepage/code_page_table.h"
#include "engine/codepage/codec.h"
#include "engine/dbf/byte_order.h"
#include "engine/dbf/companion_files.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace dorvak::dbf {

namespace {

constexpr double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool parseNumericSlow(const uint8_t* p, size_t start, size_t end, bool seenPoint, bool simple, int64_t& integer,
                      double& number, bool& isInteger);

// A number of at most fifteen digits: exact as a double, one division for the fraction.
inline void storeNumber(uint64_t mantissa, int fractionDigits, bool negative, int64_t& integer, double& number,
                        bool& isInteger)
{
    isInteger = fractionDigits == 0;
    if (isInteger) {
        integer = negative ? -static_cast<int64_t>(mantissa) : static_cast<int64_t>(mantissa);
        number = static_cast<double>(integer);
        return;
    }
    number = static_cast<double>(mantissa) / PowersOfTen[fractionDigits];
    if (negative)
        number = -number;
}

// Parses the text of an N or F field. Returns false for blanks, asterisks (an
// overflow marker) and junk. Sets isInteger when the text has no fraction.
bool parseNumeric(const uint8_t* p, size_t n, int64_t& integer, double& number, bool& isInteger)
{
    size_t start = 0;
    while (start < n && (p[start] == ' ' || p[start] == 0))
        ++start;
    size_t end = n;
    while (end > start && (p[end - 1] == ' ' || p[end - 1] == 0))
        --end;
    if (start == end)
        return false;
    size_t pos = start;
    bool negative = false;
    if (p[pos] == '-' || p[pos] == '+') {
        negative = p[pos] == '-';
        ++pos;
    }
    // Fifteen characters or fewer cannot hold more than fifteen digits: no digit
    // counting needed, and the result is exact in a double.
    if (end - pos <= 15) {
        uint64_t mantissa = 0;
        int fractionDigits = -1;
        for (; pos < end; ++pos) {
            const unsigned digit = static_cast<unsigned>(p[pos]) - '0';
            if (digit <= 9) {
                mantissa = mantissa * 10 + digit;
                fractionDigits += fractionDigits >= 0;
            } else if ((p[pos] == '.' || p[pos] == ',') && fractionDigits < 0) {
                fractionDigits = 0;
            } else {
                break;
            }
        }
        if (pos == end) {
            storeNumber(mantissa, std::max(fractionDigits, 0), negative, integer, number, isInteger);
            return true;
        }
        pos = start + (p[start] == '-' || p[start] == '+');
    }
    uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    bool simple = true;
    for (; pos < end; ++pos) {
        const uint8_t c = p[pos];
        if (c >= '0' && c <= '9') {
            if (digits < 19 && (mantissa != 0 || c != '0'))
                ++digits;
            else if (digits >= 19)
                simple = false;
            mantissa = mantissa * 10 + (c - '0');
            if (seenPoint)
                ++fractionDigits;
        } else if ((c == '.' || c == ',') && !seenPoint) {
            seenPoint = true;
        } else {
            simple = false;
            break;
        }
    }
    if (simple && digits <= 15 && fractionDigits <= 22) {
        storeNumber(mantissa, fractionDigits, negative, integer, number, isInteger);
        return true;
    }
    return parseNumericSlow(p, start, end, seenPoint, simple, integer, number, isInteger);
}

// Long digit strings, exponents and odd forms: the C library does it right. Out
// of line, so the fast path above keeps a small stack frame.
[[gnu::noinline]] bool parseNumericSlow(const uint8_t* p, size_t start, size_t end, bool seenPoint, bool simple,
                                        int64_t& integer, double& number, bool& isInteger)
{
    char buffer[64];
    const size_t length = std::min<size_t>(end - start, sizeof buffer - 1);
    for (size_t idx = 0; idx < length; ++idx)
        buffer[idx] = p[start + idx] == ',' ? '.' : static_cast<char>(p[start + idx]);
    buffer[length] = 0;
    char* parsedEnd = nullptr;
    if (!seenPoint && simple) {
        errno = 0;
        long long v = std::strtoll(buffer, &parsedEnd, 10);
        if (errno == 0 && parsedEnd && *parsedEnd == 0) {
            integer = v;
            number = static_cast<double>(v);
            isInteger = true;
            return true;
        }
    }
    number = std::strtod(buffer, &parsedEnd);
    if (parsedEnd == buffer || (parsedEnd && *parsedEnd != 0))
        return false;
    isInteger = false;
    return true;
}

std::string typeText(const Field& field)
{
    std::string text = field.name + " " + field.type + "(" + std::to_string(field.width);
    if (field.decimals)
        text += "," + std::to_string(field.decimals);
    return text + ")";
}

} // namespace

Table::Table(const std::filesystem::path& path, MappedFile::Mode mode) : m_file(path, mode) {}

struct Table::Journal {
    std::string header;            // the header bytes as they were
    uint32_t recordCount = 0;
    uint64_t fileSize = 0;
    uint8_t lastByte = 0;          // the end marker, which an append overwrites
    std::vector<bool> saved;       // records whose old bytes are in the log
    std::FILE* log = nullptr;      // record number, then the record's old bytes
    std::optional<MemoFile::Mark> memo;

    ~Journal()
    {
        if (log)
            std::fclose(log);
    }
};

Table::~Table()
{
    if (m_journal) {
        try {
            rollbackChanges();
        } catch (...) {
            // Nothing can be reported here; the journal's file goes with it.
        }
    }
    if (m_headerDirty && m_file.writable()) {
        try {
            writeHeaderDate();
        } catch (...) {
            // A destructor cannot report; the record data itself is already written.
        }
    }
}

std::unique_ptr<Table> Table::open(const std::filesystem::path& path, const OpenOptions& options)
{
    std::unique_ptr<Table> table(
        new Table(path, options.writable ? MappedFile::Mode::ReadWrite : MappedFile::Mode::ReadOnly));
    table->load(options);
    return table;
}

void Table::load(const OpenOptions& options)
{
    const uint64_t size = m_file.size();
    std::vector<uint8_t> headerBytes(static_cast<size_t>(std::min<uint64_t>(size, 65536 + 64)));
    headerBytes.resize(m_file.read(0, headerBytes.data(), headerBytes.size()));
    m_header = parseHeader(headerBytes, size, path());
    if (m_header.layout == Layout::DBase2 && m_file.writable()) {
        throw DbfError(ErrorKind::Unsupported, path(),
                       quotedName(path()) + " is a dBase II table; it can be read but not changed");
    }

    const std::string name = quotedName(path());
    const uint64_t dataBytes = size - m_header.headerLength;
    const uint64_t recordsInFile = dataBytes / m_header.recordLength;
    m_recordCount = static_cast<uint32_t>(std::min<uint64_t>(m_header.recordCount, recordsInFile));

    auto report = [&](ErrorKind kind, const std::string& message) {
        if (options.strict)
            throw DbfError(kind, path(), message);
        m_problems.push_back({kind, message});
    };
    static constexpr const char* CorruptedText =
        " has become corrupted. The table will need to be repaired before using again";
    if (m_header.recordCount > recordsInFile) {
        report(ErrorKind::Corrupted, name + CorruptedText + " (the header counts " +
                                         std::to_string(m_header.recordCount) + " records, the file holds " +
                                         std::to_string(recordsInFile) + ")");
    } else {
        const uint64_t extra = dataBytes - uint64_t{m_header.recordCount} * m_header.recordLength;
        if (extra >= 2) {
            uint8_t tail[2] = {};
            m_file.read(size - 2, tail, 2);
            std::string what = tail[0] == 0x0D && tail[1] == 0x0A
                                   ? "ends with a line break after its data"
                                   : std::to_string(extra) + " bytes follow the last of its " +
                                         std::to_string(m_header.recordCount) + " records";
            report(ErrorKind::Corrupted, name + CorruptedText + " (" + what + ")");
        }
    }

    if (m_header.isVisualFoxPro() && !m_header.backlink.empty()) {
        std::string relative = m_header.backlink;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        if (!findIgnoringCase(path().parent_path() / relative)) {
            report(ErrorKind::Backlink, name + ": Cannot resolve backlink '" + m_header.backlink +
                                            "': the database container is missing");
        }
    }

    int codePage = options.codePage;
    if (codePage == 0)
        codePage = codepage::numberFromMark(m_header.codePageMark);
    m_codec = codepage::Codec::forCodePage(codePage);
    if (!m_codec)
        m_codec = codepage::Codec::forCodePage(0);

    for (size_t idx = 0; idx < m_header.fields.size(); ++idx) {
        if (!m_header.fields[idx].isSystem())
            m_userFields.push_back(static_cast<int>(idx));
        if (m_header.isVisualFoxPro() && m_header.fields[idx].isAutoinc())
            m_autoincFields.push_back(static_cast<int>(idx));
    }
    openMemo(options);
}

void Table::openMemo(const OpenOptions& options)
{
    if (m_header.memoKind == Header::MemoKind::None)
        return;
    const bool dbt = m_header.memoKind == Header::MemoKind::Dbt;
    // Files that are tables under another name keep their memos under another name
    // too: a database container .dbc has its .dct, a form .scx its .sct, and so on.
    static constexpr std::pair<std::string_view, std::string_view> OtherMemoNames[] = {
        {".dbc", ".dct"}, {".scx", ".sct"}, {".vcx", ".vct"}, {".frx", ".frt"},
        {".lbx", ".lbt"}, {".mnx", ".mnt"}, {".pjx", ".pjt"}};
    const std::string tableExtension = path().extension().string();
    for (const auto& [tableExt, memoExt] : OtherMemoNames) {
        if (equalsIgnoringCase(tableExtension, tableExt)) {
            if (std::optional<std::filesystem::path> memoPath = findCompanion(path(), memoExt)) {
                openMemoFile(*memoPath, MemoFile::Format::Fpt, options);
                return;
            }
        }
    }
    std::optional<std::filesystem::path> memoPath = findCompanion(path(), dbt ? ".dbt" : ".fpt");
    bool foundDbt = dbt;
    if (!memoPath && m_header.layout != Layout::VisualFoxPro) {
        // A type byte that does not say which memo file: take the one that exists.
        memoPath = findCompanion(path(), dbt ? ".fpt" : ".dbt");
        foundDbt = !dbt;
    }
    const std::string expected = displayName(companionPath(path(), dbt ? ".dbt" : ".fpt"));
    if (!memoPath) {
        m_memoMissing = true;
        const std::string message = quotedName(path()) + ": memo file '" + expected + "' is missing";
        if (options.strict)
            throw DbfError(ErrorKind::MissingMemo, path(), message);
        m_problems.push_back({ErrorKind::MissingMemo, message});
        return;
    }
    MemoFile::Format format = MemoFile::Format::Fpt;
    if (foundDbt)
        format = m_header.layout == Layout::DBase4 ? MemoFile::Format::DbtIV : MemoFile::Format::DbtIII;
    openMemoFile(*memoPath, format, options);
}

void Table::openMemoFile(const std::filesystem::path& memoPath, MemoFile::Format format, const OpenOptions& options)
{
    try {
        m_memo = MemoFile::open(memoPath, format, options.writable);
    } catch (const DbfError& error) {
        if (options.strict)
            throw;
        m_memoMissing = true;
        m_problems.push_back({error.kind(), error.what()});
    }
}

int Table::codePage() const
{
    return m_codec->number();
}

int Table::fieldIndex(std::string_view name) const
{
    for (size_t idx = 0; idx < m_header.fields.size(); ++idx) {
        if (sameFieldName(m_header.fields[idx].name, name))
            return static_cast<int>(idx);
    }
    return -1;
}

void Table::refresh()
{
    const uint64_t size = m_file.refreshSize();
    uint8_t bytes[8] = {};
    if (m_file.read(0, bytes, 8) < 8)
        return;
    m_header.recordCount = readLe32(bytes + 4);
    const uint64_t recordsInFile = size > m_header.headerLength ? (size - m_header.headerLength) / m_header.recordLength : 0;
    m_recordCount = static_cast<uint32_t>(std::min<uint64_t>(m_header.recordCount, recordsInFile));
}

const uint8_t* Table::recordPtr(uint32_t recNo) const
{
    if (recNo < 1 || recNo > m_recordCount) {
        throw DbfError(ErrorKind::BadArgument, path(),
                       quotedName(path()) + ": record " + std::to_string(recNo) + " does not exist (the table has " +
                           std::to_string(m_recordCount) + ")");
    }
    const uint64_t offset = m_header.headerLength + uint64_t{recNo - 1} * m_header.recordLength;
    std::span<const uint8_t> bytes = m_file.bytes(offset, m_header.recordLength);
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

void Table::checkWritable() const
{
    if (!m_file.writable())
        throw DbfError(ErrorKind::ReadOnly, path(), quotedName(path()) + " is open read-only");
}

bool Table::isDeleted(uint32_t recNo) const
{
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
    return (record[flags.offset + bit / 8] >> (bit % 8)) & 1;
}

bool Table::isNull(uint32_t recNo, int fieldIdx) const
{
    checkField(fieldIdx);
    const Field& field = m_header.fields[fieldIdx];
    return field.nullBit >= 0 && nullFlagBit(recordPtr(recNo), field.nullBit);
}

uint32_t Table::readMemoPointer(const uint8_t* p, const Field& field) const
{
    if (field.memoIsBinaryPointer)
        return readLe32(p);
    uint64_t block = 0;
    for (size_t idx = 0; idx < field.width; ++idx) {
        const uint8_t c = p[idx];
        if (c >= '0' && c <= '9')
            block = block * 10 + (c - '0');
        else if (c != ' ' && c != 0)
            return 0;
        if (block > 0xFFFFFFFFu)
            return 0;
    }
    return static_cast<uint32_t>(block);
}

inline void Table::decodeField(const uint8_t* record, const Field& field, Value& out) const
{
    const uint8_t* p = record + field.offset;
    out.blank = false;
    out.bytes.clear();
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
        default:
            out.logical = false;
            out.blank = true;
        }
        return;
    case 'I':
        out.kind = Value::Kind::Integer;
        out.integer = field.width >= 4 ? static_cast<int32_t>(readLe32(p)) : 0;
        return;
    case 'B':
        out.kind = Value::Kind::Double;
        if (field.width >= 8)
            std::memcpy(&out.number, p, 8);
        else
            out.number = 0;
        return;
    case 'Y':
        out.kind = Value::Kind::Currency;
        out.integer = field.width >= 8 ? static_cast<int64_t>(readLe64(p)) : 0;
        return;
    case '0':
        out.kind = Value::Kind::Binary;
        out.bytes.assign(reinterpret_cast<const char*>(p), field.width);
        return;
    default:
        out.kind = Value::Kind::Text;
        m_codec->decodeAppend(p, field.width, out.bytes);
        return;
    }
}

Value Table::value(uint32_t recNo, int fieldIdx) const
{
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
    values.resize(m_userFields.size());
    for (size_t pos = 0; pos < m_userFields.size(); ++pos)
        decodeField(record, m_header.fields[m_userFields[pos]], values[pos]);
}

// Out of line, so the common field types do not pay for its buffer.
void Table::decodeMemo(const uint8_t* fieldBytes, const Field& field, Value& out) const
{
    const bool binary = field.type != 'M';
    out.kind = binary ? Value::Kind::Binary : Value::Kind::Text;
    const uint32_t block = readMemoPointer(fieldBytes, field);
    if (block == 0 || !m_memo)
        return;
    std::lock_guard lock(m_memoLock);
    if (binary) {
        m_memo->read(block, out.bytes);
        return;
    }
    std::string data;
    m_memo->read(block, data);
    m_codec->decodeAppend(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out.bytes);
}

void Table::releaseRecords(uint32_t first, uint32_t last) const
{
    if (first < 1 || last < first)
        return;
    last = std::min(last, m_recordCount);
    const uint64_t begin = m_header.headerLength + uint64_t{first - 1} * m_header.recordLength;
    m_file.releasePages(begin, uint64_t{last - first + 1} * m_header.recordLength);
}

std::string Table::memoBytes(uint32_t recNo, int fieldIdx) const
{
    checkField(fieldIdx);
    const Field& field = m_header.fields[fieldIdx];
    std::string data;
    if (!field.isMemo() || !m_memo)
        return data;
    const uint32_t block = readMemoPointer(recordPtr(recNo) + field.offset, field);
    if (block != 0) {
        std::lock_guard lock(m_memoLock);
        m_memo->read(block, data);
    }
    return data;
}

// Writing -----------------------------------------------------------------------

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

void Table::encodeValue(uint8_t* record, const Field& field, const Value& value, std::string& out)
{
    auto badValue = [&](const std::string& why) -> void {
        throw DbfError(ErrorKind::BadValue, path(),
                       quotedName(path()) + ": field " + typeText(field) + ": " + why);
    };
    auto wrongKind = [&]() { badValue("cannot store a value of this kind"); };
    auto text = [&](std::string& bytes) {
        if (value.kind == Value::Kind::Binary) {
            bytes = value.bytes;
        } else if (value.kind == Value::Kind::Text) {
            if (!m_codec->encode(value.bytes, bytes)) {
                badValue("the text holds characters that code page " + std::to_string(m_codec->number()) +
                         " cannot store");
            }
        } else {
            wrongKind();
        }
    };
    out.assign(field.width, ' ');

    if (field.isMemo()) {
        std::string data;
        const bool binary = field.type != 'M';
        if (value.kind == Value::Kind::Binary || (binary && value.kind == Value::Kind::Text))
            data = value.bytes;
        else
            text(data);
        const uint32_t oldBlock = readMemoPointer(record + field.offset, field);
        uint32_t block = 0;
        if (!data.empty()) {
            if (!m_memo) {
                throw DbfError(ErrorKind::MissingMemo, path(),
                               quotedName(path()) + ": cannot write a memo: the memo file is missing");
            }
            const uint32_t blockType = field.type == 'G' ? MemoFile::BlockObject
                                       : field.type == 'P' ? MemoFile::BlockPicture
                                                           : MemoFile::BlockText;
            block = m_memo->replace(oldBlock, data, blockType);
        }
        out = memoPointerBytes(block, field);
        return;
    }

    switch (field.type) {
    case 'C': {
        std::string bytes;
        text(bytes);
        if (bytes.size() > field.width)
            bytes.resize(field.width);
        std::memcpy(out.data(), bytes.data(), bytes.size());
        return;
    }
    case 'V':
    case 'Q': {
        std::string bytes;
        if (field.type == 'Q' && value.kind == Value::Kind::Text)
            bytes = value.bytes;
        else
            text(bytes);
        if (field.type == 'Q')
            out.assign(field.width, '\0');
        if (bytes.size() >= field.width || field.varLengthBit < 0) {
            if (bytes.size() > field.width)
                bytes.resize(field.width);
            std::memcpy(out.data(), bytes.data(), bytes.size());
            if (field.varLengthBit >= 0)
                setNullFlagBit(record, field.varLengthBit, false);
        } else {
            std::memcpy(out.data(), bytes.data(), bytes.size());
            out[field.width - 1] = static_cast<char>(bytes.size());
            setNullFlagBit(record, field.varLengthBit, true);
        }
        return;
    }
    case 'N':
    case 'F': {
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
                badValue("the number is not finite");
            length = std::snprintf(digits, sizeof digits, "%*.*f", static_cast<int>(field.width),
                                   static_cast<int>(field.decimals), number);
            if (length > 0 && length <= static_cast<int>(field.width)) {
                // "-0.00" reads back as 0; store it without the sign.
                bool allZero = true;
                for (int idx = 0; idx < length; ++idx)
                    allZero = allZero && (digits[idx] == ' ' || digits[idx] == '-' || digits[idx] == '0' ||
                                          digits[idx] == '.');
                if (allZero)
                    length = std::snprintf(digits, sizeof digits, "%*.*f", static_cast<int>(field.width),
                                           static_cast<int>(field.decimals), 0.0);
            }
        } else {
            wrongKind();
        }
        if (length < 0 || length > static_cast<int>(field.width))
            badValue("the value " + value.toDisplayString() + " does not fit");
        std::memcpy(out.data(), digits, static_cast<size_t>(length));
        return;
    }
    case 'D': {
        if (value.blank)
            return;
        if (value.kind != Value::Kind::Date && value.kind != Value::Kind::DateTime)
            wrongKind();
        const CivilDate date = civilFromJulianDay(value.julianDay);
        if (date.year < 1 || date.year > 9999)
            badValue("the date lies outside the years 1 to 9999");
        char digits[16];
        std::snprintf(digits, sizeof digits, "%04d%02d%02d", date.year, date.month, date.day);
        out.assign(digits, 8);
        out.resize(field.width, ' ');
        return;
    }
    case 'T': {
        out.assign(field.width, '\0');
        if (value.blank)
            return;
        if (value.kind != Value::Kind::Date && value.kind != Value::Kind::DateTime)
            wrongKind();
        const int32_t ms = value.kind == Value::Kind::DateTime ? value.milliseconds : 0;
        if (ms < 0 || ms >= 86400000)
            badValue("the time of day is out of range");
        writeLe32(reinterpret_cast<uint8_t*>(out.data()), static_cast<uint32_t>(value.julianDay));
        writeLe32(reinterpret_cast<uint8_t*>(out.data()) + 4, static_cast<uint32_t>(ms));
        return;
    }
    case 'L':
        if (value.blank)
            return;
        if (value.kind != Value::Kind::Logical)
            wrongKind();
        out[0] = value.logical ? 'T' : 'F';
        return;
    case 'I': {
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
            wrongKind();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            badValue("the value " + std::to_string(v) + " does not fit");
        writeLe32(reinterpret_cast<uint8_t*>(out.data()), static_cast<uint32_t>(static_cast<int32_t>(v)));
        return;
    }
    case 'B': {
        out.assign(field.width, '\0');
        if (value.blank)
            return;
        if (value.kind != Value::Kind::Double && value.kind != Value::Kind::Integer &&
            value.kind != Value::Kind::Currency)
            wrongKind();
        const double number = value.toDouble();
        std::memcpy(out.data(), &number, 8);
        return;
    }
    case 'Y': {
        out.assign(field.width, '\0');
        if (value.blank)
            return;
        int64_t v = 0;
        if (value.kind == Value::Kind::Currency)
            v = value.integer;
        else if (value.kind == Value::Kind::Integer) {
            if (value.integer > INT64_MAX / 10000 || value.integer < INT64_MIN / 10000)
                badValue("the value does not fit");
            v = value.integer * 10000;
        } else if (value.kind == Value::Kind::Double) {
            const double scaled = std::round(value.number * 10000.0);
            if (!(std::fabs(scaled) < 9.2e18))
                badValue("the value does not fit");
            v = static_cast<int64_t>(scaled);
        } else
            wrongKind();
        writeLe64(reinterpret_cast<uint8_t*>(out.data()), static_cast<uint64_t>(v));
        return;
    }
    default: {
        std::string bytes;
        text(bytes);
        out.assign(field.width, '\0');
        std::memcpy(out.data(), bytes.data(), std::min<size_t>(bytes.size(), field.width));
        return;
    }
    }
}

void Table::setValue(uint32_t recNo, int fieldIdx, const Value& value)
{
    checkWritable();
    checkField(fieldIdx);
    std::string record(reinterpret_cast<const char*>(recordPtr(recNo)), m_header.recordLength);
    encodeInto(reinterpret_cast<uint8_t*>(record.data()), fieldIdx, value);
    writeChangedBytes(recNo, record);
}

void Table::setRawField(uint32_t recNo, int fieldIdx, std::span<const uint8_t> bytes)
{
    checkWritable();
    checkField(fieldIdx);
    const Field& field = m_header.fields[fieldIdx];
    if (bytes.size() != field.width) {
        throw DbfError(ErrorKind::BadArgument, path(),
                       quotedName(path()) + ": field " + field.name + " is " + std::to_string(field.width) +
                           " bytes wide, not " + std::to_string(bytes.size()));
    }
    std::string record(reinterpret_cast<const char*>(recordPtr(recNo)), m_header.recordLength);
    std::memcpy(record.data() + field.offset, bytes.data(), bytes.size());
    if (field.nullBit >= 0)
        setNullFlagBit(reinterpret_cast<uint8_t*>(record.data()), field.nullBit, false);
    writeChangedBytes(recNo, record);
}

void Table::writeChangedBytes(uint32_t recNo, const std::string& record)
{
    // One write from the first to the last byte that differs: a field and, when
    // its bits changed, the _NullFlags bytes.
    const uint8_t* current = recordPtr(recNo);
    if (m_journal)
        journalRecord(recNo);
    size_t first = 0;
    while (first < record.size() && static_cast<uint8_t>(record[first]) == current[first])
        ++first;
    m_headerDirty = true;
    if (first == record.size())
        return;
    size_t last = record.size();
    while (last > first && static_cast<uint8_t>(record[last - 1]) == current[last - 1])
        --last;
    m_file.write(m_header.headerLength + uint64_t{recNo - 1} * m_header.recordLength + first, record.data() + first,
                 last - first);
}

void Table::setDeleted(uint32_t recNo, bool deleted)
{
    checkWritable();
    recordPtr(recNo);
    if (m_journal)
        journalRecord(recNo);
    const uint8_t flag = deleted ? '*' : ' ';
    m_file.write(m_header.headerLength + uint64_t{recNo - 1} * m_header.recordLength, &flag, 1);
    m_headerDirty = true;
}

void Table::setValues(uint32_t recNo, std::span<const int> fieldIdxs, std::span<const Value> values)
{
    checkWritable();
    std::string record(reinterpret_cast<const char*>(recordPtr(recNo)), m_header.recordLength);
    for (size_t idx = 0; idx < fieldIdxs.size() && idx < values.size(); ++idx) {
        checkField(fieldIdxs[idx]);
        encodeInto(reinterpret_cast<uint8_t*>(record.data()), fieldIdxs[idx], values[idx]);
    }
    writeChangedBytes(recNo, record);
}

void Table::beginChanges()
{
    checkWritable();
    if (m_journal)
        throw DbfError(ErrorKind::BadArgument, path(), quotedName(path()) + ": changes are already being recorded");
    refresh();
    auto journal = std::make_unique<Journal>();
    journal->header.resize(m_header.headerLength);
    if (m_file.read(0, journal->header.data(), journal->header.size()) != journal->header.size())
        throw DbfError(ErrorKind::Corrupted, path(), quotedName(path()) + ": the header cannot be read");
    journal->recordCount = m_recordCount;
    journal->fileSize = m_file.size();
    if (journal->fileSize > 0)
        m_file.read(journal->fileSize - 1, &journal->lastByte, 1);
    journal->saved.assign(m_recordCount + size_t{1}, false);
    journal->log = std::tmpfile();
    if (!journal->log)
        throwIoError(path(), "create a journal for", errno);
    if (m_memo) {
        journal->memo = m_memo->mark();
        m_memo->setAppendOnly(true);
    }
    m_journal = std::move(journal);
}

void Table::journalRecord(uint32_t recNo)
{
    Journal& journal = *m_journal;
    if (recNo > journal.recordCount || journal.saved[recNo])
        return; // appended during the changes, or saved already
    const uint8_t* record = recordPtr(recNo);
    if (std::fwrite(&recNo, sizeof recNo, 1, journal.log) != 1 ||
        std::fwrite(record, 1, m_header.recordLength, journal.log) != m_header.recordLength)
        throwIoError(path(), "write the journal of", errno);
    journal.saved[recNo] = true;
}

void Table::commitChanges()
{
    if (m_memo)
        m_memo->setAppendOnly(false);
    m_journal.reset();
}

void Table::rollbackChanges()
{
    if (!m_journal)
        return;
    std::unique_ptr<Journal> journal = std::move(m_journal);
    if (m_memo)
        m_memo->setAppendOnly(false);
    std::string record(m_header.recordLength, '\0');
    uint32_t recNo = 0;
    std::rewind(journal->log);
    while (std::fread(&recNo, sizeof recNo, 1, journal->log) == 1) {
        if (std::fread(record.data(), 1, record.size(), journal->log) != record.size())
            throwIoError(path(), "read the journal of", errno);
        m_file.write(m_header.headerLength + uint64_t{recNo - 1} * m_header.recordLength, record.data(), record.size());
    }
    m_file.write(0, journal->header.data(), journal->header.size());
    if (m_file.refreshSize() > journal->fileSize) {
        m_file.truncate(journal->fileSize);
        if (journal->fileSize > 0)
            m_file.write(journal->fileSize - 1, &journal->lastByte, 1);
    }
    if (m_memo && journal->memo)
        m_memo->rollbackTo(*journal->memo);
    refresh();
}

std::string Table::blankRecord() const
{
    std::string record(m_header.recordLength, ' ');
    for (const Field& field : m_header.fields) {
        char* p = record.data() + field.offset;
        if (field.isMemo()) {
            std::string pointer = memoPointerBytes(0, field);
            std::memcpy(p, pointer.data(), field.width);
            continue;
        }
        switch (field.type) {
        case 'T': case 'I': case 'B': case 'Y': case '0': case 'Q':
            std::memset(p, 0, field.width);
            break;
        default:
            break;
        }
        // A blank varchar is the empty text: length bit set, length byte 0.
        if ((field.type == 'V' || field.type == 'Q') && field.varLengthBit >= 0) {
            p[field.width - 1] = 0;
            const Field& flags = m_header.fields[m_header.nullFlagsField];
            record[flags.offset + field.varLengthBit / 8] =
                static_cast<char>(record[flags.offset + field.varLengthBit / 8] | (1 << (field.varLengthBit % 8)));
        }
    }
    return record;
}

void Table::syncBeforeAppend()
{
    // Another handle may have appended: its count and auto-increment values are
    // in the shared map, so a glance there spares a system call per record.
    std::span<const uint8_t> count = m_file.bytes(4, 4);
    if (count.empty() || readLe32(count.data()) != m_header.recordCount ||
        m_recordCount != m_header.recordCount)
        refresh();
    for (int fieldIdx : m_autoincFields) {
        std::span<const uint8_t> next = m_file.bytes(32 + 32 * static_cast<uint64_t>(fieldIdx) + 19, 4);
        if (!next.empty())
            m_header.fields[fieldIdx].autoincNext = static_cast<int32_t>(readLe32(next.data()));
    }
    if (uint64_t{m_recordCount} + 1 > 0xFFFFFFFFu)
        throw DbfError(ErrorKind::BadArgument, path(), quotedName(path()) + " cannot hold more records");
}

void Table::assignAutoinc(uint8_t* record, int fieldIdx)
{
    Field& field = m_header.fields[fieldIdx];
    writeLe32(record + field.offset, static_cast<uint32_t>(field.autoincNext));
    field.autoincNext = static_cast<int32_t>(static_cast<uint32_t>(field.autoincNext) + field.autoincStep);
}

void Table::writeAppended(uint32_t firstIdx, const std::string& records, uint32_t count, bool last)
{
    m_file.write(m_header.headerLength + uint64_t{firstIdx} * m_header.recordLength, records.data(), records.size());
    if (!last)
        return;
    for (int fieldIdx : m_autoincFields) {
        uint8_t next[4];
        writeLe32(next, static_cast<uint32_t>(m_header.fields[fieldIdx].autoincNext));
        m_file.write(32 + 32 * static_cast<uint64_t>(fieldIdx) + 19, next, 4);
    }
    m_recordCount = firstIdx + count;
    m_header.recordCount = m_recordCount;
    uint8_t countBytes[4];
    writeLe32(countBytes, m_recordCount);
    m_file.write(4, countBytes, 4);
    m_headerDirty = true;
}

uint32_t Table::appendRecord()
{
    return appendRecords(1);
}

uint32_t Table::appendRecords(uint32_t count)
{
    checkWritable();
    if (count == 0)
        return m_recordCount;
    syncBeforeAppend();
    if (uint64_t{m_recordCount} + count > 0xFFFFFFFFu)
        throw DbfError(ErrorKind::BadArgument, path(), quotedName(path()) + " cannot hold more records");
    const uint32_t firstIdx = m_recordCount;
    const std::string blank = blankRecord();
    static constexpr size_t ChunkBytes = 1 << 20;
    const uint32_t perChunk = static_cast<uint32_t>(std::max<size_t>(1, ChunkBytes / m_header.recordLength));
    std::string buffer;
    uint32_t written = 0;
    while (written < count) {
        const uint32_t n = std::min(perChunk, count - written);
        buffer.clear();
        for (uint32_t recIdx = 0; recIdx < n; ++recIdx) {
            const size_t at = buffer.size();
            buffer += blank;
            for (int fieldIdx : m_autoincFields)
                assignAutoinc(reinterpret_cast<uint8_t*>(buffer.data() + at), fieldIdx);
        }
        const bool last = written + n == count;
        if (last)
            buffer.push_back(0x1A);
        writeAppended(firstIdx + written, buffer, n, last);
        written += n;
    }
    return firstIdx + 1;
}

void Table::checkRecordValues(std::span<const Value> values) const
{
    if (values.size() != m_userFields.size()) {
        throw DbfError(ErrorKind::BadArgument, path(),
                       quotedName(path()) + " has " + std::to_string(m_userFields.size()) + " fields, not " +
                           std::to_string(values.size()));
    }
}

void Table::encodeNewRecord(std::span<const Value> values, const std::string& blank, std::string& records)
{
    const size_t start = records.size();
    records += blank;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(records.data() + start);
    for (size_t pos = 0; pos < values.size(); ++pos) {
        const int fieldIdx = m_userFields[pos];
        const Field& field = m_header.fields[fieldIdx];
        if (values[pos].isNull()) {
            if (field.isAutoinc() && m_header.isVisualFoxPro())
                assignAutoinc(bytes, fieldIdx);
            else if (field.nullBit >= 0)
                encodeInto(bytes, fieldIdx, values[pos]);
            continue;
        }
        encodeInto(bytes, fieldIdx, values[pos]);
    }
}

uint32_t Table::appendRecord(std::span<const Value> values)
{
    checkWritable();
    checkRecordValues(values);
    syncBeforeAppend();
    std::string record;
    encodeNewRecord(values, blankRecord(), record);
    record.push_back(0x1A); // the end marker goes in the same write
    const uint32_t firstIdx = m_recordCount;
    writeAppended(firstIdx, record, 1, true);
    return firstIdx + 1;
}

uint32_t Table::appendRecords(std::span<const std::vector<Value>> rows)
{
    checkWritable();
    for (const std::vector<Value>& values : rows)
        checkRecordValues(values);
    if (rows.empty())
        return m_recordCount + 1;
    syncBeforeAppend();
    if (uint64_t{m_recordCount} + rows.size() > 0xFFFFFFFFu)
        throw DbfError(ErrorKind::BadArgument, path(), quotedName(path()) + " cannot hold more records");
    const std::string blank = blankRecord();
    std::string records;
    records.reserve(rows.size() * blank.size() + 1);
    for (const std::vector<Value>& values : rows)
        encodeNewRecord(values, blank, records);
    records.push_back(0x1A);
    const uint32_t firstIdx = m_recordCount;
    writeAppended(firstIdx, records, static_cast<uint32_t>(rows.size()), true);
    return firstIdx + 1;
}

void Table::setAutoincNext(int fieldIdx, int32_t next)
{
    checkWritable();
    checkField(fieldIdx);
    if (!m_header.fields[fieldIdx].isAutoinc()) {
        throw DbfError(ErrorKind::BadArgument, path(),
                       quotedName(path()) + ": field " + m_header.fields[fieldIdx].name +
                           " does not auto-increment");
    }
    uint8_t bytes[4];
    writeLe32(bytes, static_cast<uint32_t>(next));
    m_file.write(32 + 32 * static_cast<uint64_t>(fieldIdx) + 19, bytes, 4);
    m_header.fields[fieldIdx].autoincNext = next;
}

// Only the date: the record count is written by each append, and writing it here
// again could undo the appends another handle made in the meantime.
void Table::writeHeaderDate()
{
    const std::array<uint8_t, 3> date = todayHeaderDate(m_header.fileType);
    m_file.write(1, date.data(), date.size());
    m_headerDirty = false;
}

void Table::flush()
{
    checkWritable();
    if (m_headerDirty)
        writeHeaderDate();
    m_file.sync();
    if (m_memo)
        m_memo->sync();
}

} // namespace dorvak::dbf
