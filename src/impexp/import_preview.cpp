// import_preview.cpp: the head of a CSV file, field types inferred from it, and
// the table the wizard makes for an import into a new table.
//
// The head is cut at record boundaries: a line whose double quotes leave a quote
// open goes on in the next line, as the import reads a quoted line break. The
// types are inferred from the values the import itself reads (the head is
// imported into a scratch table of character fields and read back), so the
// splitting rules live in one place.
#include "impexp/import_preview.h"

#include "engine/codepage/system_code_page.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/date_time.h"
#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "impexp/csv_import.h"
#include "impexp/file_path.h"
#include "model/dataset.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace dorvak::impexp {

namespace fs = std::filesystem;

// Reads with QFile::readLine and counts a record only when the quotes balance again, so a record
// is the run of lines from one balanced point to the next. The loop stops after `records` records,
// at the end of the file, or when the byte budget is spent; a `records` of 0 or less gives an
// empty head.
QByteArray CsvHead(const QString& source, qint64 records, qint64 maxBytes)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open '" + QFileInfo(source).fileName().toStdString() +
                                 "': " + file.errorString().toStdString());
    QByteArray head;
    bool quoteOpen = false;
    qint64 taken = 0;
    while (taken < records && !file.atEnd()) {
        // room is what is left of maxBytes; once it reaches 0, no further line is read, however
        // short.
        const qint64 room = maxBytes - head.size();
        if (room <= 0)
            break;
        const QByteArray line = file.readLine(room + 1); // readLine counts a terminating NUL
        // An empty read ends the loop, so a failing device cannot keep it spinning. The file's
        // last line may have no line end and is still kept.
        if (line.isEmpty() || (!line.endsWith('\n') && !file.atEnd()))
            break; // a line cut by the limit is left out
        head += line;
        // Quote parity per line: `a,"x` (one quote) opens a record that `y",b` (one quote) closes,
        // so those two lines make one record. A doubled "" inside a value adds two quotes and
        // changes nothing.
        if (line.count('"') % 2 != 0)
            quoteOpen = !quoteOpen;
        if (!quoteOpen)
            ++taken;
    }
    return head;
}

// Walks the head one sequence at a time, sized by the lead byte's high bits: below 0x80 one byte,
// 110xxxxx two, 1110xxxx three, 11110xxx four. A continuation byte, or 0xF8 and above, as a lead
// is refused.
bool LooksLikeUtf8(const QByteArray& head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        return true;
    bool multiByte = false;
    for (qsizetype at = 0; at < head.size();) {
        const auto lead = static_cast<uchar>(head[at]);
        const int length = lead < 0x80             ? 1
                           : (lead & 0xE0) == 0xC0 ? 2
                           : (lead & 0xF0) == 0xE0 ? 3
                           : (lead & 0xF8) == 0xF0 ? 4
                                                   : 0;
        // Leads 0xC0 and 0xC1 can only start overlong forms of ASCII characters.
        if (length == 0 || (length == 2 && lead < 0xC2))
            return false;
        // The head may end inside a character; that tail is ignored, and the answer rests on the
        // bytes before it.
        if (at + length > head.size())
            break; // a sequence cut by the end of the head
        for (int idx = 1; idx < length; ++idx) {
            if ((static_cast<uchar>(head[at + idx]) & 0xC0) != 0x80)
                return false;
        }
        multiByte = multiByte || length > 1;
        at += length;
    }
    // For "caf" followed by C3 A9, the pair is a valid two-byte sequence and the answer is true;
    // plain "cafe" has no multi-byte sequence and gives false.
    return multiByte;
}

void WriteCsvHead(const QString& source, qint64 records, const QString& target)
{
    // Uses CsvHead's default byte limit. A failed open and a short write both count as failures,
    // and the message names the target.
    const QByteArray head = CsvHead(source, records);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(head) != head.size())
        throw std::runtime_error("cannot write '" + target.toStdString() + "': " + out.errorString().toStdString());
}

