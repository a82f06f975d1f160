// xml_import.cpp: the XML import of the program's own table document.
//
// The document is read twice with QXmlStreamReader: a first pass checks that it
// is well-formed and counts the records (the progress maximum), the second
// reads definitions and records, so a large file is never held as a tree.
//
// Dates are stored as the ISO text gives them. Going through a two-digit-year
// text (mm/dd/yy) and reading it back would move dates before 1950 or after
// 2049 into another century. Day 0 of the serial calendar, 1899-12-30, is how
// the export writes an empty date and what ParseISODate gives for a text that
// names no date, so it is stored as the empty date.

#include "impexp/xml_import.h"
#include "impexp/xml_guard.h"
#include "impexp/file_path.h"

#include "engine/codepage/codec.h"
#include "engine/codepage/system_code_page.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "engine/sql/functions_date.h"
#include "engine/sql/sql_error.h"
#include "engine/sql/value_binding.h"
#include "impexp/csv_import.h"
#include "impexp/progress.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace dorvak::impexp {

namespace fs = std::filesystem;
using dbf::Value;

namespace {

constexpr char16_t ForbiddenCharacter = 0x12;
const QString Placeholder = QStringLiteral("{~!@#}|{~!@#}");
const QDate SerialDayZero(1899, 12, 30);

int partNumber(const QString& part)
{
    bool ok = false;
    const int number = part.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::runtime_error("'" + part.toStdString() + "' is not a valid integer value");
    return number;
}

/// The document as the reader gets it: the stored bytes, or, after a failed
/// first reading, the text with U+0012 set aside.
struct Document {
    QByteArray bytes;
    QString text;
    bool recovered = false;

    void feed(QXmlStreamReader& reader) const
    {
        if (recovered)
            reader.addData(text);
        else
            reader.addData(bytes);
    }
    QString restored(QString value) const
    {
        if (recovered)
            value.replace(Placeholder, QString(QChar(ForbiddenCharacter)));
        return value;
    }
};

QString readerError(const QXmlStreamReader& reader)
{
    return QStringLiteral("line %1, column %2: %3")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber())
        .arg(reader.errorString());
}

/// Reads the whole document once: its root's name and the number of the root's
/// child elements; the reader's error when it is not well-formed.
std::optional<QString> outline(const Document& document, QString& rootName, qint64& rootChildren)
{
    QXmlStreamReader reader;
    document.feed(reader);
    int depth = 0;
    rootChildren = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1)
                rootName = reader.name().toString();
            else if (depth == 2)
                ++rootChildren;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError())
        return readerError(reader);
    return std::nullopt;
}

/// The file's text for the second reading. Our export writes UTF-8, so bytes that
/// are valid UTF-8 are read as such (reading them in the ANSI code page would
/// garble every non-ASCII character); anything else is system ANSI text.
QString recoveryText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        const std::string decoded = codepage::decode(codepage::systemAnsiCodePage(),
                                                     std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        text = QString::fromStdString(decoded);
    }
    return text;
}

bool nullAllowed(const QString& text, const QString& fieldName)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (!ok) {
        throw std::runtime_error("field '" + fieldName.toStdString() + "': Null is '" + text.toStdString() +
                                 "', not True or False");
    }
    return number != 0;
}

struct Definition {
    QString name;
    QString type;
    QString null;
};

/// The CREATE TABLE field list of the definitions, every name and type checked.
std::string fieldListOf(const std::vector<Definition>& definitions)
{
    std::string list;
    for (const Definition& definition : definitions) {
        requireFieldName(definition.name);
        const TypeText type = parseTypeText(definition.type, definition.name);
        if (definition.type.contains(QLatin1String("autoinc"), Qt::CaseInsensitive)) {
            list += definition.name.toStdString() + " I AUTOINC NEXTVALUE 0 STEP 1";
        } else {
            if (!type.letter) {
                throw std::runtime_error("field '" + definition.name.toStdString() + "' has the type '" +
                                         definition.type.toStdString() + "', which cannot be imported");
            }
            list += "[" + definition.name.toStdString() + "] " + type.definition();
        }
        list += nullAllowed(definition.null, definition.name) ? ", " : " NOT NULL, ";
    }
    if (list.size() >= 2)
        list.resize(list.size() - 2);
    for (size_t at = list.find("B(8,"); at != std::string::npos; at = list.find("B(8,", at))
        list.replace(at, 4, "B(");
    return list;
}

