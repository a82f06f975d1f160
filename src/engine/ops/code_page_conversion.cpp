// code_page_conversion.cpp: the code page and UTF-8 conversions of a table's texts.
//
// Every Character and Memo value is read, recoded and written back, record by
// record (those flagged deleted too), inside the table's change journal, so a
// conversion that fails part-way leaves every record as it was. Values are read
// and written in the table's working code page; for CPCONVERT the header first
// says "no code page" (0x00), so the system ANSI code page reads the stored bytes
// and gives them back unchanged, and the recoded bytes reach the file as they are.
// The new mark is written after the records.
//
// Both conversions once ran as an UPDATE of the SQL engine. The tables refused
// then are refused still, so that a table converts, or does not, as before: one
// with a text field that no expression of the statement language could name
// (its rules for names are kept below), or whose path a quoted table name cannot
// hold. The recoding repeats the steps of CPCONVERT and STRCONV, codec by codec.

#include "engine/ops/code_page_conversion.h"

#include "engine/codepage/code_page_table.h"
#include "engine/codepage/codec.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace dorvak::ops {

namespace fs = std::filesystem;
using dbf::DbfError;
using dbf::ErrorKind;

namespace {

constexpr off_t CodePageOffset = 29;
constexpr int LastKnownRow = codepage::UnknownRow - 1;

/// The text without the blanks and control characters around it.
std::string trimmed(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return text.substr(first, last - first);
}

/// The number text of a valid code page; throws the message the batch shows for a bad one.
std::string codePageNumber(const fs::path& file, const std::string& text)
{
    if (!ValidCodePage(text))
        throw DbfError(ErrorKind::BadArgument, file, "\"" + text + "\" is incorrect codepage");
    return trimmed(text);
}

/// A file opened for the length of one call, closed on every path out.
class RawFile {
public:
    RawFile(const fs::path& file, int flags) : m_file(file), m_fd(::open(file.c_str(), flags | O_CLOEXEC))
    {
        if (m_fd < 0)
            dbf::throwIoError(file, "open", errno);
    }
    ~RawFile() { ::close(m_fd); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    uint8_t byteAt(off_t offset) const
    {
        uint8_t value = 0;
        if (::pread(m_fd, &value, 1, offset) < 0)
            dbf::throwIoError(m_file, "read", errno);
        return value;
    }

    void writeByte(off_t offset, uint8_t value)
    {
        if (::pwrite(m_fd, &value, 1, offset) != 1)
            dbf::throwIoError(m_file, "write", errno);
    }

private:
    fs::path m_file;
    int m_fd;
};

// The names a statement could name -----------------------------------------------

/// The words that end an expression in the statement language, and NULL: none of
/// them is read as a field.
constexpr std::string_view ReservedWords[] = {
    "NULL",  "FROM",  "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "INTO",     "JOIN",      "INNER",    "LEFT",
    "RIGHT", "FULL",  "OUTER", "CROSS", "ON",     "AS",    "AND",   "OR",       "NOT",       "LIKE",     "IN",
    "BETWEEN", "IS",  "ASC",   "DESC",  "SELECT", "TO",    "NOFILTER", "READWRITE", "DISTINCT", "ALL",
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool isNamePart(char c) { return isNameStart(c) || isDigit(c); }

/// True when the whole text is one name of the statement language: letters,
/// digits, '_' and bytes beyond ASCII, where leading digits must run into a
/// letter that does not start an exponent (2024q1 is a name, 1e5 a number).
bool isNameToken(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), isNamePart))
        return false;
    if (isNameStart(text.front()))
        return true;
    const size_t digitsEnd = text.find_first_not_of("0123456789");
    if (digitsEnd == std::string_view::npos)
        return false;
    const bool exponent = (text[digitsEnd] == 'e' || text[digitsEnd] == 'E') && digitsEnd + 1 < text.size() &&
                          isDigit(text[digitsEnd + 1]);
    return !exponent;
}

/// True when the text alone is read as a column: a name that is no reserved word.
bool standsForAColumn(std::string_view text)
{
    return isNameToken(text) && std::none_of(std::begin(ReservedWords), std::end(ReservedWords),
                                             [&](std::string_view word) { return dbf::equalsIgnoringCase(text, word); });
}