namespace {

// Compared in lower case, so "TRUE" and ".Y." match, while "1", "0", "yes" and "no" do not.
bool isLogical(const QString& text)
{
    static const QStringList words = {QStringLiteral("t"),    QStringLiteral("f"),     QStringLiteral("y"),
                                      QStringLiteral("n"),    QStringLiteral(".t."),   QStringLiteral(".f."),
                                      QStringLiteral("true"), QStringLiteral("false"), QStringLiteral(".y."),
                                      QStringLiteral(".n.")};
    return words.contains(text.toLower());
}

bool isDate(const QString& text, const QString& localDateFormat)
{
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // A text of ISO shape is judged by ISO alone: "2024-02-30" fails here and is never tried in
    // the local format. An empty local format allows ISO dates only.
    if (iso.match(text).hasMatch())
        return QDate::fromString(text, Qt::ISODate).isValid();
    return !localDateFormat.isEmpty() && QDate::fromString(text, localDateFormat).isValid();
}

} // namespace

QString InferFieldType(const QStringList& values, const QString& localDateFormat)
{
    // Group 1 is the sign, 2 the digits before the point, 3 the digits after it. "12", "-3.25",
    // ".5" and "7." all match; "+" and "." match too, but they have no digit and are refused just
    // below.
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    bool allIntegers = true;
    bool allNumbers = true;
    bool allDates = true;
    bool allLogicals = true;
    bool any = false;
    qsizetype intDigits = 1; // digits before the point, with the sign
    qsizetype decimals = 0;
    // Measured on the untrimmed values, blank ones included, so padding counts toward a Character
    // width.
    qsizetype longest = 1;
    // Turns false when any numeric value fails toInt, such as "3000000000" or "1.5".
    bool fitsInt32 = true;
    for (const QString& raw : values) {
        const QString text = raw.trimmed();
        longest = std::max(longest, raw.size());
        if (text.isEmpty())
            continue;
        any = true;
        const QRegularExpressionMatch m = number.match(text);
        const bool numeric = m.hasMatch() && (m.capturedLength(2) > 0 || m.capturedLength(3) > 0);
        if (numeric) {
            // Each value's integer part counts its sign and at least one digit: "-.5" counts 2 and
            // "123" counts 3. decimals keeps the longest fraction seen.
            intDigits = std::max(intDigits, m.capturedLength(1) + std::max<qsizetype>(1, m.capturedLength(2)));
            decimals = std::max(decimals, m.capturedLength(3));
            if (m.capturedLength(3) > 0 || text.endsWith('.'))
                allIntegers = false;
            bool ok = false;
            text.toInt(&ok);
            fitsInt32 = fitsInt32 && ok;
        } else {
            allNumbers = false;
            allIntegers = false;
        }
        allDates = allDates && isDate(text, localDateFormat);
        allLogicals = allLogicals && isLogical(text);
    }
    if (!any)
        return QStringLiteral("Character(1,0)");
    // A column of 0 and 1 is read as numbers, not as logicals.
    if (allIntegers && fitsInt32)
        return QStringLiteral("Integer(4,0)");
    // Traced on "12.5", "-3.25" and "100": intDigits is 3 and decimals 2, so the width is 3 + 2 +
    // 1 = 6 and the type Numeric(6,2). An integer column beyond the int32 range lands here too:
    // "3000000000" gives Numeric(10,0). A width over 20 falls through to the text types.
    if (allNumbers) {
        const qsizetype width = intDigits + (decimals > 0 ? decimals + 1 : 0);
        if (width <= 20)
            return QStringLiteral("Numeric(%1,%2)").arg(width).arg(decimals);
    }
    if (allLogicals)
        return QStringLiteral("Logical(1,0)");
    if (allDates)
        return QStringLiteral("Date(8,0)");
    // A column whose longest value has 253 characters is still Character(253,0); from 254 on it is
    // a Memo.
    if (longest >= 254)
        return QStringLiteral("Memo(4,0)");
    return QStringLiteral("Character(%1,0)").arg(longest);
}

