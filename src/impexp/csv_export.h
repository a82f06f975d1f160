#pragma once
// csv_export.h: a grid's rows as delimited text.
//
// One line per row, CR LF after every line, fields joined by the delimiter (any
// length; "\t" stands for a TAB). A value holding a double quote gets it doubled,
// and a value holding a double quote or the delimiter is enclosed in double
// quotes; nothing else is quoted. Memo values have each CR LF turned into a
// pilcrow (U+00B6), blobs are written empty. Encoding 0 writes the system ANSI
// code page, 1 UTF-8 (with a byte order mark when the file is rewritten); the
// field-types line is ASCII either way.
#include "model/dataset.h"
#include "impexp/progress.h"

#include <QString>

namespace dorvak::impexp {

/// Writes the file; `progress` null is the silent mode. Throws dbf::DbfError on a
/// file that cannot be created or written; rows written before stay.
void ExportCSV(const model::Dataset& grid, const QString& fileName, const QString& delimiter, bool fieldNamesRow,
               bool fieldTypesRow, bool omitDeleted, int encoding, bool append, Progress* progress);

/// The delimiter as written: "\t" in any letter case is one TAB, else as typed.
QString csvDelimiter(const QString& typed);

} // namespace dorvak::impexp
