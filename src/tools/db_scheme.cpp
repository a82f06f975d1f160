// db_scheme.cpp: reading a folder's tables, their tags and the relations of its
// database container for the scheme window.
//
// A container's Relation record is a child of the table that owns it; its
// PROPERTY memo holds a list of entries (length: 4 bytes, 2 bytes, an id byte,
// the text with a closing NUL): id 0x0D is the owner's tag, 0x12 the parent
// table and 0x13 the parent's tag. A record without them falls back to the
// other Index record of the relation's name.
#include "tools/db_scheme.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/cdx_file.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbc_field_names.h"
#include "engine/dbf/table.h"
#include "impexp/file_path.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace dorvak::tools {

namespace fs = std::filesystem;

namespace {

// Fixed-width character fields come padded with blanks or NULs; only the trailing ones are
// removed.
QString trimmedText(const std::string& bytes)
{
    QString text = QString::fromStdString(bytes);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\0'))
        text.chop(1);
    return text;
}

/// The fields of a table a tag's key expression uses: the first identifier of
/// the expression that names a field (short or long name).
QString fieldOfKey(const std::string& keyExpression, const std::map<QString, QString>& fieldByName)
{
    // Static, so the pattern is compiled once. Identifiers are tried in order, lowered, against
    // short and long names. For example, "UPPER(CUSTNAME)+STR(ID)" gives custname when UPPER is
    // not a field. The result is empty when no identifier names a field.
    static const QRegularExpression identifier(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    auto matches = identifier.globalMatch(QString::fromStdString(keyExpression));
    while (matches.hasNext()) {
        const auto found = fieldByName.find(matches.next().captured().toLower());
        if (found != fieldByName.end())
            return found->second;
    }
    return {};
}

// Filled per table by readTable; readRelations reads it through fieldOf to turn a relation's tag
// into a field.
struct TableTags {
    std::map<QString, QString> fieldOfTag; // tag (lower) -> field (lower)
};

// The file name is set before the open, so a table that fails still appears with its error.
// Whatever was read before the failure stays. fieldByName maps both the short and the long name to
// the short name, which is the name used everywhere else.
SchemeTable readTable(const fs::path& path, TableTags& tags)
{
    SchemeTable table;
    table.fileName = impexp::fromPath(path.filename());
    try {
        const std::unique_ptr<dbf::Table> dbf = dbf::Table::open(path);
        table.recordCount = dbf->recordCount();
        std::map<QString, QString> fieldByName;
        const std::vector<std::string> longNames = dbf::longFieldNames(*dbf);
        for (int fieldIdx : dbf->userFields()) {
            const dbf::Field& field = dbf->fields()[static_cast<size_t>(fieldIdx)];
            const QString name = QString::fromStdString(field.name).toLower();
            table.fields.push_back({name, SchemeFieldEntry(name, field.type, field.width, field.decimals)});
            fieldByName[name] = name;
            // The long names are indexed by field position; fields beyond that list, or with an
            // empty long name, are found by their short name only.
            if (static_cast<size_t>(fieldIdx) < longNames.size() && !longNames[static_cast<size_t>(fieldIdx)].empty())
                fieldByName[QString::fromStdString(longNames[static_cast<size_t>(fieldIdx)]).toLower()] = name;
        }
        // Tags are read only when a companion .cdx exists. Each tag is listed under indexes even
        // when no field is found for it; indexedFields holds each found field once.
        if (const std::optional<fs::path> cdx = dbf::findCompanion(path, ".cdx")) {
            const std::unique_ptr<dbf::CdxFile> index = dbf::CdxFile::open(*cdx);
            for (const dbf::CdxTag& tag : index->tags()) {
                const QString tagName = QString::fromStdString(tag.name).toLower();
                table.indexes.append(tagName);
                const QString field = fieldOfKey(tag.keyExpression, fieldByName);
                tags.fieldOfTag[tagName] = field;
                if (!field.isEmpty() && !table.indexedFields.contains(field))
                    table.indexedFields.append(field);
            }
        }
    } catch (const std::exception& error) {
        table.error = QString::fromStdString(error.what());
    }
    return table;
}

/// The entries of a Relation record's PROPERTY memo, by id.
std::map<int, QString> relationProperties(const std::string& bytes)
{
    std::map<int, QString> entries;
    size_t at = 0;
    // Each entry needs at least its 7-byte header: 4 bytes of length, 2 ignored bytes and the id
    // byte. The length counts the header too, so an entry of length 12 carries 5 bytes of text. A
    // length below 7 or one running past the buffer ends the parse and keeps the entries read so
    // far. A later entry with the same id replaces an earlier one.
    while (at + 7 <= bytes.size()) {
        const uint32_t length = dbf::readLe32(reinterpret_cast<const uint8_t*>(bytes.data() + at));
        if (length < 7 || at + length > bytes.size())
            break;
        const int id = static_cast<uint8_t>(bytes[at + 6]);
        entries[id] = trimmedText(bytes.substr(at + 7, length - 7));
        at += length;
    }
    return entries;
}

// The four id, parent, type and name fields must exist, or no relation is read; PROPERTY is
// optional. The first pass collects every undeleted object by id, and the second pass walks them
// in record order.
void readRelations(const fs::path& dbcPath, DbScheme& scheme, const std::map<QString, TableTags>& tagsOfTable)
{
    const std::unique_ptr<dbf::Table> dbc = dbf::Table::open(dbcPath);
    const int objectId = dbc->fieldIndex("OBJECTID");
    const int parentId = dbc->fieldIndex("PARENTID");
    const int objectType = dbc->fieldIndex("OBJECTTYPE");
    const int objectName = dbc->fieldIndex("OBJECTNAME");
    const int property = dbc->fieldIndex("PROPERTY");
    if (objectId < 0 || parentId < 0 || objectType < 0 || objectName < 0)
        return;
    struct Object {
        int64_t parent;
        QString type;
        QString name;
        std::string property;
    };
    std::map<int64_t, Object> objects;
    std::vector<int64_t> order;
    for (uint32_t recNo = 1; recNo <= dbc->recordCount(); ++recNo) {
        if (dbc->isDeleted(recNo))
            continue;
        Object object{dbc->value(recNo, parentId).integer, trimmedText(dbc->value(recNo, objectType).bytes),
                      trimmedText(dbc->value(recNo, objectName).bytes),
                      property >= 0 ? dbc->value(recNo, property).bytes : std::string()};
        const int64_t id = dbc->value(recNo, objectId).integer;
        objects[id] = object;
        order.push_back(id);
    }
    // Keys are lowered on both sides: tagsOfTable uses the lowered base file name, and the table
    // name here comes from the container. An unknown table or tag gives an empty field.
    auto fieldOf = [&](const QString& table, const QString& tag) {
        const auto found = tagsOfTable.find(table.toLower());
        if (found == tagsOfTable.end())
            return QString();
        const auto field = found->second.fieldOfTag.find(tag.toLower());
        return field == found->second.fieldOfTag.end() ? QString() : field->second;
    };
    for (int64_t id : order) {
        const Object& relation = objects[id];
        if (relation.type.compare(QLatin1String("Relation"), Qt::CaseInsensitive) != 0)
            continue;
        // The owner, the relation record's parent, is the child table; a relation whose parent is
        // not among the objects is skipped.
        const auto owner = objects.find(relation.parent);
        if (owner == objects.end())
            continue;
        SchemeRelation line;
        line.name = relation.name;
        line.childTable = owner->second.name;
        const std::map<int, QString> properties = relationProperties(relation.property);
        QString childTag;
        QString parentTag;
        // The stored tags are used only when all three entries are present; otherwise both tags
        // are taken to carry the relation's name.
        if (properties.count(0x0D) && properties.count(0x12) && properties.count(0x13)) {
            childTag = properties.at(0x0D);
            line.parentTable = properties.at(0x12);
            parentTag = properties.at(0x13);
        } else {
            // The other Index record that bears the relation's name.
            for (const auto& [otherId, other] : objects) {
                // The first match in id order wins. objects.count guards the operator[] below, so
                // it never inserts an empty object.
                if (other.type == QLatin1String("Index") && other.name == relation.name &&
                    other.parent != relation.parent && objects.count(other.parent)) {
                    line.parentTable = objects[other.parent].name;
                    break;
                }
            }
            childTag = parentTag = relation.name;
        }
        // A relation without a parent table is dropped; one whose fields stay empty because a tag
        // is unknown is still kept.
        if (line.parentTable.isEmpty())
            continue;
        line.childField = fieldOf(line.childTable, childTag);
        line.parentField = fieldOf(line.parentTable, parentTag);
        scheme.relations.push_back(line);
    }
}

} // namespace

// Matches the name with or without ".dbf", ignoring case, and returns the first match, or -1 when
// none matches.
int DbScheme::tableIndex(const QString& name) const
{
    for (size_t idx = 0; idx < tables.size(); ++idx) {
        const QString& file = tables[idx].fileName;
        if (file.compare(name, Qt::CaseInsensitive) == 0 ||
            file.compare(name + QStringLiteral(".dbf"), Qt::CaseInsensitive) == 0)
            return static_cast<int>(idx);
    }
    return -1;
}

// The name is padded to 10 characters but not cut when longer. Types B, F, N and Y also show
// decimals. For example, ("price", 'N', 10, 2) gives "price      N(10,2)" and ("name", 'C', 30, 0)
// gives "name       C(30)".
QString SchemeFieldEntry(const QString& name, char type, int length, int decimals)
{
    const QString padded = name.leftJustified(10, u' ');
    if (type == 'B' || type == 'F' || type == 'N' || type == 'Y')
        return QStringLiteral("%1 %2(%3,%4)").arg(padded).arg(QChar::fromLatin1(type)).arg(length).arg(decimals);
    return QStringLiteral("%1 %2(%3)").arg(padded).arg(QChar::fromLatin1(type)).arg(length);
}

// Files are visited in case-insensitive name order. With several .dbc files the last one found
// wins. A field name seen in any earlier field becomes a link once. An error in the container
// drops all relations but keeps the tables.
DbScheme ReadDbScheme(const QString& folder)
{
    DbScheme scheme;
    const QDir dir(folder);
    QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::map<QString, TableTags> tagsOfTable;
    QStringList seen;
    for (const QString& file : files) {
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix == QLatin1String("dbc")) {
            scheme.dbcFileName = file;
        } else if (suffix == QLatin1String("dbf")) {
            TableTags tags;
            scheme.tables.push_back(readTable(impexp::toPath(dir.filePath(file)), tags));
            // The key is the lowered base name, the form fieldOf looks up.
            tagsOfTable[QFileInfo(file).completeBaseName().toLower()] = tags;
            for (const SchemeField& field : scheme.tables.back().fields) {
                if (seen.contains(field.name)) {
                    if (!scheme.links.contains(field.name))
                        scheme.links.append(field.name);
                } else {
                    seen.append(field.name);
                }
            }
        }
    }
    if (!scheme.dbcFileName.isEmpty()) {
        try {
            readRelations(impexp::toPath(dir.filePath(scheme.dbcFileName)), scheme, tagsOfTable);
        } catch (const std::exception&) {
            scheme.relations.clear();
        }
    }
    return scheme;
}

// All blanks are removed, the text is split on commas and empty parts are skipped. For example, "
// Id, NAME,," gives {id, name}.
QStringList SchemeFilterNames(const QString& filterText)
{
    QString text = filterText;
    text.remove(u' ');
    QStringList names;
    for (const QString& name : text.split(u',', Qt::SkipEmptyParts))
        names.append(name.toLower());
    return names;
}

// A table matches when any of its field names is in the list; an empty filter matches no table.
bool SchemeTableMatches(const SchemeTable& table, const QStringList& filter)
{
    return std::any_of(table.fields.begin(), table.fields.end(),
                       [&](const SchemeField& field) { return filter.contains(field.name); });
}

} // namespace dorvak::tools