// The head file and the scratch table share a millisecond stamp in their names, so they do not
// collide with another run's files in the same folder. The Cleanup object removes both on every
// way out, a thrown error included.
std::vector<ImportColumn> InferCsvColumns(const QString& source, const QString& delimiter, bool namesRow, int startRow,
                                          int codePage, const QString& scratchFolder, int sampleRecords)
{
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString headFile = QDir(scratchFolder).filePath(QStringLiteral("infer_%1.csv").arg(stamp));
    const QString scratch = QDir(scratchFolder).filePath(QStringLiteral("infer_%1.dbf").arg(stamp));
    struct Cleanup {
        QString head;
        QString table;
        ~Cleanup()
        {
            QFile::remove(head);
            RemoveTableFiles(table);
        }
    } cleanup{headFile, scratch};

    // The rows before the start row stay in the head, so the import counts rows as it would in the
    // full file: start row 2 with 1000 samples writes 1001 records.
    WriteCsvHead(source, std::max(startRow, 1) - 1 + sampleRecords, headFile);
    // The scratch fields are Character(254): a value that fills one is taken
    // for a long text (a memo).
    CsvImportOptions options;
    options.codePage = codePage;
    const QString error =
        ImportCSV(std::max(startRow, 1), 0, headFile, nullptr, false, namesRow, delimiter, scratch, options);
    // A message alone is not a failure, because refused records still leave a scratch table to
    // read; the message becomes the error only when no table was made.
    if (!QFileInfo::exists(scratch))
        throw std::runtime_error(error.toStdString());

    // Declared after cleanup, so this table object is destroyed before Cleanup's destructor
    // removes its files (locals end in reverse order).
    std::unique_ptr<dbf::Table> table = dbf::Table::open(toPath(scratch));
    const std::vector<int>& fields = table->userFields();
    std::vector<QStringList> values(fields.size());
    for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
        for (size_t column = 0; column < fields.size(); ++column) {
            const dbf::Value value = table->value(recNo, fields[column]);
            // A value of any other kind, or a NULL, becomes an empty text, which InferFieldType
            // skips.
            QString text = value.kind == dbf::Value::Kind::Text ? QString::fromStdString(value.bytes) : QString();
            while (text.endsWith(u' '))
                text.chop(1); // the padding of the scratch field
            values[column].append(text);
        }
    }
    std::vector<ImportColumn> columns;
    const QString localFormat = model::displayDateFormat();
    for (size_t column = 0; column < fields.size(); ++column) {
        ImportColumn col;
        col.name = QString::fromStdString(table->fields()[fields[column]].name);
        col.type = InferFieldType(values[column], localFormat);
        columns.push_back(col);
    }
    return columns;
}

// Builds one field list, with each name in brackets followed by its type's definition, and runs a
// single CREATE TABLE on the full path. Every column is checked before anything is created, so a
// bad name or type leaves no file.
void CreateImportTable(const QString& destination, const std::vector<ImportColumn>& columns)
{
    std::string list;
    for (const ImportColumn& column : columns) {
        const QString name = column.name.trimmed();
        requireFieldName(name);
        const TypeText type = parseTypeText(column.type, name);
        if (!type.letter)
            throw std::runtime_error("field '" + name.toStdString() + "': '" + column.type.toStdString() +
                                     "' is not a field type");
        if (!list.empty())
            list += ", ";
        std::string definition = type.definition();
        // A definition that begins "B(8," loses the 8: "B(8,2)" becomes "B(2)".
        if (definition.rfind("B(8,", 0) == 0)
            definition = "B(" + definition.substr(4);
        list += "[" + name.toStdString() + "] " + definition;
    }
    // Checked after the loop: any bad column has already thrown, so this only catches an empty
    // column list.
    if (list.empty())
        throw std::runtime_error("a new table needs at least one field");
    const QFileInfo info(destination);
    // The connection opens on the destination's folder in the system ANSI code page.
    // quotedFileName throws UnquotableFileName for a path it cannot quote.
    sql::Connection connection(toPath(info.absolutePath()), codepage::systemAnsiCodePage());
    connection.execute("CREATE TABLE " + quotedFileName(info.absoluteFilePath()).toStdString() + " (" + list + ")");
}