bool holdsText(char type)
{
    return type == 'C' || type == 'V' || type == 'M';
}

/// The value an element's text gives a field, as the insert would store it.
Value valueFor(const dbf::Field& field, const QString& text)
{
    // An empty element is NULL where the field takes NULL; a field that does not
    // gets its blank value, as the export wrote it (a blank number, a blank
    // logical), so a table reads back from its own document.
    if (text.isEmpty() && !holdsText(field.type) && field.acceptsNull())
        return Value::null();
    if (field.type == 'D') {
        const QDate date = ParseISODate(text);
        if (date == SerialDayZero)
            return Value::blankOf(Value::Kind::Date);
        return Value::fromDate(dbf::CivilDate{date.year(), date.month(), date.day()});
    }
    if (field.type == 'T') {
        // Read as CTOT reads a text: a text that names no moment is the empty one.
        const std::optional<sql::Moment> moment = sql::parseMomentText(text.toStdString(), true);
        if (!moment || (moment->date == dbf::CivilDate{1899, 12, 30} && !moment->hour && !moment->minute &&
                        !moment->second))
            return Value::blankOf(Value::Kind::DateTime);
        return Value::fromDateTime(moment->date, moment->hour, moment->minute, moment->second);
    }
    Value value = Value::fromText(text.toStdString());
    sql::fitToField(value, field);
    return value;
}

/// Where a value of the document goes.
struct Target {
    size_t position = 0; // in userFields()
    const dbf::Field* field = nullptr;
};

} // namespace

QDate ParseISODate(const QString& text)
{
    const qsizetype firstDash = text.indexOf('-');
    if (firstDash < 0)
        return SerialDayZero;
    const qsizetype secondDash = text.indexOf('-', firstDash + 1);
    const int year = partNumber(text.left(firstDash));
    const int month = partNumber(secondDash < 0 ? QString() : text.mid(firstDash + 1, secondDash - firstDash - 1));
    const int day = partNumber(text.mid(secondDash + 1));
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1 || year > 9999)
        return SerialDayZero;
    return date;
}

