/*
 * Writes the grid as one HTML page: the byte order mark, the fixed PageStart lines, a table tag, a
 * row of TH title cells, then one TR of TD cells per record. ExportHTML works out each column's
 * width percentage and data class once, before the record loop, and reuses one DatasetRecord and
 * one string for every row. Every line passes through writeLine, which turns any line break into
 * CR LF, and writeCell builds each cell as a single line.
 */
#include "impexp/html_export.h"

#include "impexp/file_path.h"
#include "impexp/output_file.h"

#include <array>

namespace dorvak::impexp {

using model::Alignment;
using model::Dataset;
using model::DatasetColumn;
using model::DatasetRecord;
using model::trimBlanks;

namespace {

// The page head and style sheet, one entry per output line; the TD and TH rules for the classes
// grid, gridr and gridc are the ones classOf picks from.
constexpr std::array<std::string_view, 59> PageStart = {
    "<!DOCTYPE HTML PUBLIC \" -//W3C//DTD HTML 4.0 Transitional//EN\" > ",
    "<HTML> ",
    "<HEAD> <META http-equiv=Content-Type content=\" text/html; ",
    "charset=UTF-8\" > ",
    "<STYLE> ",
    "BODY {",
    " BACKGROUND: white;",
    " COLOR: black;",
    " FONT-FAMILY: arial;",
    " FONT-SIZE: 8pt;",
    " VERTICAL-ALIGN: top",
    "}",
    "TABLE {",
    " BACKGROUND: white;",
    " BORDER-BOTTOM: silver 0px solid;",
    " BORDER-LEFT: silver 1px solid;",
    " BORDER-RIGHT: silver 0px solid;",
    " BORDER-TOP: silver 1px solid;",
    " FONT-FAMILY: arial;",
    " FONT-SIZE: 8pt;",
    " FONT-WEIGHT: normal;",
    "}",
    "TD {",
    " BORDER-BOTTOM: silver 1px solid;",
    " BORDER-LEFT: silver 0px solid;",
    " BORDER-RIGHT: silver 1px solid;",
    " BORDER-TOP: silver 0px solid;",
    " VERTICAL-ALIGN: top;",
    " TEXT-ALIGN: left;",
    "}",
    "TD.grid {",
    " TEXT-ALIGN: left;",
    "}",
    "TD.gridr {",
    " TEXT-ALIGN: right;",
    "}",
    "TD.gridc {",
    " TEXT-ALIGN: center;",
    "}",
    "TH {",
    " BACKGROUND: silver;",
    " BORDER-BOTTOM: gray 1px solid;",
    " BORDER-LEFT: gray 0px solid;",
    " BORDER-RIGHT: gray 1px solid;",
    " BORDER-TOP: gray 0px solid;",
    " FONT-WEIGHT: bold;",
    "}",
    "TH.grid {",
    " TEXT-ALIGN: left;",
    "}",
    "TH.gridr {",
    " TEXT-ALIGN: right;",
    "}",
    "TH.gridc {",
    " TEXT-ALIGN: center;",
    "}",
    "</STYLE> ",
    "</HEAD> ",
    "<BODY> ",
};

// Left, and any value the switch does not list, falls through to "grid".
std::string_view classOf(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right: return "gridr";
    case Alignment::Center: return "gridc";
    case Alignment::Left: break;
    }
    return "grid";
}

/// Writes a line and its CR LF; a line break inside the text (CR, LF or CR LF)
/// is written as CR LF too.
void writeLine(OutputFile& out, std::string_view text)
{
    // Traced on "a\r\nb\nc": the CR LF pair gives one CR LF and the lone LF another, so the output
    // is a, CR LF, b, CR LF, c, then the closing CR LF.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out.write("\r\n");
            // Looking ahead keeps a CR LF pair from being written as two line breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out.write("\r\n");
        } else {
            out.write(c);
        }
    }
    out.write("\r\n");
}

