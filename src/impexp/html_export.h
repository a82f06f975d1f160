#pragma once
// html_export.h: a grid's rows as one HTML 4.0 page holding a table.
//
// The page starts with a fixed style sheet; a title row, then one row per
// record; widths in percent of the grid's column widths, classes by alignment.
// Values are written as they are (no entities), trimmed, "&nbsp;" when empty.
// UTF-8 with a byte order mark, CR LF line ends. The page goes to a temporary
// file renamed over the target at the end, so a cancelled export leaves an older
// file untouched.
#include "model/dataset.h"
#include "impexp/progress.h"

#include <QString>

namespace dorvak::impexp {

void ExportHTML(const model::Dataset& grid, const QString& fileName, bool omitDeleted, Progress* progress);

} // namespace dorvak::impexp
