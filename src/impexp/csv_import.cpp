// csv_import.cpp: the CSV import, and the name, type and batching helpers the
// XML importers share with it.
//
// The source is mapped and walked line by line; each line is decoded from the
// system ANSI code page to UTF-8 before it is split, so a delimiter byte inside
// a double-byte character cannot split a value. Records go to the table through
// RecordWriter, a batch per write: with a million lines the per-record system
// calls would otherwise dominate. A record the table refuses is found by writing
// its batch again one record at a time, so it alone is skipped.
//
// How a line splits: only the first character of the delimiter splits; a value
// that begins with a double quote runs to the closing quote, a doubled quote
// standing for one, and text between the closing quote and the next delimiter
// stays part of that value (so the columns after it keep their places); a line
// ending with the delimiter gives a last empty value; an empty line gives none.
// A quoted value may span lines: the record goes on with the next line, the
// line end between them kept as it stands in the file.
// The names and types rows split the same way at the whole delimiter text.
//
// A failed import leaves nothing behind. A line with more values than there are
// fields, or with a quote still open at the end of the file, ends it, and so does a file with a NUL
// byte (not text) or one whose columns meet no field that takes a value. An
// existing table records the import in its change journal and rolls it back on
// failure: only the header and the old end of the file are kept aside, since
// appended records are cut off again, so memory stays bounded however long the
// file. (A first pass that checks every line would read a large file twice and
// still not cover a write that fails; a copy of the table to import into would
// cost its whole size again.) A table the import created is removed.

#include "impexp/csv_import.h"
#include "impexp/file_path.h"

#include "engine/codepage/codec.h"
#include "engine/codepage/system_code_page.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "engine/sql/sql_error.h"
#include "engine/sql/value_binding.h"
#include "impexp/progress.h"
#include "model/dataset.h"
#include "model/field_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace dorvak::impexp {

namespace fs = std::filesystem;
using dbf::Value;

namespace {

constexpr qint64 EstimateFromSize = 100'000'000; // bytes; larger files are estimated by CountLines
constexpr std::string_view Pilcrow = "\xC2\xB6";  // U+00B6 in UTF-8: a line break inside a value
constexpr char DefaultType[] = "Character(254,0)";

/// The bytes of a file: mapped when it can be, else read.
class FileBytes {
public:
    explicit FileBytes(const QString& name) : m_file(name)
    {
        if (!m_file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot open '" + QFileInfo(name).fileName().toStdString() +
                                     "': " + m_file.errorString().toStdString());
        }
        const qint64 size = m_file.size();
        if (size == 0)
            return;
        if (uchar* mapped = m_file.map(0, size)) {
            m_data = std::string_view(reinterpret_cast<const char*>(mapped), static_cast<size_t>(size));
            return;
        }
        m_copy = m_file.readAll();
        if (m_copy.size() != size) {
            throw std::runtime_error("cannot read '" + QFileInfo(name).fileName().toStdString() +
                                     "': " + m_file.errorString().toStdString());
        }
        m_data = std::string_view(m_copy.constData(), static_cast<size_t>(m_copy.size()));
    }

    std::string_view data() const { return m_data; }

private:
    QFile m_file;
    QByteArray m_copy;
    std::string_view m_data;
};

/// Lines end at LF or CR LF; every CR of a line is dropped from its text.
qint64 countLinesExactly(std::string_view data)
{
    qint64 lines = 0;
    const char* at = data.data();
    const char* end = at + data.size();
    while (const void* lf = std::memchr(at, '\n', static_cast<size_t>(end - at))) {
        ++lines;
        at = static_cast<const char*>(lf) + 1;
    }
    if (at != end)
        ++lines; // a last line without a line end
    return lines;
}

/// Walks the lines of a mapped file.
class LineCursor {
public:
    explicit LineCursor(std::string_view data) : m_data(data) {}

