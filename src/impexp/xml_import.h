#pragma once
// xml_import.h: reading the program's own XML table document (the one the XML
// export writes) back into a new DBF table.
//
// The document is HEAD, whose first child lists the field definitions
// (attributes Name, Type, Null) and whose further children are the records,
// each holding one element per value with the field's name in its Name
// attribute. The table is created from the definitions with CREATE TABLE; the
// records are appended in the way INSERT would store them.
#include <QDate>
#include <QString>

namespace dorvak::impexp {

class Progress;

/// Reads "yyyy-mm-dd": the text before the first "-" is the year, the text up to
/// the second "-" the month, the rest the day. A date that does not exist, or a
/// text without "-", gives 1899-12-30 (day 0 of the serial calendar). Throws
/// std::runtime_error when a part is not a whole number.
QDate ParseISODate(const QString& text);

/// Imports `source` into the new table `destination`; `count` receives the
/// records stored (also after a failure). A null `progress` is silent. Returns
/// the error text, empty on success. `createStatement`, when given, receives
/// the CREATE TABLE statement sent, for the SQL editor.
///
/// A document that is not well-formed is read once more as text with every
/// U+0012 (which XML forbids, but a character field can hold) set aside, and
/// the values get the character back.
QString ImportXML(const QString& source, const QString& destination, qint64& count, Progress* progress,
                  QString* createStatement = nullptr);

} // namespace dorvak::impexp
