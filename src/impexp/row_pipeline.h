#pragma once
// row_pipeline.h: formatting the rows of an export on several cores.
//
// Turning a record into its line (reading fields, decoding code pages,
// formatting numbers and dates, quoting) costs far more than writing the line.
// Worker threads format blocks of consecutive rows; the calling thread takes the
// lines back in row order and hands them on one by one, so whatever it does per
// row (progress, Cancel, skipping) happens exactly as in a plain loop, and a
// stop after any row writes nothing beyond it.
//
// The workers read the dataset at the same time, so this runs in parallel only
// for datasets that allow concurrent reads, and for walks long enough to gain.
#include "model/dataset.h"

#include <functional>
#include <string>
#include <string_view>

namespace dorvak::impexp {

/// Appends the line of `row` to `out`; `record` and `scratch` are the calling
/// worker's own. Returns false to leave the row out (nothing appended).
using RowFormatter =
    std::function<bool(qint64 row, model::DatasetRecord& record, std::string& scratch, std::string& out)>;
/// Takes the line of `row` (only rows the formatter kept); false stops the walk.
using RowConsumer = std::function<bool(qint64 row, std::string_view line)>;

void formatRows(const model::Dataset& grid, qint64 count, const RowFormatter& format, const RowConsumer& consume);

} // namespace dorvak::impexp