    /// The next line's bytes without its line end and CRs; false past the end.
    bool next(std::string_view& line)
    {
        if (m_pos >= m_data.size())
            return false;
        size_t end = m_data.find('\n', m_pos);
        if (end == std::string_view::npos)
            end = m_data.size();
        line = m_data.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        m_break = end == m_data.size() ? std::string_view() : std::string_view("\n");
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            if (!m_break.empty())
                m_break = "\r\n";
        }
        if (line.find('\r') != std::string_view::npos) {
            m_scratch.clear();
            for (char c : line) {
                if (c != '\r')
                    m_scratch += c;
            }
            line = m_scratch;
        }
        return true;
    }

    /// The line end of the line next() gave last, as it stood in the file
    /// (empty for a last line without one): a quoted value that spans lines
    /// keeps it.
    std::string_view lineBreak() const { return m_break; }

    void skip(qint64 count)
    {
        std::string_view unused;
        for (qint64 idx = 0; idx < count && next(unused); ++idx) {
        }
    }

private:
    std::string_view m_data;
    size_t m_pos = 0;
    std::string m_scratch;
    std::string_view m_break;
};

/// Splits a line into values (see the rules at the top of the file). `values`
/// keeps its strings' buffers from line to line; `count` says how many are set.
/// Returns false when a quoted value has no closing quote on the line.
bool splitValues(std::string_view line, std::string_view delimiter, std::vector<std::string>& values, size_t& count)
{
    count = 0;
    bool closed = true;
    auto nextValue = [&]() -> std::string& {
        if (values.size() <= count)
            values.emplace_back();
        std::string& value = values[count++];
        value.clear();
        return value;
    };
    auto delimiterAt = [&](size_t pos) { return line.compare(pos, delimiter.size(), delimiter) == 0; };

    size_t pos = 0;
    while (pos < line.size()) {
        std::string& value = nextValue();
        if (line[pos] == '"') {
            ++pos;
            closed = false;
            while (pos < line.size()) {
                if (line[pos] == '"') {
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        value += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos; // the closing quote
                    closed = true;
                    break;
                }
                value += line[pos++];
            }
        }
        const size_t start = pos;
        while (pos < line.size() && !delimiterAt(pos))
            ++pos;
        value.append(line.substr(start, pos - start));
        if (pos < line.size()) {
            pos += delimiter.size();
            if (pos >= line.size())
                nextValue(); // a line that ends with the delimiter
        }
    }
    return closed;
}

void replacePilcrows(std::string& text)
{
    size_t at = text.find(Pilcrow);
    while (at != std::string::npos) {
        text.replace(at, Pilcrow.size(), "\r\n");
        at = text.find(Pilcrow, at + 2);
    }
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        at = text.find(from, at + to.size());
    }
}

/// The first character of the delimiter, as UTF-8.
std::string splitCharacter(const QString& delimiter)
{
    const qsizetype length = delimiter.size() > 1 && delimiter.at(0).isHighSurrogate() ? 2 : 1;
    return delimiter.left(length).toStdString();
}

/// What the messages of an import say about its file and lines.
struct SourceText {
    QString fileName; // without its folder
    const codepage::Codec* codec = nullptr;

    QString lineProblem(qint64 lineNo, const QString& problem) const
    {
        return QCoreApplication::translate("TfrmDorvak", "%1: line %2: %3", "strSCsvLine")
            .arg(fileName, QString::number(lineNo), problem);
    }

    /// A text from the file as the user wrote it: the file is read as ANSI, so
    /// a name saved as UTF-8 would show as several characters per letter; its
    /// bytes are shown as UTF-8 when they are that. Invisible characters (a byte
    /// order mark, control bytes) are written as \uXXXX.
    QString shown(const std::string& utf8) const
    {
        QString text = QString::fromStdString(utf8);
        std::string bytes;
        if (codec && codec->encode(utf8, bytes)) {
            QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
            const QString asUtf8 = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
            if (!decoder.hasError())
                text = asUtf8;
        }
        QString result;
        for (QChar c : text) {
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
                result += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
            else
                result += c;
        }
        return result;
    }
};

/// Splits a names or types line at every occurrence of the delimiter text,
/// quoted values read as values are. Throws naming the line when a quote is
/// left open.
std::vector<std::string> splitHeaderLine(const std::string& line, const std::string& delimiter, qint64 lineNo,
                                         const SourceText& source)
{
    std::vector<std::string> parts;
    size_t count = 0;
    if (!splitValues(line, delimiter, parts, count))
        throw std::runtime_error(source.lineProblem(lineNo, QCoreApplication::translate(
                                     "TfrmDorvak", "a quoted value has no closing quote", "strSCsvOpenQuote"))
                                     .toStdString());
    parts.resize(count);
    return parts;
}

