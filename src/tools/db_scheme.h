#pragma once
// db_scheme.h: what the database scheme window draws, read from one folder: its
// tables with their fields (as "name       N(10,2)" entries), record counts and
// index tags, the field names shared by several tables, and the relations a
// database container (.dbc) in the folder keeps between them.
//
// A relation of a container names the index tag of each end; the field an end
// is drawn at is the one its tag's key expression uses, found through the
// container's long field names when the table stores short ones.
#include <QString>
#include <QStringList>

#include <vector>

namespace dorvak::tools {

struct SchemeField {
    QString name;  // lower case
    QString entry; // "contact_id I(4)": the name padded to 10 characters, the type letter and the size
};

struct SchemeTable {
    QString fileName; // without folder: "calls.dbf"
    quint32 recordCount = 0;
    std::vector<SchemeField> fields;
    QStringList indexes;       // tag names, lower case
    QStringList indexedFields; // the fields the tags' keys use, lower case
    QString error;             // why the table could not be read; empty when it was
};

/// A line between two fields: from the table that owns the relation (the
/// child) to the one it refers to (the parent).
struct SchemeRelation {
    QString name;       // the relation's name in the container
    QString childTable; // table names as the container writes them ("contacts")
    QString childField; // lower case; empty when no field was found for the tag
    QString parentTable;
    QString parentField;
};

struct DbScheme {
    std::vector<SchemeTable> tables; // in file name order
    QString dbcFileName;             // without folder; empty when the folder has none
    std::vector<SchemeRelation> relations;
    QStringList links; // field names (lower case) that occur in more than one table

    /// The index of the table of that name ("contacts" or "contacts.dbf", any case); -1 when absent.
    int tableIndex(const QString& name) const;
};

/// A field list entry: "%s %s(%d,%d)" for the types B, F, N and Y, else "%s %s(%d)".
QString SchemeFieldEntry(const QString& name, char type, int length, int decimals);

/// Reads the tables, tags and relations of a folder. A table that cannot be read
/// is listed with its error; a container that cannot be read gives no relations.
DbScheme ReadDbScheme(const QString& folder);

/// The filter text split at commas, blanks removed, lower case.
QStringList SchemeFilterNames(const QString& filterText);

/// True when the table has a field named in `filter` (lower case names).
bool SchemeTableMatches(const SchemeTable& table, const QStringList& filter);

} // namespace dorvak::tools
