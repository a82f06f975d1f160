/*
 * Sends a grid to the XLS or XLSX writer, chosen by how the file name ends, with both writers
 * reporting to the same progress object.
 */
#include "impexp/excel_export.h"

#include "impexp/xls_export.h"
#include "impexp/xlsx_export.h"

namespace dorvak::impexp {

void ExportExcel(const model::Dataset& grid, const QString& fileName, const QString& sheetName, bool omitDeleted,
                 Progress* progress)
{
    // The scope opens before the ending is checked, so it spans the whole write, even for a name
    // that neither branch takes.
    ProgressScope window(progress, grid.recordCount(), exportMessageFormat(fileName));
    if (fileName.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        ExportXLSFile(grid, fileName, sheetName, omitDeleted, progress);
    else if (fileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        ExportXLSX(grid, fileName, sheetName, omitDeleted, progress);
}

} // namespace dorvak::impexp
