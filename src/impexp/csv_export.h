#pragma once
// csv_export.h: a grid's rows as delimited text.
//
// One line per row, CR LF after every line, fields joined by the delimiter (any
// length; "\t" stands for a TAB). A value holding a double quote gets it doubled,
// and a value holding a double quote or the delimiter is enclosed in double
// quotes; nothing else is quoted. Memo values have each CR LF turned into a
// pilcrow (U+00B6), blobs are written empty. The field-types line is ASCII in
// either encoding.
#include "model/dataset.h"
#include "impexp/progress.h"

#include <QString>

namespace dorvak::impexp {

enum class CsvEncoding : int {
    Ansi = 0, // the system ANSI code page
    Utf8 = 1, // UTF-8, with a byte order mark when the file is rewritten
};

/// How ExportCSV writes. The CSV dialog fills it from its controls, the batch
/// command line from its flags; the defaults are the batch's without flags.
struct CsvOptions {
    QString delimiter = QStringLiteral(","); // as typed; "\t" stands for TAB
    bool fieldNamesRow = false;              // a line of column titles first
    bool fieldTypesRow = false;              // then a line of field type texts
    bool omitDeleted = false;
    CsvEncoding encoding = CsvEncoding::Ansi; // another value writes the title lines only
    bool append = false;                      // add to the file instead of rewriting it
};

/// Writes the file; `progress` null is the silent mode. Throws dbf::DbfError on a
/// file that cannot be created or written; rows written before stay.
void ExportCSV(const model::Dataset& grid, const QString& fileName, const CsvOptions& options, Progress* progress);

/// The delimiter as written: "\t" in any letter case is one TAB, else as typed.
QString csvDelimiter(const QString& typed);

} // namespace dorvak::impexp
