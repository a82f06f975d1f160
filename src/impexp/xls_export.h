#pragma once
// xls_export.h: a grid's rows as an Excel 97-2003 workbook (.xls).
//
// Row 0 holds the column titles in bold, with each title's alignment; then one
// row per record, one column per grid column (hidden ones too, as 1-pixel
// columns). Numbers and dates become number and date cells, NULL an empty text,
// an empty date an empty text, a blob holding a PNG, JPEG or BMP a picture over
// its cell ("(BLOB)" for other data), everything else the display text.
//
// A sheet ends at 65,536 rows; further records continue on a new sheet named
// "<sheet name> (2)", "(3)"... at the end of the workbook, each starting with the
// title row again, so nothing is lost. Columns past 256 cannot be written.
//
// With a sheet name the rows go to the sheet of that name (added when missing)
// and the workbook's initial sheet "Sheet1" is deleted afterwards. So the name
// "Sheet1" (in any letter case) writes the rows into the sheet that is then
// deleted: the file keeps only what went on to "Sheet1 (2)" and later sheets,
// or else one empty sheet.
#include "model/dataset.h"
#include "impexp/progress.h"

#include <QString>

namespace dorvak::impexp {

/// Writes the workbook, replacing `fileName`. Calls progress->UpdateProgress
/// (never Show/Hide: ExportExcel owns the window) at every 100th record; Cancel
/// keeps the rows written so far, and the file is still saved. `progress` null
/// is the silent mode. Throws dbf::DbfError when the file cannot be written.
void ExportXLSFile(const model::Dataset& grid, const QString& fileName, const QString& sheetName, bool omitDeleted,
                   Progress* progress);

} // namespace dorvak::impexp