/// What a new table is made of: the field list of CREATE TABLE, checked.
struct NewTable {
    std::vector<std::string> names; // per column, trimmed
    std::vector<bool> autoinc;      // per column
    std::string fieldList;
};

NewTable newTableFrom(const std::string& line1, const std::string& line2, bool namesRow, bool typesRow,
                      const std::string& delimiter, const SourceText& source)
{
    std::vector<std::string> names;
    std::vector<std::string> types;
    if (namesRow) {
        names = splitHeaderLine(line1, delimiter, 1, source);
        if (typesRow)
            types = splitHeaderLine(line2, delimiter, 2, source);
        for (std::string& type : types) {
            const QString text = QString::fromStdString(type).trimmed();
            if (!dbf::TypeLetterOfName(text.left(text.indexOf('(')).trimmed().toStdString()))
                type = DefaultType;
        }
    } else {
        const size_t columns = splitHeaderLine(line1, delimiter, 1, source).size();
        for (size_t column = 1; column <= columns; ++column)
            names.push_back("field" + std::to_string(column));
    }
    types.resize(names.size(), DefaultType);

    NewTable result;
    std::string list;
    for (size_t column = 0; column < names.size(); ++column) {
        const QString name = QString::fromStdString(names[column]).trimmed();
        result.names.push_back(name.toStdString());
        const QString type = QString::fromStdString(types[column]);
        const bool autoinc = type.contains(QLatin1String("autoinc"), Qt::CaseInsensitive);
        result.autoinc.push_back(autoinc);
        // A column without a name would have no field to go to: the import
        // stops before a table is made.
        if (name.isEmpty())
            throw std::runtime_error(
                source.lineProblem(1, QCoreApplication::translate("TfrmDorvak", "column %1 has no field name",
                                                                  "strSCsvNoName")
                                          .arg(column + 1))
                    .toStdString());
        requireFieldName(name, source.shown(name.toStdString()));
        if (autoinc)
            list += "[" + name.toStdString() + "]  I AUTOINC NEXTVALUE 0 STEP 1, ";
        else
            list += "[" + name.toStdString() + "] " + parseTypeText(type, name).definition() + ", ";
    }
    replaceAll(list, " ,", ",");
    if (list.size() >= 2)
        list.resize(list.size() - 2);
    replaceAll(list, "B(8,", "B(");
    result.fieldList = list;
    return result;
}

std::optional<int> wholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

