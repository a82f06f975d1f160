#pragma once
// compare_files.h: comparing the fields of two tables by name, and optionally by
// type: which both have, which only the first has, which only the second has.
// Names compare without regard to letter case; no record is read.
#include <QString>
#include <QStringList>

#include <vector>

namespace dorvak::tools {

/// A field as the comparison lists it: its name and its type text ("Integer autoinc(4,0)").
struct FieldEntry {
    QString name;
    QString typeText;
};

struct FieldComparison {
    QStringList common;     // lbxComm
    QStringList onlyFirst;  // lbxFirst
    QStringList onlySecond; // lbxSecond
};

/// The comparison; with `considerTypes` each entry carries its type text after a blank.
FieldComparison compareFields(const std::vector<FieldEntry>& first, const std::vector<FieldEntry>& second,
                              bool considerTypes);

/// The fields of a DBF file from its header: names in lower case (decoded in
/// `codePage`, 0: the file's own), without the hidden null-flags field. Throws
/// dbf::DbfError when the file cannot be read.
std::vector<FieldEntry> fieldsOfFile(const QString& file, int codePage);

} // namespace dorvak::tools
