// xls_export.cpp: lays a grid out on the sheets of an XlsWorkbook.

#include "impexp/xls_export.h"

#include "impexp/xls_workbook.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::impexp {

using model::Alignment;
using model::Dataset;
using model::DatasetColumn;
using model::DatasetRecord;

namespace {

enum class CellKind : uint8_t { Number, Date, Blob, Text };

/// How one grid column is written, worked out once.
struct ColumnPlan {
    CellKind kind;
    uint16_t titleXf;
    uint16_t cellXf;
    uint16_t dateXf;     // D values: Excel's short date, in the reader's locale
    uint16_t dateTimeXf; // T values: short date and time
    int width;           // pixels
};

// The blob test comes before the type letter, so a blob column is a picture whatever its letter.
// Unlisted letters become Text.
CellKind cellKind(const DatasetColumn& column)
{
    if (column.isBlob())
        return CellKind::Blob;
    switch (column.fieldType) {
    case 'N':
    case 'F':
    case 'I':
    case 'B':
    case 'Y': return CellKind::Number;
    case 'D':
    case 'T': return CellKind::Date;
    default: return CellKind::Text;
    }
}

XlsHAlign xlsAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right: return XlsHAlign::Right;
    case Alignment::Center: return XlsHAlign::Center;
    case Alignment::Left: break;
    }
    // This covers Left and any value outside the three named ones.
    return XlsHAlign::Left;
}

class GridWriter {
public:
    // Columns past MaxColumns are dropped. Each column's four XF indexes are registered once here,
    // so writeCell only picks one. The first sheet's title row is written at once.
    GridWriter(XlsWorkbook& book, int sheetIndex, const Dataset& grid)
        : m_book(book)
        , m_grid(grid)
        , m_sheet(&book.sheet(sheetIndex))
        , m_baseName(m_sheet->name())
    {
        const int columnCount = std::min(grid.columnCount(), XlsSheet::MaxColumns);
        for (int col = 0; col < columnCount; ++col) {
            const DatasetColumn& column = grid.column(col);
            XlsCellFormat title;
            title.bold = true;
            title.alignment = xlsAlignment(column.titleAlignment);
            XlsCellFormat cell;
            cell.alignment = xlsAlignment(column.alignment);
            XlsCellFormat date = cell;
            date.numberFormat = QStringLiteral("m/d/yy");
            XlsCellFormat dateTime = cell;
            dateTime.numberFormat = QStringLiteral("m/d/yy h:mm");
            m_columns.push_back({cellKind(column), book.cellFormat(title), book.cellFormat(cell),
                                 book.cellFormat(date), book.cellFormat(dateTime), column.width});
        }
        startSheet();
    }

    // The sheet is full when m_row reaches MaxRows. m_part starts at 1, so the first extra sheet
    // is "<base> (2)". If "Data (2)" already exists, the loop moves on to "Data (3)".
    void writeRecord(const DatasetRecord& record)
    {
        if (m_row == XlsSheet::MaxRows) {
            // The sheet is full: go on in a new one, named after the first.
            QString name;
            do
                name = QStringLiteral("%1 (%2)").arg(m_baseName).arg(++m_part);
            while (m_book.findSheet(name) >= 0);
            m_sheet = &m_book.sheet(m_book.addSheet(name));
            startSheet();
        }
        for (int col = 0; col < static_cast<int>(m_columns.size()); ++col)
            writeCell(record, col);
        ++m_row;
    }

private:
    // Every sheet repeats the titles and widths, so data always starts at row 1.
    void startSheet()
    {
        for (int col = 0; col < static_cast<int>(m_columns.size()); ++col) {
            m_sheet->setText(0, col, m_grid.column(col).title, m_columns[static_cast<size_t>(col)].titleXf);
            m_sheet->setColumnWidth(col, m_columns[static_cast<size_t>(col)].width);
        }
        m_row = 1;
    }

