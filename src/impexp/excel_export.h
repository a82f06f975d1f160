#pragma once
// excel_export.h: the Excel export by file extension: ".xls" (Excel 97-2003)
// or ".xlsx" (Excel 2007), ASCII letters compared without regard to case; any
// other extension writes nothing. Shows the progress window around the writer.
#include "model/dataset.h"
#include "impexp/progress.h"

#include <QString>

namespace dorvak::impexp {

void ExportExcel(const model::Dataset& grid, const QString& fileName, const QString& sheetName, bool omitDeleted,
                 Progress* progress);

} // namespace dorvak::impexp