/// Refuses a field that an expression on `file` could not name: neither by its
/// bare name nor qualified by the table's alias (its file name without extension).
void checkFieldCanBeNamed(const fs::path& file, const std::string& name)
{
    if (standsForAColumn(name))
        return;
    const std::string alias = file.stem().string();
    if (standsForAColumn(alias) && isNameStart(name.empty() ? '0' : name.front()) && isNameToken(name))
        return;
    throw DbfError(ErrorKind::BadArgument, file,
                   dbf::quotedName(file) + ": field " + name +
                       " cannot be named in a statement; nothing was converted");
}

/// Refuses a path that a double-quoted table name cannot hold: inside the quotes a
/// double quote cannot be written, and a backslash is read as a folder separator.
void checkPathCanBeNamed(const fs::path& file)
{
    const std::string text = file.string();
    if (text.find_first_of("\"\\") != std::string::npos) {
        throw DbfError(ErrorKind::BadArgument, file,
                       "cannot name '" + text + "' in a statement: its path holds a double quote or a backslash");
    }
}

// Recoding ---------------------------------------------------------------------

/// A field whose values the conversion rewrites.
struct TextField {
    int index = 0; // into Table::fields()
    std::string name;
};

/// The Character and Memo fields, in field order. Fields declared NOCPTRANS hold
/// bytes that no code page applies to, so they keep their bytes.
std::vector<TextField> textFields(const dbf::Table& table)
{
    std::vector<TextField> fields;
    for (int fieldIdx : table.userFields()) {
        const dbf::Field& field = table.fields()[static_cast<size_t>(fieldIdx)];
        if ((field.type != dbf::FieldType::Character && field.type != dbf::FieldType::Memo) || field.isBinary())
            continue;
        checkFieldCanBeNamed(table.path(), field.name);
        fields.push_back({fieldIdx, field.name});
    }
    return fields;
}

/// Changes one text, read in the working code page, to the text to write back.
using Recoding = std::function<void(const codepage::Codec& working, std::string& text)>;

/// Rewrites the values of `fields` in every record through `recode`, all of them
/// or, when anything fails, none.
void recodeRecords(const fs::path& file, const std::vector<TextField>& fields, const Recoding& recode)
{
    dbf::OpenOptions options;
    options.writable = true;
    const std::unique_ptr<dbf::Table> table = dbf::Table::open(file, options);
    // A field is found by its name, as the statement found it: of two text fields
    // of one name in a damaged header, the first is written twice and the second
    // keeps its bytes.
    std::vector<int> fieldIdxs;
    for (const TextField& field : fields) {
        const int fieldIdx = table->fieldIndex(field.name);
        if (fieldIdx < 0)
            continue;
        const char type = table->fields()[static_cast<size_t>(fieldIdx)].type;
        if (type == dbf::FieldType::Character || type == dbf::FieldType::Memo)
            fieldIdxs.push_back(fieldIdx);
    }

    std::vector<dbf::Value> values(fieldIdxs.size());
    table->beginChanges();
    try {
        for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
            for (size_t pos = 0; pos < fieldIdxs.size(); ++pos) {
                table->read(recNo, fieldIdxs[pos], values[pos]);
                if (values[pos].kind == dbf::Value::Kind::Text)
                    recode(table->codec(), values[pos].bytes);
            }
            table->setValues(recNo, fieldIdxs, values);
        }
        table->commitChanges();
    } catch (...) {
        try {
            table->rollbackChanges();
        } catch (...) {
            // The error that stopped the conversion is the one to report.
        }
        throw;
    }
}

/// The error of a code page that has no codec here (a double-byte one without iconv's tables).
[[noreturn]] void throwUnsupported(const fs::path& file, int number)
{
    throw DbfError(ErrorKind::Unsupported, file,
                   "CPCONVERT(): code page " + std::to_string(number) + " is not supported");
}

