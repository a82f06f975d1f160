/*
 * Writes a grid as the program's XML document in one pass over its records: field definitions
 * first, then one element per kept record. The opening field tag of each column is built once and
 * reused for every record. Date and date-time columns are formatted from the stored value by
 * isoValue; other non-blob columns use the grid's text, trimmed and escaped. Progress is reported
 * every hundred rows, and a cancel stops the walk.
 */
#include "impexp/xml_export.h"

#include "engine/dbf/date_time.h"
#include "engine/dbf/dbf_utils.h"
#include "impexp/file_path.h"
#include "impexp/output_file.h"

#include <QCoreApplication>

#include <cstdio>

namespace dorvak::impexp {

using model::Dataset;
using model::DatasetColumn;
using model::DatasetRecord;
using model::trimBlanks;

namespace {

/// The ISO text of a date or date-time value; the day of serial 0 for an empty one.
std::string isoValue(const dbf::Value& value, bool withTime)
{
    if (value.isNull() || value.blank)
        return withTime ? "1899-12-30T00:00:00" : "1899-12-30";
    int32_t day = value.julianDay;
    int64_t seconds = 0;
    if (withTime) {
        // Milliseconds are rounded to the nearest second, which can reach a full day: 86,399,600
        // ms gives (86,399,600 + 500) / 1000 = 86,400 s, so the value moves to the next day at
        // 00:00:00.
        seconds = (static_cast<int64_t>(value.milliseconds) + 500) / 1000;
        if (seconds >= 86400) {
            seconds -= 86400;
            ++day;
        }
    }
    std::string text = dbf::isoDate(dbf::civilFromJulianDay(day));
    if (withTime) {
        char time[16];
        std::snprintf(time, sizeof time, "T%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        text += time;
    }
    return text;
}

} // namespace

void ExportXML(const Dataset& grid, const QString& fileName, bool omitDeleted, Progress* progress)
{
    ExportingScope busy;
    const qint64 count = grid.recordCount();
    ProgressScope window(progress, count, exportMessageFormat(fileName));

    const std::filesystem::path target = toPath(fileName);
    OutputFile out(target, OutputFile::Mode::Replace);

    out.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
    out.write(
        QCoreApplication::translate("TfrmDorvak", "<!-- Created by Dorvak Professional-->", "IDS_77").toStdString());
    out.write("\r\n<HEAD>\r\n  <FieldDefs>\r\n");
    const int columns = grid.columnCount();
    // Built once per column so the record loop only looks the tag up by column index.
    std::vector<std::string> openTags;
    for (int c = 0; c < columns; ++c) {
        const DatasetColumn& column = grid.column(c);
        const std::string n = std::to_string(c + 1);
        out.write("    <FieldNo_" + n + " Name=\"" + column.title.toStdString() + "\" Type=\""
                  + column.fieldTypeText.toStdString() + "\" Null=\"" + (column.acceptsNull ? "True" : "False")
                  + "\"></FieldNo_" + n + ">\r\n");
        openTags.push_back("    <Field Name=\"" + column.title.toStdString() + "\">");
    }
    out.write("  </FieldDefs>\r\n");

    DatasetRecord record;
    std::string value;
    for (qint64 row = 0; row < count; ++row) {
        grid.readRecord(row, record);
        if (omitDeleted && grid.isDeletedRecord(record.recordNumber))
            continue;
        const std::string k = std::to_string(row + 1);
        out.write("  <RecNo_" + k + ">\r\n");
        for (int c = 0; c < columns; ++c) {
            const DatasetColumn& column = grid.column(c);
            out.write(openTags[static_cast<size_t>(c)]);
            // Dates and date-times bypass the grid's display text and are formatted from the raw
            // value, so the ISO form does not depend on display settings.
            if (column.fieldType == 'D' || column.fieldType == 'T') {
                out.write(isoValue(record.values[static_cast<size_t>(c)], column.fieldType == 'T'));
            } else if (!column.isBlob()) {
                out.write(dbf::XmlEscape(trimBlanks(grid.text(record, c, value))));
            }
            out.write("</Field>\r");
        }
        out.write("  </RecNo_" + k + ">\r\n");
        // The scope is updated only when row + 2 is a multiple of 100 and at most count; for
        // example, after row 98 it gets 100. A false return means the user cancelled.
        const qint64 next = row + 2;
        if (next <= count && next % 100 == 0 && !window.update(next)) {
            // Cancelled: the target is left empty. (A failed write leaves it as it was.)
            OutputFile(target, OutputFile::Mode::Replace).commit();
            return;
        }
    }
    out.write("</HEAD>\r\n");
    out.commit();
}

} // namespace dorvak::impexp
