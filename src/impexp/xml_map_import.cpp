// xml_map_import.cpp: the map-guided XML import.
//
// Path lines, one per line of FlattenNode's output, in document order:
//   "root -> date=2024-03-05"  an element with one text child (trimmed) or with
//                              no children at all (its text, usually empty)
//   "root -> items"            an element with children begins
//   "root -> items/"           ... and ends
// Inside an element that holds records, the lines of its other children come
// first and the records follow, so values such as a list header apply to every
// record of the list.
//
// The insert names one parameter per map field (:p1, :p2, ...) rather than one
// named by the element path: the paths come from the map file and must not
// shape the statement, and a path mapped to two fields then fills both.

#include "impexp/xml_map_import.h"
#include "impexp/xml_guard.h"
#include "impexp/file_path.h"

#include "engine/codepage/system_code_page.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/ops/temporary_file.h"
#include "engine/sql/connection.h"
#include "engine/sql/sql_error.h"
#include "engine/sql/value_binding.h"
#include "impexp/csv_import.h"
#include "impexp/progress.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace dorvak::impexp {

namespace fs = std::filesystem;
using dbf::Value;

namespace {

const QString PathSeparator = QStringLiteral(" -> ");

/// The path of `node` below `prefix`: its lower-case name and, with the attribute
/// option, " " + name and value of each attribute (not namespace declarations
/// nor prefixed names), with every ":" removed.
QString nodePath(const XmlNode& node, const QString& prefix, bool attributes)
{
    QString path = prefix + node.name.toLower();
    if (attributes) {
        for (const auto& [name, value] : node.attributes) {
            if (name.contains(':') || name.compare(QLatin1String("xmlns"), Qt::CaseInsensitive) == 0)
                continue;
            path += QLatin1Char(' ') + (name + value).toLower();
        }
        path.remove(':');
    }
    return path;
}

/// The text before the last " -> ", or the whole tag.
QString parentPath(const QString& tag)
{
    const qsizetype at = tag.lastIndexOf(PathSeparator);
    return at < 0 ? tag : tag.left(at);
}

std::optional<int> integerOf(const QString& text, bool allowNegative)
{
    const QString trimmed = text.trimmed();
    for (qsizetype idx = 0; idx < trimmed.size(); ++idx) {
        const QChar c = trimmed.at(idx);
        if (!(c.isDigit() && c.unicode() < 128) && !(allowNegative && idx == 0 && c == QLatin1Char('-')))
            return std::nullopt;
    }
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

int requireInteger(const QString& text, const QString& fieldName, const char* what, bool allowNegative = false)
{
    const std::optional<int> number = integerOf(text, allowNegative);
    if (!number) {
        throw std::runtime_error("field '" + fieldName.toStdString() + "': the " + what + " '" +
                                 text.trimmed().toStdString() + "' is not a whole number");
    }
    return *number;
}

/// A field of the map table as text: texts as stored, numbers as digits,
/// logicals True or False, NULL empty.
QString mapText(const Value& value)
{
    switch (value.kind) {
    case Value::Kind::Text: return QString::fromStdString(value.bytes);
    case Value::Kind::Integer: return value.blank ? QString() : QString::number(value.integer);
    case Value::Kind::Double: return value.blank ? QString() : QString::fromStdString(sql::numberText(value.number));
    case Value::Kind::Logical: return value.logical && !value.blank ? QStringLiteral("True") : QStringLiteral("False");
    case Value::Kind::Null: return QString();
    default: return QString::fromStdString(value.toDisplayString());
    }
}

/// The rows of the map table, each field by name (lower case).
struct MapFile {
    std::vector<QHash<QString, QString>> rows;
    QStringList fields;

    bool has(const QString& field) const { return fields.contains(field); }
};

MapFile readMap(const QString& file)
{
    std::unique_ptr<dbf::Table> table = dbf::Table::open(toPath(file));
    MapFile map;
    for (int fieldIdx : table->userFields())
        map.fields.append(QString::fromStdString(table->fields()[fieldIdx].name).toLower());
    for (const char* required : {"xmltagname", "name"}) {
        if (!map.has(QLatin1String(required))) {
            throw std::runtime_error("the map file " + dbf::quotedName(toPath(file)) + " has no field '" + required +
                                     "'");
        }
    }
    std::vector<Value> values;
    for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
        if (table->isDeleted(recNo))
            continue; // as the engine shows the table: deleted rows are not there
        table->readRecord(recNo, values);
        QHash<QString, QString> row;
        for (qsizetype pos = 0; pos < map.fields.size(); ++pos)
            row.insert(map.fields[pos], mapText(values[static_cast<size_t>(pos)]));
        map.rows.push_back(std::move(row));
    }
    return map;
}

/// Each map field: the tag it takes its value from and the field it fills.
struct Parameter {
    QString tag;
    QString fieldName;
    char type = 'C';
    Value value;
};

/// The value a dBase table stores instead of NULL, which it cannot hold.
Value dBaseReplacement(char type)
{
    switch (type) {
    case 'C':
    case 'V':
    case 'M': return Value::fromText("");
    case 'N':
    case 'F':
    case 'B':
    case 'Y':
    case 'I': return Value::fromInteger(0);
    // The empty date: day 0 of the serial calendar means no date.
    case 'D': return Value::blankOf(Value::Kind::Date);
    case 'T': return Value::blankOf(Value::Kind::DateTime);
    case 'L': return Value::fromLogical(false);
    default: return Value::null();
    }
}

/// The document of `source`, parsed.
XmlNode readDocument(const QString& source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot open '" + QFileInfo(source).fileName().toStdString() +
                                 "': " + file.errorString().toStdString());
    }
    const QByteArray document = file.readAll();
    RefuseExternalEntities(document, QFileInfo(source).fileName());
    return parseXmlTree(document);
}

