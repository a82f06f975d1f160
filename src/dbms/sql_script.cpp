// sql_script.cpp: the statements of an SQL script, built from the table's
// columns and values, and the script file in its encoding.
//
// A statement is assembled with CR LF between its lines and handed on split at
// CR LF, so a text value holding a line break (with the CR/LF replacement off)
// crosses lines in the editor and comes back whole in the file.
#include "dbms/sql_script.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/date_time.h"
#include "engine/dbf/dbf_error.h"
#include "impexp/file_path.h"
#include "impexp/output_file.h"
#include "model/dataset.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <string>

namespace dorvak::dbms {

namespace {

// Statement lines are joined with this, and emitLines splits at it again.
const QString CrLf = QStringLiteral("\r\n");
// Stands in for CR LF inside texts when replaceCrLf is set.
constexpr QChar Pilcrow = QChar(0x00B6);

// Hands each CR LF separated piece to the sink: "a\r\nb" gives "a" and "b", text without CR LF
// gives one line, and a trailing CR LF gives a final empty line; a lone LF stays inside its line.
void emitLines(const QString& text, const ScriptLineSink& sink)
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(CrLf, start);
        if (end < 0) {
            sink(text.mid(start));
            return;
        }
        sink(text.mid(start, end - start));
        start = end + 2;
    }
}

QString columnName(const model::DatasetColumn& column, const ScriptOptions& options)
{
    return scriptIdentifier(column.title, options.brackets, options.syntax);
}

// C, V and M fields are written as quoted texts.
bool isTextField(char type)
{
    return type == 'C' || type == 'V' || type == 'M';
}

/// The date or datetime of `value` in the script's format.
QString formatDate(const dbf::Value& value, const QString& format)
{
    // The stored Julian day becomes a calendar date; a Date value keeps midnight as its time.
    const dbf::CivilDate civil = dbf::civilFromJulianDay(value.julianDay);
    const QDate date(civil.year, civil.month, civil.day);
    QTime time(0, 0);
    if (value.kind == dbf::Value::Kind::DateTime)
        time = QTime::fromMSecsSinceStartOfDay(value.milliseconds);
    const QDateTime moment(date, time);
    // A blank format falls back to the fixed patterns, with the date alone for a Date value.
    if (format.trimmed().isEmpty())
        return moment.toString(value.kind == dbf::Value::Kind::Date ? QStringLiteral("yyyy-MM-dd")
                                                                    : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return moment.toString(format);
}

/// One value of an INSERT.
QString valueText(const model::Dataset& dataset, const model::DatasetRecord& record, int columnIdx,
                  const ScriptOptions& options, const QString& quote, std::string& buffer)
{
    const model::DatasetColumn& column = dataset.column(columnIdx);
    const dbf::Value& value = record.values[static_cast<size_t>(columnIdx)];
    // The checks run in order: NULL or blob, text, date, logical, then the displayed text for
    // everything else; a blob column always writes NULL whatever it holds.
    if (value.isNull() || column.isBlob())
        return QStringLiteral("NULL");
    const char type = column.fieldType;
    // A value of text kind is quoted even when the field type is not a text type.
    if (isTextField(type) || value.kind == dbf::Value::Kind::Text) {
        // The stored text keeps its trailing blanks; the display text would not.
        QString text = QString::fromUtf8(value.bytes);
        if (options.trimSpaces) {
            // Only spaces are trimmed, so "ab  " becomes "ab" while trailing tabs stay.
            qsizetype end = text.size();
            while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
                --end;
            text.truncate(end);
        }
        // Without the replacement, a CR LF in the literal makes emitLines split the statement
        // there, and the file writer puts CR LF back between the pieces.
        if (options.replaceCrLf)
            text.replace(CrLf, QString(Pilcrow));
        return scriptLiteral(text, quote, options.syntax);
    }
    if (value.kind == dbf::Value::Kind::Date || value.kind == dbf::Value::Kind::DateTime) {
        // An empty date has no value a server would take: NULL.
        if (value.blank)
            return QStringLiteral("NULL");
        return scriptLiteral(formatDate(value, options.dateFormat), quote, options.syntax);
    }
    // A blank logical, or any logical with replaceBool off, falls through to its displayed text.
    if (value.kind == dbf::Value::Kind::Logical && options.replaceBool && !value.blank)
        return value.logical ? QStringLiteral("1") : QStringLiteral("0");
    // buffer is shared across calls to hold the displayed bytes.
    QString text = QString::fromUtf8(dataset.text(record, columnIdx, buffer)).trimmed();
    // A blank number or logical shows as empty text, which would leave a hole in
    // the VALUES list.
    if (text.isEmpty())
        return QStringLiteral("NULL");
    // Only the first comma is changed, so a displayed "3,50" becomes 3.50; numbers go out
    // unquoted.
    if (value.kind == dbf::Value::Kind::Double || value.kind == dbf::Value::Kind::Currency || type == 'N' ||
        type == 'F' || type == 'B' || type == 'Y') {
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0)
            text[comma] = QLatin1Char('.');
    }
    return text;
}