QString ImportXML(const QString& source, const QString& destination, qint64& count, Progress* progress,
                  QString* createStatement)
{
    count = 0;
    ExportingScope busy;
    std::unique_ptr<dbf::Table> table;
    std::optional<RecordWriter> writer;
    try {
        Document document;
        {
            QFile file(source);
            if (!file.open(QIODevice::ReadOnly)) {
                throw std::runtime_error("cannot open '" + QFileInfo(source).fileName().toStdString() +
                                         "': " + file.errorString().toStdString());
            }
            document.bytes = file.readAll();
        }
        RefuseExternalEntities(document.bytes, QFileInfo(source).fileName());
        QString rootName;
        qint64 rootChildren = 0;
        if (outline(document, rootName, rootChildren)) {
            document.text = recoveryText(document.bytes);
            document.text.replace(QChar(ForbiddenCharacter), Placeholder);
            document.recovered = true;
            document.bytes.clear();
            if (std::optional<QString> error = outline(document, rootName, rootChildren))
                throw std::runtime_error(error->toStdString());
        }
        if (rootName != QLatin1String("HEAD"))
            throw std::runtime_error("the document has no HEAD element");

        QXmlStreamReader reader;
        document.feed(reader);
        reader.readNextStartElement(); // HEAD
        if (!reader.readNextStartElement())
            throw std::runtime_error("the HEAD element holds no field definitions");
        std::vector<Definition> definitions;
        while (reader.readNextStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            definitions.push_back(Definition{attributes.value(QLatin1String("Name")).toString(),
                                             attributes.value(QLatin1String("Type")).toString(),
                                             attributes.value(QLatin1String("Null")).toString()});
            reader.skipCurrentElement();
        }

        const std::string statement = "CREATE TABLE " +
                                      quotedFileName(QFileInfo(destination).absoluteFilePath()).toStdString() + " (" +
                                      fieldListOf(definitions) + ")";
        // A refused CREATE TABLE (the file exists, say) is not an error by itself:
        // the records then go to the table of that name, as INSERT would send them.
        std::string createError;
        sql::Connection connection(toPath(QFileInfo(destination).absolutePath()), codepage::systemAnsiCodePage());
        try {
            connection.execute(statement);
        } catch (const sql::SqlError& error) {
            createError = error.what();
        }
        if (createStatement)
            *createStatement = QString::fromStdString(statement);
        try {
            table = dbf::Table::open(connection.newTablePath(toPath(QFileInfo(destination).absoluteFilePath()).string()),
                                     dbf::OpenOptions{.writable = true});
        } catch (const dbf::DbfError& error) {
            throw std::runtime_error(createError.empty() ? error.what() : createError);
        }

        // The values an element may set: the fields that are not auto-increment,
        // by upper-case name.
        QHash<QString, Target> targets;
        std::vector<Target> inserted;
        const std::vector<int>& userFields = table->userFields();
        for (const Definition& definition : definitions) {
            if (definition.type.contains(QLatin1String("autoinc"), Qt::CaseInsensitive))
                continue;
            const int fieldIdx = table->fieldIndex(definition.name.toStdString());
            const auto found = std::find(userFields.begin(), userFields.end(), fieldIdx);
            if (found == userFields.end())
                throw sql::SqlError("SQL: Column '" + definition.name.toStdString() + "' is not found.");
            const Target target{static_cast<size_t>(found - userFields.begin()), &table->fields()[fieldIdx]};
            targets.insert(definition.name.toUpper(), target);
            inserted.push_back(target);
        }

        ProgressScope shown(progress, std::max<qint64>(0, rootChildren - 1),
                            importMessageFormat(QFileInfo(source).fileName(), recordsCompletedText()));
        writer.emplace(*table, [](qint64, const std::string& message) { throw std::runtime_error(message); });
        bool rowOpen = false;
        try {
            for (qint64 recordIdx = 1; reader.readNextStartElement(); ++recordIdx) {
                std::vector<Value>& row = writer->nextRow(recordIdx);
                rowOpen = true;
                while (reader.readNextStartElement()) {
                    const QString name = reader.attributes().value(QLatin1String("Name")).toString();
                    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                    const auto target = targets.constFind(name.toUpper());
                    if (target != targets.constEnd())
                        row[target->position] = valueFor(*target->field, document.restored(text));
                }
                for (const Target& target : inserted) {
                    if (row[target.position].isNull() && !target.field->acceptsNull())
                        throw sql::SqlError("Field " + target.field->name + " does not accept null values.");
                }
                rowOpen = false;
                if (recordIdx % 10 == 0 && progress && !shown.update(recordIdx))
                    break;
            }
            if (reader.hasError())
                throw std::runtime_error(readerError(reader).toStdString());
            writer->flush();
        } catch (...) {
            // The records before the failing one stay, as separate inserts would
            // have left them.
            if (rowOpen)
                writer->dropLastRow();
            try {
                writer->flush();
            } catch (const std::exception&) {
            }
            throw;
        }
        table->flush();
        count = writer->written();
    } catch (const std::exception& error) {
        if (writer)
            count = writer->written();
        return QCoreApplication::translate("TfrmDorvak", "Wrong file format!", "strSWrongFileFormat")
               + QStringLiteral("\r\n") + QCoreApplication::translate("TfrmDorvak", "Error: ", "IDS_76")
               + QString::fromStdString(error.what());
    }
    return QString();
}

} // namespace dorvak::impexp
