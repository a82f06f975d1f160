#pragma once
// import_preview.h: what the import wizard learns from the head of a file before
// it imports: the first records of a CSV file (the preview imports exactly those,
// so it shows them as the import will store them, and a 2 GB file previews at
// once), and the field types a new table would need, inferred from the data.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dorvak::impexp {

/// The bytes of the first `records` records of a delimited file, each with its
/// line end; a quoted value that holds line breaks keeps its record whole. Only
/// as much of the file is read as they need, and at most `maxBytes` (the head is
/// then cut at the last whole line). Throws std::runtime_error when the file
/// cannot be read.
QByteArray CsvHead(const QString& source, qint64 records, qint64 maxBytes = 64 * 1024 * 1024);

/// True when the head of a file reads as UTF-8 and is not plain ASCII (a byte
/// order mark, or valid multi-byte sequences and no invalid byte).
bool LooksLikeUtf8(const QByteArray& head);

/// Writes CsvHead(source, records) to `target`; throws std::runtime_error.
void WriteCsvHead(const QString& source, qint64 records, const QString& target);

/// The narrowest type text ("Integer(4,0)", "Numeric(9,2)", "Date(8,0)",
/// "Logical(1,0)", "Character(12,0)", "Memo(4,0)" from 254 characters on) that
/// holds every value of a column. Empty values say nothing; a column without any value is Character(1,0).
/// Dates are ISO (2024-03-01) or in `localDateFormat` (a QDate format); logicals
/// are T/F, Y/N, .T./.F., true/false in any case.
QString InferFieldType(const QStringList& values, const QString& localDateFormat);

/// A column of a new table as the wizard shows it.
struct ImportColumn {
    QString name;
    QString type; // a type text as a field-types row writes it: "Numeric(9,2)"
};

/// The columns of a CSV file for a new table: names from the names row (or
/// field1..fieldN), types inferred from the values of up to `sampleRecords`
/// records from `startRow` on, dates also in the display date format. `scratchFolder` takes a scratch table, removed
/// afterwards. Throws std::runtime_error with the import's message.
std::vector<ImportColumn> InferCsvColumns(const QString& source, const QString& delimiter, bool namesRow, int startRow,
                                          int codePage, const QString& scratchFolder, int sampleRecords = 1000);

/// Creates the table `destination` with the given columns (CREATE TABLE in the
/// system ANSI code page). Throws std::runtime_error naming a bad name or type.
void CreateImportTable(const QString& destination, const std::vector<ImportColumn>& columns);

/// The first `maxRows` records of a table as the preview shows them: field
/// names, and per record one text per field (trailing blanks removed), or no
/// text for a NULL, which in a preview marks a value the field could not take.
struct PreviewRows {
    QStringList names;
    std::vector<std::vector<std::optional<QString>>> rows;
};
PreviewRows ReadPreviewRows(const QString& table, int maxRows);

/// Appends every record of `source` to `target` in one statement, by the fields
/// both tables have (compared without regard to case). Throws std::runtime_error
/// when they have none in common, or with the engine's message; a failed
/// statement leaves `target` as it was.
void AppendCommonFields(const QString& source, const QString& target);

/// Removes a table and its memo and index files.
void RemoveTableFiles(const QString& table);

} // namespace dorvak::impexp