// Each statement is followed by an optional GO line and then an empty line.
void addStatement(const QString& statement, const ScriptOptions& options, const ScriptLineSink& sink)
{
    emitLines(statement, sink);
    if (options.addGo)
        sink(QStringLiteral("GO"));
    sink(QString());
}

} // namespace

// completeBaseName drops only the last suffix: "/data/a.b.dbf" gives "a.b".
QString scriptTableName(const QString& fileName)
{
    return QFileInfo(fileName).completeBaseName();
}

QString scriptIdentifier(const QString& name, bool brackets, Dbms syntax)
{
    // Example: "a]b" becomes "[a]]b]".
    if (brackets) {
        QString inner = name;
        return QLatin1Char('[') + inner.replace(QLatin1Char(']'), QStringLiteral("]]")) + QLatin1Char(']');
    }
    // A name that is not a letter or underscore followed by letters, digits and underscores gets
    // quoted, so "my table" is enclosed in back quotes for MySQL and in double quotes for every
    // other syntax.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (plain.match(name).hasMatch())
        return name;
    const QChar quote = syntax == Dbms::MySql ? QLatin1Char('`') : QLatin1Char('"');
    QString inner = name;
    inner.replace(quote, QString(2, quote));
    return quote + inner + quote;
}

QString scriptLiteral(const QString& text, const QString& quote, Dbms syntax)
{
    if (quote.isEmpty())
        return text;
    QString inner = text;
    if (syntax == Dbms::MySql)
        inner.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // The whole quote string is doubled, so with the quote ' the text it's becomes 'it''s'; for
    // MySQL a backslash has been doubled first.
    inner.replace(quote, quote + quote);
    return quote + inner + quote;
}

