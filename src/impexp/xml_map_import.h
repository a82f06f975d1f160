#pragma once
// xml_map_import.h: importing records from any XML document, guided by a map
// file.
//
// The map is a DBF table: each row ties an element path ("root -> items ->
// item", compared without regard to case) either to a destination field (name)
// or, with an empty name, marks the path as a record element. The document is
// flattened into path lines and read from the top; every record element that
// ends inserts one record. Values met outside the record elements (a document
// date) stay in force for the records that follow.
#include "engine/dbf/value.h"

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace dorvak::impexp {

class Progress;

/// One node of a parsed document: an element, or a text child (name "#text").
struct XmlNode {
    QString name;                                 // as written, with any prefix
    std::vector<std::pair<QString, QString>> attributes; // qualified name and value, in document order
    QString text;                                       // a text node's characters
    std::vector<XmlNode> children;                      // elements and texts; comments are left out
    bool isText() const { return name == QLatin1String("#text"); }
};

/// The document element of an XML document with everything below it. Text that
/// is only whitespace is left out; CDATA counts as text. Throws
/// std::runtime_error with the reader's message when the document is not
/// well-formed.
XmlNode parseXmlTree(const QByteArray& document);

/// The path lines of an element and what lies below it (see the .cpp for the
/// lines). `recordTags` are the record paths of the map, lower case; with
/// `attributes`, attributes become part of the path. Adds the record elements
/// met to `recordCount`.
void FlattenNode(const XmlNode& node, const QString& prefix, const QStringList& recordTags, bool attributes,
                 QStringList& lines, qint64& recordCount);

/// The value a map field takes from an element's text, by the destination field's
/// type letter. For numbers (N, F, B, Y): the trimmed text with its first "."
/// read as the decimal separator of the default locale (the system's), as is that
/// separator; NULL when it is not a number. Every other type: the trimmed text.
dbf::Value SetParamText(char fieldType, const QString& text);

/// One map row's definition for CREATE TABLE: "[name] N(10,2) NOT NULL",
/// "[id] I AUTOINC NEXTVALUE 1 STEP 1". Each text is the map row's field of that
/// name; throws std::runtime_error naming the field when a name, type or number
/// is not valid.
std::string GetFieldDefinition(const QString& name, const QString& type, const QString& width, const QString& decimal,
                               const QString& nextValue, const QString& step, const QString& null);

/// Imports `source` into `destination` by `mapFile`. With `create` the
/// destination is deleted and created from the map's definitions; otherwise the
/// records are appended to it. A null `progress` is silent. Returns the error
/// text, empty on success; records inserted before a failure stay.
QString ImportXMLMapped(const QString& source, const QString& destination, const QString& mapFile, bool create,
                        bool attributes, Progress* progress);

} // namespace dorvak::impexp
