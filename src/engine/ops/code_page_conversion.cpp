// code_page_conversion.cpp: the code page and UTF-8 conversions of a table's texts.
//
// Each conversion is one statement, "UPDATE "<table>" SET [f]=CPCONVERT(866, 1251, f), ...",
// run on a connection in the table's folder with code page 0, so that every text
// is read in the code page the header names. For CPCONVERT the header first says
// "no code page" (0x00): the stored bytes are then read in the system ANSI code
// page, which gives them back unchanged to the function, and the new mark is
// written after the statement.
//
// Nothing from outside reaches the statement unchecked: code pages must be known
// numbers, the table path must be one a double-quoted name can hold, and every
// field reference is parsed back before use, so that a field called FROM or ORDER
// is still read as the field and never as a keyword or a literal.

#include "engine/ops/code_page_conversion.h"

#include "engine/codepage/code_page_table.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/sql/ast.h"
#include "engine/sql/connection.h"
#include "engine/sql/parser.h"
#include "engine/sql/sql_error.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <memory>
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

/// A field whose values the conversion rewrites.
struct TextField {
    int index = 0; // into Table::fields()
    std::string name;
    std::string reference; // how an expression names it
};

/// How an expression of an UPDATE on `file` names field `name`: the bare name
/// where the parser reads it as that field, else qualified by the table's alias
/// (which the UPDATE gives the table: its file name without extension).
std::string fieldReference(const fs::path& file, const std::string& name)
{
    auto namesTheField = [&](const std::string& text, const std::string& qualifier) {
        try {
            const sql::ExprPtr expr = sql::Parser::parseExpression(text);
            return expr->kind == sql::ExprKind::Column && expr->text == name && expr->qualifier == qualifier;
        } catch (const sql::SqlError&) {
            return false;
        }
    };
    if (namesTheField(name, {}))
        return name;
    const std::string alias = file.stem().string();
    const std::string qualified = alias + "." + name;
    if (namesTheField(qualified, alias))
        return qualified;
    throw DbfError(ErrorKind::BadArgument, file,
                   dbf::quotedName(file) + ": field " + name +
                       " cannot be named in a statement; nothing was converted");
}

/// The Character and Memo fields, in field order. Fields declared NOCPTRANS hold
/// bytes that no code page applies to, so they keep their bytes.
std::vector<TextField> textFields(const dbf::Table& table)
{
    std::vector<TextField> fields;
    for (int fieldIdx : table.userFields()) {
        const dbf::Field& field = table.fields()[static_cast<size_t>(fieldIdx)];
        if ((field.type != dbf::FieldType::Character && field.type != dbf::FieldType::Memo) || field.isBinary())
            continue;
        fields.push_back({fieldIdx, field.name, fieldReference(table.path(), field.name)});
    }
    return fields;
}

/// The table as a statement names it: its full path in double quotes. Inside them
/// a double quote cannot be written, and a backslash is read as a folder separator.
std::string tableReference(const fs::path& file)
{
    const std::string text = file.string();
    if (text.find_first_of("\"\\") != std::string::npos) {
        throw DbfError(ErrorKind::BadArgument, file,
                       "cannot name '" + text + "' in a statement: its path holds a double quote or a backslash");
    }
    return "\"" + text + "\"";
}

/// "UPDATE "<file>" SET [f1]=<value of f1>, [f2]=<value of f2>".
std::string updateStatement(const fs::path& file, const std::vector<TextField>& fields,
                            const std::function<std::string(const std::string& reference)>& valueOf)
{
    std::string statement = "UPDATE " + tableReference(file) + " SET ";
    for (const TextField& field : fields)
        statement += "[" + field.name + "]=" + valueOf(field.reference) + ", ";
    statement.resize(statement.size() - 2);
    return statement;
}

/// Runs the UPDATE over every record, those flagged deleted included.
void runUpdate(const fs::path& file, const std::string& statement)
{
    sql::Connection connection(file.parent_path(), 0);
    connection.setDeleted(false);
    connection.execute(statement);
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
    const std::string fromNumber = codePageNumber(table, from);
    const std::string toNumber = codePageNumber(table, to);

    // Everything that can be refused is refused before the header is touched.
    std::string statement;
    {
        const std::vector<TextField> fields = textFields(*dbf::Table::open(table));
        if (!fields.empty()) {
            statement = updateStatement(table, fields, [&](const std::string& reference) {
                return "CPCONVERT(" + fromNumber + ", " + toNumber + ", " + reference + ")";
            });
        }
    }

    uint8_t oldMark = 0;
    {
        RawFile raw(table, O_RDWR);
        oldMark = raw.byteAt(CodePageOffset);
    }
    dbf::WriteCodePage(table, codepage::UnknownRow);
    if (!statement.empty()) {
        try {
            runUpdate(table, statement);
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
    dbf::WriteCodePage(table, dbf::CodePageIndex(toNumber));
}

void ConvertUtf8(const fs::path& file, bool toUtf8)
{
    const fs::path table = fs::absolute(file);
    std::string statement;
    {
        const std::unique_ptr<dbf::Table> opened = dbf::Table::open(table);
        const std::vector<TextField> fields = textFields(*opened);
        if (fields.empty())
            return;
        if (toUtf8)
            checkUtf8Fits(*opened, fields);
        statement = updateStatement(table, fields, [&](const std::string& reference) {
            return "STRCONV(" + reference + (toUtf8 ? ", 9)" : ", 11)");
        });
    }
    runUpdate(table, statement);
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
