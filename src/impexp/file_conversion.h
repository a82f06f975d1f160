#pragma once
// file_conversion.h: file-level operations on a DBF table: rewriting it as the
// other table type, saving a copy under a new name, appending the records of
// another table.
//
// Each throws on failure (dbf::DbfError for files, sql::SqlError for the engine)
// with a message that names the file.
#include <QString>

namespace dorvak::impexp {

/// Rewrites `file` in place as a dBase III plus table (`toDBase`, memo .dbt) or a
/// Visual FoxPro table (memo .fpt), converting its texts to `codePageText` (a code
/// page number; empty keeps the table's). The copy is made beside it as name~.dbf
/// first; a failure there leaves every file as it was. With `createBackups` the
/// old table is kept as name.bak and its old memo file as name.tbk. Records
/// flagged deleted are not carried over. A table or memo file that is read-only
/// (no write permission bit, also for root) is refused before anything is written.
void ConvertFileType(bool toDBase, const QString& file, const QString& codePageText, bool createBackups);

/// Copies `file` to `target` with its memo file (.dbt for a dBase III plus table,
/// else .fpt), its backup (.bak) and memo backup (.tbk), each when it exists,
/// replacing files of those names.
void SaveAsCopy(const QString& file, const QString& target);

/// Appends every record of `source` to `table`, filling the fields both have
/// (matched by name); returns the records appended, 0 when no field is shared.
qint64 AppendFrom(const QString& table, const QString& source);

} // namespace dorvak::impexp