/// Creates the table `tablePath` (which does not exist) from the definitions of
/// the map's field rows. Returns the message that ends the import (no definitions,
/// or the engine refused the table), empty when the table was made.
QString createTable(sql::Connection& connection, const QString& tablePath, const MapFile& map, const QString& mapFile)
{
    std::string definitions;
    for (const QHash<QString, QString>& row : map.rows) {
        if (row.value(QStringLiteral("xmltagname")).trimmed().isEmpty() ||
            row.value(QStringLiteral("name")).trimmed().isEmpty())
            continue;
        for (const char* needed : {"type", "width", "decimal", "null"}) {
            if (!map.has(QLatin1String(needed)))
                throw std::runtime_error("the map file has no field '" + std::string(needed) + "'");
        }
        definitions += GetFieldDefinition(row.value(QStringLiteral("name")), row.value(QStringLiteral("type")),
                                          row.value(QStringLiteral("width")), row.value(QStringLiteral("decimal")),
                                          row.value(QStringLiteral("nextvalue")), row.value(QStringLiteral("step")),
                                          row.value(QStringLiteral("null"))) +
                       ", ";
    }
    if (definitions.empty())
        return QCoreApplication::translate("TfrmDorvak", "The map-file \"%1\" does not contain field definitions",
                                           "IDS_80")
            .arg(mapFile);
    definitions.resize(definitions.size() - 2);
    try {
        connection.execute("CREATE TABLE " + quotedFileName(tablePath).toStdString() + " (" + definitions + ")");
    } catch (const sql::SqlError& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

/// The table an import creates, made under a new name beside its destination and
/// put in its place by commit() once the map and the document were usable: until
/// then an existing destination stays as it was, and a failure leaves nothing.
class NewTable {
public:
    explicit NewTable(const fs::path& destination)
        : m_destination(destination)
        , m_path(ops::createTemporaryBeside(destination, "~map"))
    {
        fs::remove(m_path); // the name is ours now; CREATE TABLE makes the file
    }
    ~NewTable()
    {
        if (m_committed)
            return;
        std::error_code ignored;
        fs::remove(m_path, ignored);
        fs::remove(dbf::companionPath(m_path, ".fpt"), ignored);
    }
    NewTable(const NewTable&) = delete;
    NewTable& operator=(const NewTable&) = delete;

    const fs::path& path() const { return m_path; }

    /// Replaces the destination, and its memo file, with the new table.
    void commit(sql::Connection& connection)
    {
        connection.detachTable(m_path);
        connection.detachTable(m_destination);
        std::error_code error;
        const fs::path memo = dbf::companionPath(m_path, ".fpt");
        const std::optional<fs::path> oldMemo = dbf::findCompanion(m_destination, ".fpt");
        if (fs::exists(memo))
            fs::rename(memo, oldMemo ? *oldMemo : dbf::companionPath(m_destination, ".fpt"), error);
        else if (oldMemo)
            fs::remove(*oldMemo, error);
        if (!error)
            fs::rename(m_path, m_destination, error);
        if (error)
            dbf::throwIoError(m_destination, "replace", error.value());
        m_committed = true;
    }

private:
    fs::path m_destination;
    fs::path m_path;
    bool m_committed = false;
};

/// What the map ties to the destination table.
struct MappedFields {
    QStringList recordTags;            // the record paths, lower case
    std::vector<Parameter> parameters; // one per map row naming a field of the table
    bool dBase = false;                // the table cannot hold NULL
};

/// The map's rows against the destination's fields: a row without a name is a
/// record path, a row naming a field the table lacks is left out.
MappedFields mapFields(const MapFile& map, const QString& tablePath, bool attributes)
{
    MappedFields mapped;
    std::unique_ptr<dbf::Table> table = dbf::Table::open(toPath(tablePath));
    mapped.dBase = dbf::IsDBaseType(dbf::FileTypeNameOf(table->header().fileType));
    for (const QHash<QString, QString>& row : map.rows) {
        QString tag = row.value(QStringLiteral("xmltagname")).trimmed().toLower();
        if (attributes) {
            for (QChar removed : {QChar('='), QChar('"'), QChar('\''), QChar(':')})
                tag.remove(removed);
        }
        if (tag.isEmpty())
            continue;
        const QString name = row.value(QStringLiteral("name")).trimmed();
        if (name.isEmpty()) {
            mapped.recordTags.append(tag);
            continue;
        }
        const int fieldIdx = table->fieldIndex(name.toStdString());
        if (fieldIdx < 0 || table->fields()[fieldIdx].isSystem())
            continue; // a name the destination lacks is ignored
        const dbf::Field& field = table->fields()[fieldIdx];
        const QString fieldName = QString::fromStdString(field.name);
        requireFieldName(fieldName);
        mapped.parameters.push_back(Parameter{tag, fieldName, field.type, Value::null()});
    }
    return mapped;
}

/// "INSERT INTO "table" ([A], [B]) VALUES (:p1, :p2)", a parameter per map field.
std::string insertStatement(const QString& tablePath, const std::vector<Parameter>& parameters)
{
    std::string names;
    std::string markers;
    for (size_t idx = 0; idx < parameters.size(); ++idx) {
        names += (idx ? ", [" : "[") + parameters[idx].fieldName.toStdString() + "]";
        markers += (idx ? ", :p" : ":p") + std::to_string(idx + 1);
    }
    return "INSERT INTO " + quotedFileName(tablePath).toStdString() + " (" + names + ") VALUES (" + markers + ")";
}

/// Walks the path lines and inserts a record where each record element ends,
/// from the values met since the one before. `shown` null is the silent mode;
/// Cancel there stops the walk, keeping the records inserted.
void insertRecords(sql::Connection& connection, const std::string& insert, const QStringList& lines,
                   MappedFields& fields, const ProgressScope* shown)
{
    std::vector<Parameter>& parameters = fields.parameters;
    QHash<QString, std::vector<size_t>> parametersOfTag;
    for (size_t idx = 0; idx < parameters.size(); ++idx)
        parametersOfTag[parameters[idx].tag].push_back(idx);
    auto clearStartingWith = [&](const QString& path) {
        const QString start = path + QLatin1Char(' ');
        for (Parameter& parameter : parameters) {
            if (parameter.tag.startsWith(start))
                parameter.value = Value::null();
        }
    };
    const QString recordsParent = fields.recordTags.isEmpty() ? QString() : parentPath(fields.recordTags.front());
    QString currentTag;
    qsizetype start = 0;
    qint64 inserted = 0;
    for (qsizetype lineIdx = 0; lineIdx < lines.size(); ++lineIdx) {
        const QString& line = lines[lineIdx];
        const qsizetype equals = line.indexOf('=');
        const QString key = equals < 0 ? line : line.left(equals);
        if (!currentTag.isEmpty() && key == currentTag + QLatin1Char('/')) {
            clearStartingWith(currentTag);
            for (qsizetype j = start; j < lineIdx; ++j) {
                const qsizetype at = lines[j].indexOf('=');
                if (at < 0)
                    continue;
                const auto found = parametersOfTag.constFind(lines[j].left(at));
                if (found == parametersOfTag.constEnd())
                    continue;
                for (size_t idx : *found)
                    parameters[idx].value = SetParamText(parameters[idx].type, lines[j].mid(at + 1));
            }
            for (size_t idx = 0; idx < parameters.size(); ++idx) {
                if (fields.dBase && parameters[idx].value.isNull())
                    parameters[idx].value = dBaseReplacement(parameters[idx].type);
                connection.setParameter("p" + std::to_string(idx + 1), parameters[idx].value);
            }
            connection.execute(insert);
            ++inserted;
            start = lineIdx + 1;
            currentTag.clear();
        } else if (!recordsParent.isEmpty() && key == recordsParent + QLatin1Char('/')) {
            clearStartingWith(recordsParent);
            start = lineIdx + 1;
        } else if (fields.recordTags.contains(key)) {
            currentTag = key;
        }
        if (inserted % 10 == 0 && shown && !shown->update(inserted))
            break;
    }
}

} // namespace

XmlNode parseXmlTree(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(false);
    XmlNode root;
    std::vector<XmlNode*> open; // the elements being read, innermost last
    QString pendingText;        // characters since the last other token
    auto endText = [&] {
        if (!open.empty() && !pendingText.trimmed().isEmpty()) {
            XmlNode text;
            text.name = QStringLiteral("#text");
            text.text = pendingText;
            open.back()->children.push_back(std::move(text));
        }
        pendingText.clear();
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters) {
            pendingText += reader.text();
            continue;
        }
        if (token == QXmlStreamReader::Comment || token == QXmlStreamReader::ProcessingInstruction)
            continue; // a text interrupted by a comment still reads as one
        endText();
        if (token == QXmlStreamReader::StartElement) {
            XmlNode* node = &root;
            if (!open.empty()) {
                open.back()->children.emplace_back();
                node = &open.back()->children.back();
            }
            node->name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                node->attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());
            // Pointers to the open elements stay valid: only the innermost one's
            // children grow while it is open.
            open.push_back(node);
        } else if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
        }
    }
    if (reader.hasError()) {
        throw std::runtime_error(QStringLiteral("line %1, column %2: %3")
                                     .arg(reader.lineNumber())
                                     .arg(reader.columnNumber())
                                     .arg(reader.errorString())
                                     .toStdString());
    }
    return root;
}