/// A date or date-time in the form the CSV export writes it: the display date
/// format, for a date-time followed by " hh:mm:ss". The engine reads ISO texts
/// only, and without this a table exported under a non-ISO locale would come
/// back with every date NULL.
bool readDisplayMoment(const std::string& text, char type, Value& out)
{
    const QString trimmed = QString::fromStdString(text).trimmed();
    QString datePart = trimmed;
    QTime time(0, 0, 0);
    if (type == 'T' && trimmed.size() > 9 && trimmed.at(trimmed.size() - 9) == QLatin1Char(' ')) {
        time = QTime::fromString(trimmed.right(8), QStringLiteral("HH:mm:ss"));
        datePart = trimmed.left(trimmed.size() - 9);
    }
    const QDate date = QDate::fromString(datePart, model::displayDateFormat());
    if (!date.isValid() || !time.isValid() || date.year() < 1 || date.year() > 9999)
        return false;
    const dbf::CivilDate civil{date.year(), date.month(), date.day()};
    out = type == 'T' ? Value::fromDateTime(civil, time.hour(), time.minute(), time.second()) : Value::fromDate(civil);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Shared helpers

void requireFieldName(const QString& name, const QString& shownAs)
{
    bool valid = !name.isEmpty() && name.size() <= dbf::MaxFieldNameLength;
    for (qsizetype idx = 0; valid && idx < name.size(); ++idx) {
        const char16_t c = name.at(idx).unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        valid = letter || (digit && idx > 0);
    }
    if (!valid) {
        throw std::runtime_error("'" + (shownAs.isNull() ? name : shownAs).toStdString() +
                                 "' is not a valid field name: a field name has 1 to 10 letters, digits or "
                                 "underscores and does not start with a digit");
    }
}

std::string TypeText::definition() const
{
    std::string text(1, letter);
    if (width) {
        text += "(" + std::to_string(*width);
        if (decimals)
            text += "," + std::to_string(*decimals);
        text += ")";
    }
    return text;
}

TypeText parseTypeText(const QString& text, const QString& fieldName)
{
    TypeText type;
    const QString trimmed = text.trimmed();
    const qsizetype open = trimmed.indexOf('(');
    type.name = trimmed.left(open).trimmed();
    type.letter = dbf::TypeLetterOfName(type.name.toStdString());
    type.autoinc = trimmed.contains(QLatin1String("autoinc"), Qt::CaseInsensitive);
    if (!type.letter || open < 0)
        return type;

    auto bad = [&]() -> std::runtime_error {
        return std::runtime_error("field '" + fieldName.toStdString() + "': the type '" + trimmed.toStdString() +
                                  "' does not give its width and decimals as whole numbers");
    };
    if (!trimmed.endsWith(')'))
        throw bad();
    const QStringList numbers = trimmed.mid(open + 1, trimmed.size() - open - 2).split(',');
    if (numbers.size() > 2)
        throw bad();
    type.width = wholeNumber(numbers[0]);
    if (!type.width)
        throw bad();
    if (numbers.size() == 2) {
        type.decimals = wholeNumber(numbers[1]);
        if (!type.decimals)
            throw bad();
    }
    return type;
}

RecordWriter::RecordWriter(dbf::Table& table, RefusedHandler onRefused)
    : m_table(table), m_onRefused(std::move(onRefused))
{
}

std::vector<Value>& RecordWriter::nextRow(qint64 tag)
{
    if (m_filled == BatchSize)
        flush();
    if (m_rows.size() <= m_filled) {
        m_rows.emplace_back();
        m_tags.push_back(0);
    }
    std::vector<Value>& row = m_rows[m_filled];
    row.resize(m_table.userFields().size());
    for (Value& value : row)
        value.clear();
    m_tags[m_filled] = tag;
    ++m_filled;
    return row;
}

void RecordWriter::dropLastRow()
{
    if (m_filled > 0)
        --m_filled;
}

void RecordWriter::flush()
{
    // Taken first: a batch that fails for a reason other than a refused value is
    // not written again by a later flush.
    const size_t count = m_filled;
    m_filled = 0;
    if (count == 0)
        return;
    auto refused = [](const dbf::DbfError& error) { return error.kind() == dbf::ErrorKind::BadValue; };
    try {
        m_table.appendRecords(std::span<const std::vector<Value>>(m_rows.data(), count));
        m_written += static_cast<qint64>(count);
        return;
    } catch (const dbf::DbfError& error) {
        if (!refused(error))
            throw;
    }
    // Nothing of the batch was written (it is encoded whole before its one write):
    // one record at a time now, so only the refused ones stay out.
    for (size_t idx = 0; idx < count; ++idx) {
        try {
            m_table.appendRecord(m_rows[idx]);
            ++m_written;
        } catch (const dbf::DbfError& error) {
            if (!refused(error))
                throw;
            m_onRefused(m_tags[idx], error.what());
        }
    }
}

// ---------------------------------------------------------------------------
// CountLines and ImportCSV

namespace {

/// Stops the import of a file that holds a NUL byte, naming its line.
void refuseBinary(std::string_view data, const SourceText& text)
{
    // A NUL byte never occurs in text; without this check a binary file is
    // read as names of garbage, and the first NUL cuts its message short.
    if (const void* nul = std::memchr(data.data(), '\0', data.size())) {
        const size_t at = static_cast<size_t>(static_cast<const char*>(nul) - data.data());
        const qint64 lineNo = countLinesExactly(data.substr(0, at + 1));
        throw std::runtime_error(text.lineProblem(lineNo, QCoreApplication::translate(
                                                              "TfrmDorvak",
                                                              "the file holds a NUL byte, so it is not a text file",
                                                              "strSCsvNotText"))
                                     .toStdString());
    }
}

/// Where each column of the file goes in the destination table.
struct Destination {
    std::vector<int> positions;            // per column: the position of its field in userFields(), or below 0
    std::vector<std::string> missingNames; // names of the file the table lacks
    std::vector<int> blankPositions;       // positions in userFields() that no column fills, matched by name
    fs::path tablePath;
};

/// The first two lines of the file and how to read them, for making a new table.
struct HeaderLines {
    const std::string& line1;
    const std::string& line2;
    bool namesRow;
    bool typesRow;
    const std::string& fullDelimiter;
};

/// Opens the destination for writing, or creates it from the file's header
/// lines, and maps the file's columns to its fields. `table` and `createdTable`
/// are the caller's, so a failure later can take the import back.
Destination openDestination(const QString& destination, const HeaderLines& header, const SourceText& text,
                            std::unique_ptr<dbf::Table>& table, fs::path& createdTable, bool matchFieldNames)
{
    // Per column: the position of its field in userFields(); Skip for an
    // auto-increment field, Missing for a name the table lacks.
    constexpr int Skip = -1;
    constexpr int Missing = -2;
    Destination result;
    std::vector<int>& positions = result.positions;
    std::vector<std::string>& missingNames = result.missingNames;
    const QFileInfo destinationInfo(destination);
    sql::Connection connection(toPath(destinationInfo.absolutePath()), codepage::systemAnsiCodePage());
    // The file a statement naming the destination means: ".dbf" added to a
    // name without extension, found in any letter case.
    result.tablePath = connection.newTablePath(toPath(destinationInfo.absoluteFilePath()).string());
    if (fs::exists(result.tablePath)) {
        table = dbf::Table::open(result.tablePath, dbf::OpenOptions{.writable = true});
        const std::vector<int>& userFields = table->userFields();
        if (matchFieldNames && header.namesRow) {
            // Each column goes to the field of its name; the others are left out.
            for (const std::string& name : splitHeaderLine(header.line1, header.fullDelimiter, 1, text)) {
                const int fieldIdx = table->fieldIndex(QString::fromStdString(name).trimmed().toStdString());
                const auto found = std::find(userFields.begin(), userFields.end(), fieldIdx);
                positions.push_back(found == userFields.end() || table->fields()[fieldIdx].isAutoinc()
                                        ? Skip
                                        : static_cast<int>(found - userFields.begin()));
            }
            for (int position = 0; position < static_cast<int>(userFields.size()); ++position) {
                if (std::find(positions.begin(), positions.end(), position) == positions.end() &&
                    !table->fields()[userFields[static_cast<size_t>(position)]].isAutoinc())
                    result.blankPositions.push_back(position);
            }
        } else {
            for (int fieldIdx : userFields)
                positions.push_back(table->fields()[fieldIdx].isAutoinc() ? Skip
                                                                          : static_cast<int>(positions.size()));
        }
        table->beginChanges();
    } else {
        const NewTable created =
            newTableFrom(header.line1, header.line2, header.namesRow, header.typesRow, header.fullDelimiter, text);
        connection.execute("CREATE TABLE " + quotedFileName(destinationInfo.absoluteFilePath()).toStdString() +
                           " (" + created.fieldList + ")");
        createdTable = result.tablePath;
        table = dbf::Table::open(result.tablePath, dbf::OpenOptions{.writable = true});
        const std::vector<int>& userFields = table->userFields();
        for (size_t column = 0; column < created.names.size(); ++column) {
            const int fieldIdx = table->fieldIndex(created.names[column]);
            const auto found = std::find(userFields.begin(), userFields.end(), fieldIdx);
            if (created.autoinc[column] && found != userFields.end()) {
                positions.push_back(Skip);
            } else if (found == userFields.end()) {
                positions.push_back(Missing);
                missingNames.push_back(created.names[column]);
            } else {
                positions.push_back(static_cast<int>(found - userFields.begin()));
            }
        }
    }
    return result;
}

/// Puts the values of one line into the fields their columns go to. A text a
/// field cannot take is stored as NULL.
void fillRow(std::vector<Value>& row, std::vector<std::string>& values, size_t valueCount,
             const std::vector<int>& positions, const dbf::Table& table)
{
    const std::vector<int>& userFields = table.userFields();
    for (size_t column = 0; column < positions.size(); ++column) {
        if (positions[column] < 0)
            continue;
        Value& value = row[static_cast<size_t>(positions[column])];
        value.kind = Value::Kind::Text;
        if (column < valueCount)
            value.bytes.swap(values[column]);
        replacePilcrows(value.bytes);
        const dbf::Field& field = table.fields()[userFields[static_cast<size_t>(positions[column])]];
        try {
            sql::fitToField(value, field);
        } catch (const sql::SqlError&) {
            const bool dated =
                (field.type == 'D' || field.type == 'T') && readDisplayMoment(value.bytes, field.type, value);
            if (!dated)
                value.clear();
        }
    }
}

} // namespace

qint64 CountLines(const QString& file)
{
    try {
        const FileBytes bytes(file);
        const std::string_view data = bytes.data();
        if (static_cast<qint64>(data.size()) < EstimateFromSize)
            return countLinesExactly(data);
        const size_t cr = data.find('\r');
        if (cr == std::string_view::npos)
            return countLinesExactly(data);
        // nearbyint rounds halves to even under the default rounding mode.
        const double perLine = static_cast<double>(cr + 1);
        const double lines = std::nearbyint(static_cast<double>(data.size()) / perLine);
        return static_cast<qint64>(lines + std::nearbyint(lines * 0.1));
    } catch (const std::exception&) {
        return 0;
    }
}

QString ImportCSV(int startRow, int rowCount, const QString& source, Progress* progress, bool typesRow, bool namesRow,
                  const QString& delimiter, const QString& destination, const CsvImportOptions& options)
{
    ExportingScope busy;
    QString lastError;
    // What a failure takes back: the records appended to an existing table
    // (through its change journal), or the whole table this import created.
    std::unique_ptr<dbf::Table> table;
    fs::path createdTable;
    try {
        const FileBytes bytes(source);
        SourceText text;
        text.fileName = QFileInfo(source).fileName();

        // A file read as UTF-8 may open with a byte order mark; it is not part
        // of the first value.
        std::string_view data = bytes.data();
        if (options.codePage == codepage::Utf8CodePage && data.substr(0, 3) == "\xEF\xBB\xBF")
            data.remove_prefix(3);
        refuseBinary(data, text);
        // Every line up to the real end is imported, so the count is exact here
        // whatever the file's size (CountLines only estimates large files).
        qint64 last = countLinesExactly(data) - 1;
        if (last < 1)
            return QCoreApplication::translate("TfrmDorvak", "CSV file is empty!", "IDS_145");

        const QString delimiterText =
            delimiter.compare(QLatin1String("\\t"), Qt::CaseInsensitive) == 0 ? QStringLiteral("\t") : delimiter;
        if (delimiterText.isEmpty())
            throw std::runtime_error("no delimiter was given");
        const std::string fullDelimiter = delimiterText.toStdString();
        const std::string splitter = splitCharacter(delimiterText);

        const codepage::Codec* codec =
            codepage::Codec::forCodePage(options.codePage ? options.codePage : codepage::systemAnsiCodePage());
        if (!codec)
            codec = codepage::Codec::forCodePage(1252);
        text.codec = codec;
        LineCursor header(data);
        std::string_view raw;
        std::string line1;
        std::string line2;
        if (header.next(raw))
            codec->decodeAppend(reinterpret_cast<const uint8_t*>(raw.data()), raw.size(), line1);
        if (header.next(raw))
            codec->decodeAppend(reinterpret_cast<const uint8_t*>(raw.data()), raw.size(), line2);

        const Destination target =
            openDestination(destination, {line1, line2, namesRow, typesRow, fullDelimiter}, text, table, createdTable,
                            options.matchFieldNames);
        const std::vector<int>& positions = target.positions;
        const std::vector<std::string>& missingNames = target.missingNames;
        const fs::path& tablePath = target.tablePath;
        // The fields no column goes to, when columns go by name, are left blank.
        std::vector<Value> blanks(table->userFields().size());
        for (int position : target.blankPositions)
            blanks[static_cast<size_t>(position)] =
                model::blankValue(table->fields()[table->userFields()[static_cast<size_t>(position)]]);

        const qint64 first = std::max(startRow, 1) - 1;
        if (rowCount != 0)
            last = std::min<qint64>(last, static_cast<qint64>(startRow) + rowCount - 2);
        ProgressScope shown(progress, std::max<qint64>(0, last - first),
                            importMessageFormat(QFileInfo(source).fileName(), recordsCompletedText()));

        RecordWriter writer(*table, [&](qint64 lineIdx, const std::string& message) {
            lastError = QCoreApplication::translate("TfrmDorvak", "Error in row #", "strSErrorInRowNum")
                        + QStringLiteral(" %1:\r\n").arg(lineIdx) + QString::fromStdString(message);
            if (progress)
                progress->ShowWarning(lastError);
        });
        LineCursor cursor(data);
        cursor.skip(first);
        std::string decoded;
        std::vector<std::string> values;
        size_t valueCount = 0;
        bool sawValues = false;
        const qint64 lastInFile = countLinesExactly(data) - 1;
        for (qint64 lineIdx = first; lineIdx <= last; ++lineIdx) {
            decoded.clear();
            if (cursor.next(raw))
                codec->decodeAppend(reinterpret_cast<const uint8_t*>(raw.data()), raw.size(), decoded);
            // A quoted value may hold line breaks (RFC 4180): while a quote is
            // left open, the record goes on with the next line, its line end
            // kept. Messages and the row count name the line it began on.
            const qint64 recordLine = lineIdx;
            bool whole = splitValues(decoded, splitter, values, valueCount);
            while (!whole && lineIdx < lastInFile && !cursor.lineBreak().empty()) {
                decoded += cursor.lineBreak();
                ++lineIdx;
                if (cursor.next(raw))
                    codec->decodeAppend(reinterpret_cast<const uint8_t*>(raw.data()), raw.size(), decoded);
                whole = splitValues(decoded, splitter, values, valueCount);
            }
            // A line the columns cannot take whole ends the import: a value
            // dropped, or one running on past its line, would go unnoticed.
            if (!whole)
                throw std::runtime_error(text.lineProblem(recordLine + 1, QCoreApplication::translate(
                                                                           "TfrmDorvak",
                                                                           "a quoted value has no closing quote",
                                                                           "strSCsvOpenQuote"))
                                             .toStdString());
            if (valueCount > positions.size())
                throw std::runtime_error(
                    text.lineProblem(recordLine + 1, QCoreApplication::translate("TfrmDorvak",
                                                                             "more values (%1) than fields (%2)",
                                                                             "strSCsvTooManyValues")
                                                      .arg(valueCount)
                                                      .arg(positions.size()))
                        .toStdString());
            if (valueCount > 0) {
                if (!missingNames.empty()) {
                    throw std::runtime_error(dbf::quotedName(tablePath) + " has no field '" + missingNames.front() +
                                             "'");
                }
                // The first line with values shows whether any column has a
                // field to go to (auto-increment fields take none): without one,
                // every record would be blank.
                if (!sawValues) {
                    sawValues = true;
                    if (std::none_of(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(valueCount),
                                     [](int position) { return position >= 0; }))
                        throw std::runtime_error(
                            QCoreApplication::translate("TfrmDorvak", "%1: no field in common with %2",
                                                        "strSCsvNoCommonField")
                                .arg(text.fileName, QString::fromStdString(dbf::quotedName(tablePath)))
                                .toStdString());
                }
                std::vector<Value>& row = writer.nextRow(recordLine);
                for (int position : target.blankPositions)
                    row[static_cast<size_t>(position)] = blanks[static_cast<size_t>(position)];
                fillRow(row, values, valueCount, positions, *table);
            }
            if (lineIdx % 10 == 0 && progress && !shown.update(lineIdx))
                break;
        }
        // Cancel ends up here too: the records stored so far stay.
        writer.flush();
        table->flush();
        if (table->inChanges())
            table->commitChanges();
    } catch (const std::exception& error) {
        // Nothing of a failed import stays: an existing table is put back as it
        // was, a table made for it is removed.
        try {
            if (table && table->inChanges())
                table->rollbackChanges();
        } catch (const std::exception&) {
        }
        table.reset();
        if (!createdTable.empty()) {
            std::error_code ignored;
            for (const char* extension : {".fpt", ".dbt"}) {
                if (const std::optional<fs::path> memo = dbf::findCompanion(createdTable, extension))
                    fs::remove(*memo, ignored);
            }
            fs::remove(createdTable, ignored);
        }
        return QString::fromStdString(error.what());
    }
    return lastError;
}

} // namespace dorvak::impexp