/// Throws DbfError(BadValue) for the first Character value whose UTF-8 form,
/// trailing blanks left out, is longer than its field: writing it would cut it.
void checkUtf8Fits(const dbf::Table& table, const std::vector<TextField>& fields)
{
    dbf::Value value;
    for (uint32_t recNo = 1; recNo <= table.recordCount(); ++recNo) {
        for (const TextField& textField : fields) {
            const dbf::Field& field = table.fields()[static_cast<size_t>(textField.index)];
            if (field.type != dbf::FieldType::Character || table.isNull(recNo, textField.index))
                continue;
            table.read(recNo, textField.index, value);
            // The value is the UTF-8 text of the stored bytes: exactly what the conversion stores.
            const size_t end = value.bytes.find_last_not_of(' ');
            const size_t needed = end == std::string::npos ? 0 : end + 1;
            if (needed > field.width) {
                throw DbfError(ErrorKind::BadValue, table.path(),
                               dbf::quotedName(table.path()) + ": record " + std::to_string(recNo) + ", field " +
                                   field.name + " C(" + std::to_string(field.width) + ") would need " +
                                   std::to_string(needed) + " bytes in UTF-8; nothing was converted");
            }
        }
        if (recNo % 4096 == 0)
            table.releaseRecords(recNo - 4095, recNo);
    }
}

} // namespace

std::string CheckConversion(const fs::path& /*file*/, const std::string& from, const std::string& to)
{
    if (!ValidCodePage(from) || !ValidCodePage(to))
        return "Incorrect codepage";
    const std::string platform = dbf::CodePagePlatform(trimmed(from));
    if (dbf::CodePagePlatform(trimmed(to)) != platform)
        return {};
    return "Current file is a " + platform + "-file already";
}

void ConvertCodePage(const fs::path& file, const std::string& from, const std::string& to)
{
    const fs::path table = fs::absolute(file);
    const int fromNumber = std::stoi(codePageNumber(table, from));
    const std::string toText = codePageNumber(table, to);
    const int toNumber = std::stoi(toText);

    // Everything that can be refused is refused before the header is touched.
    const std::vector<TextField> fields = textFields(*dbf::Table::open(table));
    if (!fields.empty())
        checkPathCanBeNamed(table);

    uint8_t oldMark = 0;
    {
        RawFile raw(table, O_RDWR);
        oldMark = raw.byteAt(CodePageOffset);
    }
    dbf::WriteCodePage(table, codepage::UnknownRow);
    if (!fields.empty()) {
        try {
            // The stored bytes read in `from` and written in `to`; a character `to` lacks becomes '?'.
            const codepage::Codec* source = codepage::Codec::forCodePage(fromNumber);
            const codepage::Codec* target = codepage::Codec::forCodePage(toNumber);
            std::string stored;
            std::string converted;
            recodeRecords(table, fields, [&](const codepage::Codec& working, std::string& text) {
                if (!source || !target)
                    throwUnsupported(table, source ? toNumber : fromNumber);
                working.encode(text, stored);
                target->encode(source->decode(stored), converted);
                text.clear();
                working.decodeAppend(reinterpret_cast<const uint8_t*>(converted.data()), converted.size(), text);
            });
        } catch (...) {
            // No record has changed; the header gets its own mark back, byte for byte.
            try {
                RawFile(table, O_RDWR).writeByte(CodePageOffset, oldMark);
            } catch (const std::exception&) {
                // The conversion's own error is the one to report.
            }
            throw;
        }
    }
    dbf::WriteCodePage(table, dbf::CodePageIndex(toText));
}

void ConvertUtf8(const fs::path& file, bool toUtf8)
{
    const fs::path table = fs::absolute(file);
    std::vector<TextField> fields;
    {
        const std::unique_ptr<dbf::Table> opened = dbf::Table::open(table);
        fields = textFields(*opened);
        if (fields.empty())
            return;
        if (toUtf8)
            checkUtf8Fits(*opened, fields);
        checkPathCanBeNamed(table);
    }
    // The stored bytes become their UTF-8 text (toUtf8), or UTF-8 becomes the working code page again.
    std::string stored;
    recodeRecords(table, fields, [&](const codepage::Codec& working, std::string& text) {
        working.encode(text, stored);
        const std::string converted = toUtf8 ? working.decode(stored) : codepage::utf8ToCodePage(stored, working);
        text.clear();
        working.decodeAppend(reinterpret_cast<const uint8_t*>(converted.data()), converted.size(), text);
    });
}

bool ValidCodePage(const std::string& numberText)
{
    const std::string text = trimmed(numberText);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int row = dbf::CodePageIndex(text);
    return row >= 0 && row <= LastKnownRow;
}

} // namespace dorvak::ops