PreviewRows ReadPreviewRows(const QString& tableFile, int maxRows)
{
    PreviewRows result;
    std::unique_ptr<dbf::Table> table = dbf::Table::open(toPath(tableFile));
    const std::vector<int>& fields = table->userFields();
    for (int fieldIdx : fields)
        result.names.append(QString::fromStdString(table->fields()[fieldIdx].name));
    // A negative maxRows reads no record, though the names are still filled; a table of 500
    // records read with maxRows 10 gives 10 rows.
    const uint32_t count = std::min<uint32_t>(table->recordCount(), static_cast<uint32_t>(std::max(maxRows, 0)));
    for (uint32_t recNo = 1; recNo <= count; ++recNo) {
        std::vector<std::optional<QString>> row;
        for (int fieldIdx : fields) {
            const dbf::Field& field = table->fields()[fieldIdx];
            const dbf::Value value = table->value(recNo, fieldIdx);
            using Kind = dbf::Value::Kind;
            QString text;
            switch (value.kind) {
            case Kind::Null:
                // continue moves on to the next field: the NULL already has its empty entry and
                // must skip the text entry added below.
                row.emplace_back();
                continue;
            case Kind::Logical:
                text = value.blank ? QString() : value.logical ? QStringLiteral("T") : QStringLiteral("F");
                break;
            case Kind::Integer:
                text = value.blank ? QString() : QString::number(value.integer);
                break;
            case Kind::Double:
                text = value.blank ? QString() : QString::number(value.number, 'f', field.decimals);
                break;
            case Kind::Currency:
                // The stored integer is in ten-thousandths: 123450 is shown as "12.3450".
                text = QString::number(static_cast<double>(value.integer) / 10000.0, 'f', 4);
                break;
            case Kind::Date:
            case Kind::DateTime:
                // A date-time shows its date only; its time is not read.
                text = value.blank ? QString()
                                   : QString::fromStdString(dbf::isoDate(dbf::civilFromJulianDay(value.julianDay)));
                break;
            case Kind::Text:
                text = QString::fromStdString(value.bytes);
                break;
            case Kind::Binary:
                text = QStringLiteral("(binary)");
                break;
            }
            // Trailing blanks are removed for every kind; for text they are the field's padding.
            while (text.endsWith(u' '))
                text.chop(1);
            row.emplace_back(text);
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

// Collects the target's user fields, in the target's order, that the source also has.
// Autoincrement fields are left out, so the statement assigns them no value. Both tables are
// closed before the statement runs on the same files.
void AppendCommonFields(const QString& source, const QString& target)
{
    std::unique_ptr<dbf::Table> from = dbf::Table::open(toPath(source));
    std::unique_ptr<dbf::Table> to = dbf::Table::open(toPath(target));
    QStringList common;
    for (int fieldIdx : to->userFields()) {
        const dbf::Field& field = to->fields()[static_cast<size_t>(fieldIdx)];
        if (!field.isAutoinc() && from->fieldIndex(field.name) >= 0)
            common << QString::fromStdString(field.name); // names of the table: letters, digits, underscores
    }
    from.reset();
    to.reset();
    if (common.isEmpty())
        throw std::runtime_error("'" + QFileInfo(source).fileName().toStdString() + "' and '" +
                                 QFileInfo(target).fileName().toStdString() + "' have no field in common");
    const QString fields = common.join(QStringLiteral(", "));
    sql::Connection connection(toPath(QFileInfo(target).absolutePath()));
    // %2 appears twice, and QString::arg replaces both with the field list, giving for example
    // INSERT INTO "/d/t.dbf" (NAME, CITY) SELECT NAME, CITY FROM "/d/s.dbf".
    connection.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                           .arg(quotedFileName(QFileInfo(target).absoluteFilePath()), fields,
                                quotedFileName(QFileInfo(source).absoluteFilePath()))
                           .toStdString());
}

// The error_code overloads make a missing file no error, so this can be called for a table that
// never came to be. The companion files go before the table file.
void RemoveTableFiles(const QString& table)
{
    const fs::path path = toPath(table);
    std::error_code ignored;
    for (const char* extension : {".fpt", ".dbt", ".cdx"}) {
        if (const std::optional<fs::path> companion = dbf::findCompanion(path, extension))
            fs::remove(*companion, ignored);
    }
    fs::remove(path, ignored);
}

} // namespace dorvak::impexp
