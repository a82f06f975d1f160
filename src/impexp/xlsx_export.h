#pragma once
// xlsx_export.h: a grid's rows as an Excel 2007 workbook with one worksheet.
//
// The seven package parts are written into a hidden scratch folder beside the
// workbook and zipped (deflate) in a fixed order: the content types,
// the package relationships, the shared strings, the styles, the workbook, its
// relationships and the sheet. Texts, logicals and blobs go through the shared
// string table (titles first, in column order); numbers are number cells; dates
// are serial numbers with the short date style 2. The sheet and the shared strings
// are compressed as they are written (on a second thread for big sheets) into
// deflate streams in the scratch folder that the archive takes as they are, so the
// memory an export needs grows with the distinct texts only and formatting and
// compressing share the cores.
#include "model/dataset.h"
#include "impexp/progress.h"

#include <QString>

namespace dorvak::impexp {

/// Writes the workbook; an empty sheet name means "Sheet1". Throws dbf::DbfError
/// when a part or the archive cannot be written; an older workbook of that name
/// is replaced only by a complete one.
void ExportXLSX(const model::Dataset& grid, const QString& fileName, const QString& sheetName, bool omitDeleted,
                Progress* progress);

/// Column letters of a 1-based column number: 1 A, 26 Z, 27 AA, 52 AZ, 702 ZZ.
std::string ColumnLetters(int column);

} // namespace dorvak::impexp