void FlattenNode(const XmlNode& node, const QString& prefix, const QStringList& recordTags, bool attributes,
                 QStringList& lines, qint64& recordCount)
{
    const QString path = nodePath(node, prefix, attributes);
    if (node.children.size() == 1 && node.children.front().isText()) {
        lines.append(path + QLatin1Char('=') + node.children.front().text.trimmed());
        return;
    }
    if (node.children.empty()) {
        lines.append(path + QLatin1Char('=') + node.text);
        return;
    }
    bool recordParent = false;
    for (const QString& tag : recordTags)
        recordParent = recordParent || parentPath(tag) == path;
    lines.append(path);
    const QString childPrefix = path + PathSeparator;
    if (recordParent) {
        // A child is a record when its full path, attributes included, is a record tag.
        std::vector<bool> isRecord;
        for (const XmlNode& child : node.children)
            isRecord.push_back(recordTags.contains(nodePath(child, childPrefix, attributes)));
        for (size_t idx = 0; idx < node.children.size(); ++idx) {
            if (isRecord[idx])
                ++recordCount;
            else
                FlattenNode(node.children[idx], childPrefix, recordTags, attributes, lines, recordCount);
        }
        for (size_t idx = 0; idx < node.children.size(); ++idx) {
            if (isRecord[idx])
                FlattenNode(node.children[idx], childPrefix, recordTags, attributes, lines, recordCount);
        }
    } else {
        for (const XmlNode& child : node.children)
            FlattenNode(child, childPrefix, recordTags, attributes, lines, recordCount);
    }
    lines.append(path + QLatin1Char('/'));
}