    // Any case that writes nothing falls through to the display text at the end. These are
    // non-finite doubles, number columns holding other kinds, days setDate refuses, and Text
    // columns.
    void writeCell(const DatasetRecord& record, int col)
    {
        using Kind = dbf::Value::Kind;
        const ColumnPlan& plan = m_columns[static_cast<size_t>(col)];
        const dbf::Value& value = record.values[static_cast<size_t>(col)];
        // NULL becomes an empty text cell, whatever the column kind.
        if (value.isNull()) {
            m_sheet->setText(m_row, col, std::string_view(), plan.cellXf);
            return;
        }
        switch (plan.kind) {
        case CellKind::Number:
            // A blank number (spaces in the file) is no 0: the cell stays empty, as
            // the grid and the other exports show it.
            if (value.blank) {
                m_sheet->setEmpty(m_row, col, plan.cellXf);
                return;
            }
            switch (value.kind) {
            case Kind::Integer:
                m_sheet->setNumber(m_row, col, static_cast<double>(value.integer), plan.cellXf);
                return;
            case Kind::Double:
                if (std::isfinite(value.number)) {
                    m_sheet->setNumber(m_row, col, value.number, plan.cellXf);
                    return;
                }
                break;
            case Kind::Currency:
                // Currency holds ten-thousandths, so 123456 becomes 12.3456.
                m_sheet->setNumber(m_row, col, static_cast<double>(value.integer) / 10000.0, plan.cellXf);
                return;
            default: break;
            }
            break;
        case CellKind::Date:
            if (value.kind == Kind::Date || value.kind == Kind::DateTime) {
                // A blank date or day 0 becomes an empty text, not a number.
                if (value.blank || value.julianDay == 0) {
                    m_sheet->setText(m_row, col, std::string_view(), plan.cellXf);
                    return;
                }
                // Date values pass 0 milliseconds and use the date-only XF.
                const bool withTime = value.kind == Kind::DateTime;
                if (m_sheet->setDate(m_row, col, value.julianDay, withTime ? value.milliseconds : 0,
                                     withTime ? plan.dateTimeXf : plan.dateXf))
                    return;
            }
            break; // a day Excel cannot show: the text
        case CellKind::Blob:
            // An empty blob and a stored picture both leave an empty cell. Only bytes that
            // addPicture refuses become "(BLOB)".
            if (!value.bytes.empty() && !m_sheet->addPicture(m_row, col, value.bytes)) {
                m_sheet->setText(m_row, col, std::string_view("(BLOB)"), plan.cellXf);
                return;
            }
            m_sheet->setEmpty(m_row, col, plan.cellXf); // under the picture, or an empty blob
            return;
        case CellKind::Text: break;
        }
        // m_text is the grid's working buffer, reused for every text cell.
        m_sheet->setText(m_row, col, m_grid.text(record, col, m_text), plan.cellXf);
    }

    XlsWorkbook& m_book;
    const Dataset& m_grid;
    XlsSheet* m_sheet;
    QString m_baseName;
    int m_part = 1;
    int m_row = 0;
    std::vector<ColumnPlan> m_columns;
    std::string m_text;
};

} // namespace

void ExportXLSFile(const Dataset& grid, const QString& fileName, const QString& sheetName, bool omitDeleted,
                   Progress* progress)
{
    // Scratch data goes beside the target, on the disk that must hold the file
    // anyway (the temporary folder may live in memory).
    XlsWorkbook book(QFileInfo(fileName).absolutePath());
    // Without a sheet name the rows go into sheet 0, which is kept.
    int target = 0;
    if (!sheetName.isEmpty()) {
        target = book.findSheet(sheetName);
        if (target < 0)
            target = book.addSheet(sheetName);
    }

    // The writer is built only once the target sheet exists, because it writes the title row at
    // construction.
    GridWriter writer(book, target, grid);
    DatasetRecord record;
    const qint64 count = grid.recordCount();
    for (qint64 position = 0; position < count; ++position) {
        grid.readRecord(position, record);
        if (omitDeleted && grid.isDeletedRecord(record.recordNumber))
            continue;
        writer.writeRecord(record);
        // Progress counts positions read, including skipped deleted rows. Position 99 reports 100.
        const qint64 reached = position + 1;
        if (reached % 100 == 0 && progress && !progress->UpdateProgress(reached))
            break; // Cancel: the rows so far are saved
    }

    // The deletion comes after writing, so any continuation sheets have already been added by
    // then.
    if (!sheetName.isEmpty())
        book.deleteSheet(0);
    // The save also happens after Cancel.
    book.save(fileName);
}

} // namespace dorvak::impexp