ScriptResult generateScript(const model::Dataset& dataset, const QString& tableName, const ScriptOptions& options,
                            int64_t maxInserts, const QString& andSoOn, const ScriptLineSink& sink,
                            const ScriptProgress& progress)
{
    // Sections come in a fixed order: SELECT, CREATE TABLE, then the INSERTs, each only when its
    // option is set.
    ScriptResult result;
    const QString table = scriptIdentifier(tableName, options.brackets, options.syntax);
    const int columnCount = dataset.columnCount();

    if (options.select) {
        QStringList names;
        for (int columnIdx = 0; columnIdx < columnCount; ++columnIdx)
            names << columnName(dataset.column(columnIdx), options);
        addStatement(
            QStringLiteral("SELECT \r\n\t%1 \r\nFROM \r\n\t%2").arg(names.join(QStringLiteral(",\r\n\t")), table),
            options, sink);
    }

    if (options.create) {
        QStringList definitions;
        for (int columnIdx = 0; columnIdx < columnCount; ++columnIdx) {
            const model::DatasetColumn& column = dataset.column(columnIdx);
            // A General(4,0) column is always declared NULL; other columns follow acceptsNull.
            const bool nullable = column.fieldTypeText == QStringLiteral("General(4,0)") || column.acceptsNull;
            definitions << QStringLiteral("%1 %2 %3")
                               .arg(columnName(column, options), fieldTypeToDbms(column.fieldTypeText, options.syntax),
                                    nullable ? QStringLiteral("NULL") : QStringLiteral("NOT NULL"));
        }
        QString list = definitions.join(QStringLiteral(",\r\n\t"));
        // The replacement runs over the whole definition list, so a type written with "(10,0)"
        // ends as "(10)".
        list.replace(QStringLiteral(",0)"), QStringLiteral(")"));
        addStatement(QStringLiteral("CREATE TABLE %1 (\r\n\t%2);").arg(table, list), options, sink);
    }

    if (options.insert) {
        // An empty quote leaves texts and dates unquoted, since scriptLiteral then returns them as
        // they are.
        const QString quote = options.quote.trimmed();
        // A goStep below 1 is raised to 1, so the modulo below never divides by zero.
        const int goStep = std::max(1, options.goStep);
        const int64_t count = dataset.recordCount();
        // A negative maxInserts reads every record; a limit of 10 reads 10 of 500 records, and all
        // 4 of 4.
        const int64_t total = maxInserts < 0 ? count : std::min(count, maxInserts);
        QString fieldList;
        // The field list goes in as typed, without quoting.
        if (options.definedFields && !options.definedFieldList.trimmed().isEmpty())
            fieldList = QStringLiteral(" (%1)").arg(options.definedFieldList.trimmed());
        const QString head = QStringLiteral("INSERT INTO %1%2 VALUES (").arg(table, fieldList);

        model::DatasetRecord record;
        std::string buffer;
        QString statement;
        for (int64_t k = 1; k <= total; ++k) {
            // k counts positions from 1, as progress reports them, while readRecord takes the
            // zero-based position.
            dataset.readRecord(k - 1, record);
            // The deleted test uses the record's own number, not its position k.
            const bool skip = options.skipDeleted && dataset.isDeletedRecord(record.recordNumber);
            if (!skip) {
                statement = head;
                for (int columnIdx = 0; columnIdx < columnCount; ++columnIdx) {
                    if (columnIdx > 0)
                        statement += QStringLiteral(", ");
                    statement += valueText(dataset, record, columnIdx, options, quote, buffer);
                }
                statement += QStringLiteral(");");
                emitLines(statement, sink);
                ++result.inserts;
                // GO follows record positions, not written INSERTs: with goStep 100 it comes after
                // positions 100, 200 and so on, and is left out when that record is skipped.
                if (options.addGo && k % goStep == 0)
                    sink(QStringLiteral("GO"));
            }
            // Progress is asked after every position, skipped or not; a cancel returns at once,
            // without the closing empty line or andSoOn, and inserts holds the count written so
            // far.
            if (progress && !progress(k, total)) {
                result.cancelled = true;
                return result;
            }
        }
        sink(QString());
        // andSoOn closes any limited run, even one that reached every record.
        if (maxInserts >= 0)
            sink(andSoOn);
    }
    return result;
}

bool writeScriptFile(const QString& fileName, ScriptEncoding encoding, int ansiCodePage,
                     const std::function<bool(const ScriptLineSink&)>& produce, QString* error)
{
    try {
        impexp::OutputFile file(impexp::toPath(fileName), impexp::OutputFile::Mode::Replace);
        const codepage::Codec* ansi = codepage::Codec::forCodePage(ansiCodePage);
        // An unknown ansiCodePage falls back to code page 1252.
        if (!ansi)
            ansi = codepage::Codec::forCodePage(1252);
        // The mark goes out before any line; ANSI gets none.
        if (encoding == ScriptEncoding::Utf16)
            file.write(std::string_view("\xFF\xFE", 2));
        else if (encoding == ScriptEncoding::Utf8)
            file.write(std::string_view("\xEF\xBB\xBF", 3));
        std::string bytes;
        // The sink encodes and writes each line as it arrives, reusing one byte buffer, so no more
        // than one line is held.
        const ScriptLineSink sink = [&](const QString& line) {
            bytes.clear();
            if (encoding == ScriptEncoding::Utf16) {
                for (const QChar c : line) {
                    const char16_t unit = c.unicode();
                    // Each UTF-16 unit goes low byte first: the pilcrow U+00B6 is written as B6
                    // 00.
                    bytes.push_back(static_cast<char>(unit & 0xFF));
                    bytes.push_back(static_cast<char>(unit >> 8));
                }
                // The line end is CR LF as two UTF-16 units.
                bytes.append("\r\0\n\0", 4);
            } else {
                const QByteArray utf8 = line.toUtf8();
                if (encoding == ScriptEncoding::Utf8)
                    bytes.assign(utf8.constData(), static_cast<size_t>(utf8.size()));
                else
                    ansi->encodeAppend(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), bytes);
                bytes.append("\r\n");
            }
            file.write(bytes);
        };
        // A false from produce counts as a cancel, and commit is never reached.
        if (!produce(sink)) {
            if (error)
                *error = QStringLiteral("cancelled");
            return false; // the temporary file goes with `file`; the old script stays
        }
        file.commit();
        return true;
    } catch (const std::exception& e) {
        // Failures thrown while opening, writing or committing come back as the message.
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace dorvak::dbms