Value SetParamText(char fieldType, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (fieldType != 'N' && fieldType != 'F' && fieldType != 'B' && fieldType != 'Y')
        return Value::fromText(trimmed.toStdString());
    // A "." is a decimal point in any locale; otherwise the locale's separator is.
    const QLocale locale; // the system's, unless the application chose another
    QString number = trimmed;
    const qsizetype dot = number.indexOf('.');
    if (dot >= 0)
        number.replace(dot, 1, locale.decimalPoint());
    number.replace(locale.decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double parsed = number.toDouble(&ok); // C locale: no group separators
    return ok ? Value::fromDouble(parsed) : Value::null();
}

std::string GetFieldDefinition(const QString& name, const QString& type, const QString& width, const QString& decimal,
                               const QString& nextValue, const QString& step, const QString& null)
{
    const QString fieldName = name.trimmed();
    requireFieldName(fieldName);
    const QString typeName = type.trimmed();
    std::string definition = "[" + fieldName.toStdString() + "] ";
    if (typeName.contains(QLatin1String("autoinc"), Qt::CaseInsensitive)) {
        definition += "I AUTOINC NEXTVALUE " + std::to_string(requireInteger(nextValue, fieldName, "next value", true)) +
                      " STEP " + std::to_string(requireInteger(step, fieldName, "step"));
    } else {
        const char letter = dbf::TypeLetterOfName(typeName.toStdString());
        if (!letter)
            throw std::runtime_error("field '" + fieldName.toStdString() + "': unknown type '" + typeName.toStdString() + "'");
        const int decimals = decimal.trimmed().isEmpty() ? 0 : requireInteger(decimal, fieldName, "decimal count");
        definition += std::string(1, letter) + "(" + std::to_string(requireInteger(width, fieldName, "width")) + "," +
                      std::to_string(decimals) + ")";
    }
    if (null.trimmed() == QLatin1String("False"))
        definition += " NOT NULL";
    for (size_t at = definition.find("B(8,"); at != std::string::npos; at = definition.find("B(8,", at))
        definition.replace(at, 4, "B(");
    return definition;
}

QString ImportXMLMapped(const QString& source, const QString& destination, const QString& mapFile, bool create,
                        bool attributes, Progress* progress)
{
    if (!QFileInfo::exists(source))
        return QCoreApplication::translate("TfrmDorvak", "File \"%1\" not found", "strSFileNotFound").arg(source);
    if (!QFileInfo::exists(mapFile))
        return QCoreApplication::translate("TfrmDorvak", "File \"%1\" not found", "strSFileNotFound").arg(mapFile);
    ExportingScope busy;
    try {
        XmlNode document = readDocument(source);
        const MapFile map = readMap(mapFile);
        sql::Connection connection(toPath(QFileInfo(destination).absolutePath()), 0);
        const QString tablePath =
            fromPath(connection.newTablePath(toPath(QFileInfo(destination).absoluteFilePath()).string()));
        std::optional<NewTable> created;
        QString written = tablePath; // the table the records go to
        if (create) {
            created.emplace(toPath(tablePath));
            written = fromPath(created->path());
            const QString refused = createTable(connection, written, map, mapFile);
            if (!refused.isEmpty())
                return refused;
        }
        MappedFields fields = mapFields(map, written, attributes);
        if (fields.parameters.empty()) {
            throw std::runtime_error("the map file " + dbf::quotedName(toPath(mapFile)) + " names no field of " +
                                     dbf::quotedName(toPath(tablePath)));
        }
        QStringList lines;
        qint64 recordCount = 0;
        FlattenNode(document, QString(), fields.recordTags, attributes, lines, recordCount);
        document = XmlNode();
        // The records go in now; one the engine refuses ends the import with those before it kept.
        if (created)
            created->commit(connection);
        const std::string insert = insertStatement(tablePath, fields.parameters);

        // The unit text of this import has no id in the store: it stays English.
        const ProgressScope shown(progress, recordCount,
                                  importMessageFormat(QFileInfo(source).fileName(),
                                                      QStringLiteral("(%1 of %2 XML tags processed)")));
        insertRecords(connection, insert, lines, fields, progress ? &shown : nullptr);
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

} // namespace dorvak::impexp