/// "<tag class=cls> content</tag> "
void writeCell(OutputFile& out, std::string_view tag, std::string_view cls, std::string_view content)
{
    std::string cell;
    cell.reserve(content.size() + 40);
    cell += '<';
    cell += tag;
    cell += " class=";
    cell += cls;
    cell += "> ";
    cell += content.empty() ? std::string_view("&nbsp;") : content;
    cell += "</";
    cell += tag;
    cell += "> ";
    writeLine(out, cell);
}

} // namespace

void ExportHTML(const Dataset& grid, const QString& fileName, bool omitDeleted, Progress* progress)
{
    ExportingScope busy;
    const qint64 count = grid.recordCount();
    ProgressScope window(progress, count, exportMessageFormat(fileName));

    OutputFile out(toPath(fileName), OutputFile::Mode::Replace);
    out.write("\xEF\xBB\xBF");
    for (std::string_view line : PageStart)
        writeLine(out, line);
    writeLine(out, "<TABLE WIDTH=\" 100%\"  CELLSPACING=1 CELLPADDING=1> ");

    const int columns = grid.columnCount();
    // The sum of all column widths is the base of each title cell's percentage.
    qint64 total = 0;
    for (int c = 0; c < columns; ++c)
        total += grid.column(c).width;

    writeLine(out, "<TR> ");
    for (int c = 0; c < columns; ++c) {
        const DatasetColumn& column = grid.column(c);
        std::string cls(classOf(column.titleAlignment));
        // Integer division: widths 10, 30 and 60 give 10%, 30% and 60%, and widths 1, 1 and 1 give
        // 33% each. A zero total, or a share that rounds down to 0, leaves the WIDTH out.
        const qint64 percent = total > 0 ? column.width * 100 / total : 0;
        if (percent > 0)
            cls += " WIDTH=\" " + std::to_string(percent) + "%\" ";
        writeCell(out, "TH", cls, column.title.toStdString());
    }
    writeLine(out, "</TR> ");

    std::vector<std::string> dataClasses;
    for (int c = 0; c < columns; ++c) {
        const DatasetColumn& column = grid.column(c);
        Alignment alignment = column.alignment;
        // Only a Left alignment is changed: a column of type 'Y' becomes right-aligned and one of
        // type 'L' centred. NOWRAP is appended to every data class as a further attribute.
        if (alignment == Alignment::Left && column.fieldType == 'Y')
            alignment = Alignment::Right;
        else if (alignment == Alignment::Left && column.fieldType == 'L')
            alignment = Alignment::Center;
        dataClasses.push_back(std::string(classOf(alignment)) + " NOWRAP");
    }

    DatasetRecord record;
    std::string value;
    for (qint64 row = 0; row < count; ++row) {
        grid.readRecord(row, record);
        if (omitDeleted && grid.isDeletedRecord(record.recordNumber))
            continue;
        writeLine(out, "<TR> ");
        for (int c = 0; c < columns; ++c) {
            // A blob column is never read as text; its cell is always &nbsp;.
            if (grid.column(c).isBlob()) {
                writeCell(out, "TD", dataClasses[static_cast<size_t>(c)], "&nbsp;");
                continue;
            }
            writeCell(out, "TD", dataClasses[static_cast<size_t>(c)], trimBlanks(grid.text(record, c, value)));
        }
        writeLine(out, "</TR> ");
        // Rows are reported one ahead of their 1-based number: with 250 records the window is
        // updated when row is 98 and 198 (next is 100 and 200). A deleted row skipped above also
        // skips this check.
        const qint64 next = row + 2;
        if (next <= count && next % 100 == 0 && !window.update(next))
            return; // cancelled: the temporary file goes, an older page stays
    }
    writeLine(out, "</TABLE> ");
    writeLine(out, "</BODY> </HTML> ");
    // Reached only when every row was written and the window did not cancel.
    out.commit();
}

} // namespace dorvak::impexp
