#pragma once
// export.h: one way from a grid to a file in the format its extension names, for
// the batch command line ("-e") and the main window's export command alike.
//
// The extensions are ".xlsx", ".xls", ".html", ".xml" and ".csv", ASCII letters
// compared without regard to case; any other extension writes nothing. What the
// two callers do differently stays with them: the window writes the extension
// as listed here (a chosen "t.CSV" becomes "t.csv"), asks for the CSV options
// and shows progress; the batch keeps the name as typed, takes the sheet name
// and "-od" from its arguments and is silent.
#include "impexp/csv_export.h"
#include "model/dataset.h"
#include "impexp/progress.h"

#include <QString>

#include <optional>

namespace dorvak::impexp {

enum class ExportFormat { Xlsx, Xls, Html, Xml, Csv };

/// The format `fileName`'s extension names; nullopt for any other extension.
std::optional<ExportFormat> exportFormatOf(const QString& fileName);

/// The extension of a format as listed, with its dot: ".xlsx", ".xls"...
QString exportExtension(ExportFormat format);

/// What the exporters take besides the grid and the file.
struct ExportOptions {
    CsvOptions csv;           // the CSV export's, its own omit-deleted included
    bool omitDeleted = false; // the other formats'
    QString sheetName;        // the Excel formats'; empty: the writer's default
};

/// Writes `grid` to `fileName` in the format of its extension (ExportCSV,
/// ExportHTML, ExportXML or ExportExcel); writes nothing for another
/// extension. `progress` null is the silent mode. Throws what the exporter throws.
void exportDataset(const model::Dataset& grid, const QString& fileName, const ExportOptions& options, Progress* progress);

} // namespace dorvak::impexp
