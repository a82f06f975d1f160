// page_painter.cpp: drawing a printed page and printing the pages.

#include "print/page_painter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace dorvak::print {

namespace {

/// The font at a fixed pixel size: a point size would be resolved at the
/// printer's resolution and come out many times too large on the scaled sheet.
QFont layoutFont(const QFont& font)
{
    QFont fixed = font;
    // A pixel size already set is kept; otherwise the point size is converted at 96 pixels per
    // inch, so a 10-point font becomes qRound(13.33) = 13 pixels, and never less than 1.
    if (font.pixelSize() <= 0)
        fixed.setPixelSize(std::max(1, qRound(font.pointSizeF() * 96.0 / 72.0)));
    return fixed;
}

// Decides which columns have their line breaks shown as pilcrows and their text cut to the column
// width in printedCellText; every other type prints its trimmed text as it is.
bool breaksLines(const model::DatasetColumn& column)
{
    // Character, varchar and memo fields hold free text that may hold line breaks.
    return column.fieldType == 'C' || column.fieldType == 'V' || column.isMemo();
}

} // namespace

// The widths go in the order of `columns`, because drawPage maps the layout's column groups back
// into `columns` by index; with no dataset the layout counts no records and still has its one
// page.
PageLayout PrintSource::layout(bool landscape) const
{
    std::vector<int> widths;
    widths.reserve(columns.size());
    for (const PrintColumn& column : columns)
        widths.push_back(column.width);
    return PageLayout(widths, dataset ? dataset->recordCount() : 0, rowHeight, pageSize(landscape));
}

QColor colorFromNumber(const QString& number)
{
    bool ok = false;
    const uint value = number.trimmed().toUInt(&ok);
    // A value that does not parse, or that needs more than 24 bits, gives white, the same as an
    // unmarked column.
    if (!ok || value > 0xFFFFFF)
        return Qt::white;
    // The low byte is red, the next byte green and the third blue: 255 gives pure red and 16711680
    // (0xFF0000) gives pure blue.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString printedCellText(std::string_view text, const model::DatasetColumn& column, const QFontMetrics& metrics,
                        int columnWidth)
{
    // A blob column prints an empty cell, whatever bytes it holds.
    if (column.isBlob())
        return {};
    // Trailing blanks are cut by trimBlanks first, then whitespace at both ends by
    // QString::trimmed.
    QString shown = QString::fromUtf8(model::trimBlanks(text)).trimmed();
    if (!breaksLines(column))
        return shown;
    // The CRLF pair is replaced before the single characters, so that a Windows line break turns
    // into one pilcrow and not two.
    shown.replace(QLatin1String("\r\n"), QStringLiteral("\u00B6"));
    shown.replace(u'\r', u'\u00B6');
    shown.replace(u'\n', u'\u00B6');
    // A memo may be long: measure growing prefixes only until the column is full.
    const int limit = columnWidth - 2;
    // Returns the first prefix whose width reaches the limit, so its last character may run past
    // the limit. The whole string is never measured: text that never reaches the limit, or is one
    // character long, comes back whole.
    for (qsizetype length = 1; length < shown.size(); ++length)
        if (metrics.horizontalAdvance(shown.left(length)) >= limit)
            return shown.left(length);
    return shown;
}

QString pageCounterText(qint64 page, qint64 total)
{
    // The translation context and disambiguation are the ones the preview window uses, so the
    // footer and the window's counter label share one translation.
    return QCoreApplication::translate("TfrmPrintPreview", "Page %1 of %2", "IDS_0")
        .arg(QString::number(page), QString::number(total));
}

void drawPage(QPainter& painter, const PrintSource& source, const PageLayout& layout, PagePosition page, bool rowColors)
{
    const QSize size = layout.pageSize();
    const int height = layout.rowHeight();
    const int right = layout.bodyRight();
    // The matching restore at the end undoes every state change made here, so the caller's painter
    // keeps its own scale, pen and font.
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    QFont font = layoutFont(source.font);
    // These are indexes into source.columns, which must list the same columns in the same order as
    // the widths the layout was built from.
    const int firstColumn = layout.FBeginFieldArr()[static_cast<size_t>(page.columnGroup)];
    const int endColumn = layout.columnGroupEnd(page.columnGroup);

    // The cells of one row: left edge and width, cut at the page's right limit.
    struct Cell {
        const PrintColumn* column;
        int left;
        int width;
    };
    std::vector<Cell> cells;
    for (int index = firstColumn, x = PageMargin; index < endColumn; ++index) {
        const PrintColumn& column = source.columns[static_cast<size_t>(index)];
        // Cells overlap by one pixel: the first starts at PageMargin - 1 = 4, and each later one
        // at the previous left plus its width less one. A cell is cut at bodyRight, so on a
        // 594-wide page a 700-pixel column starting at 4 is drawn 585 pixels wide.
        cells.push_back({&column, x - 1, std::min(column.width, right - (x - 1))});
        x += column.width - 1;
    }

    // The title row.
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    for (const Cell& cell : cells) {
        const QRect rect(cell.left, PageMargin, cell.width, height);
        painter.drawRect(rect);
        painter.save();
        // Clipping to the inside of the border keeps a long title from painting over the next
        // cell.
        painter.setClipRect(rect.adjusted(1, 1, -1, -1));
        painter.drawText(rect.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter, cell.column->title);
        painter.restore();
    }

    // The records.
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QColor border(0xA0, 0xA0, 0xA0); // the inactive border of a grid cell
    const int rows = layout.rowsOnPage(page.recordGroup);
    // The 0-based grid index of the page's first record, which is the index readRecord takes.
    const qint64 firstRow = layout.FBeginRecordArr(page.recordGroup) - 1;
    model::DatasetRecord record;
    std::string buffer;
    for (int row = 0; row < rows && source.dataset; ++row) {
        source.dataset->readRecord(firstRow + row, record);
        // A row is only asked whether it is deleted when the source wants deleted records marked
        // and the row has a non-zero record number.
        const bool deleted =
            source.markDeleted && record.recordNumber != 0 && source.dataset->isDeletedRecord(record.recordNumber);
        const int top = layout.rowTop(row);
        // Stripes follow the record's place in the whole grid, not on the page: index 0, the first
        // record, takes oddColor, so the alternation carries on across pages.
        const QColor rowColor = !rowColors                  ? QColor(Qt::white)
                                : (firstRow + row) % 2 == 0 ? source.oddColor
                                                            : source.evenColor;
        for (const Cell& cell : cells) {
            const QRect rect(cell.left, top, cell.width, height);
            painter.setPen(border);
            // A column's marking colour wins over the row colour.
            painter.setBrush(cell.column->fill.isValid() ? cell.column->fill : rowColor);
            painter.drawRect(rect);
            const model::DatasetColumn& column = source.dataset->column(cell.column->datasetColumn);
            const QString text = printedCellText(source.dataset->text(record, cell.column->datasetColumn, buffer),
                                                 column, metrics, cell.column->width);
            painter.save();
            painter.setClipRect(rect.adjusted(1, 1, -1, -1));
            painter.setPen(deleted ? Qt::red : Qt::black);
            painter.drawText(rect.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter, text);
            painter.restore();
            if (deleted) {
                painter.setPen(Qt::red);
                // The strike line runs through the vertical middle of the cell, in red over the
                // text.
                painter.drawLine(rect.left(), top + height / 2, rect.right(), top + height / 2);
            }
        }
    }
    // The line under the titles.
    if (!cells.empty()) {
        painter.setPen(Qt::black);
        // Drawn after the rows: rowTop(0) equals this y, so the grey top border of the first data
        // row is painted over in black across the width of the group's cells.
        painter.drawLine(PageMargin, height + PageMargin - 1, cells.back().left + cells.back().width,
                         height + PageMargin - 1);
    }

    // The footer: the title on the left, the page counter on the right.
    QFont small = font;
    // The footer uses five sixths of the body font: a 13-pixel font gives a 10-pixel footer.
    small.setPixelSize(std::max(1, font.pixelSize() * 5 / 6));
    painter.setFont(small);
    painter.setPen(Qt::black);
    const QRect footer(PageMargin, layout.bodyBottom() + PageMargin, size.width() - 2 * PageMargin, height);
    const QString counter = pageCounterText(layout.pageNumber(page), layout.FTotalPages());
    // The counter's width plus both margins is kept free on the right, and the title is elided in
    // the middle to fit what is left, so the title and the counter never overlap.
    const int counterWidth = QFontMetrics(small).horizontalAdvance(counter) + 2 * PageMargin;
    painter.drawText(footer.adjusted(0, 0, -counterWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(small).elidedText(source.title, Qt::ElideMiddle, footer.width() - counterWidth));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, counter);
    painter.restore();
}

bool printPages(QPagedPaintDevice& device, const PrintSource& source, const PageLayout& layout, bool rowColors,
                qint64 fromPage, qint64 toPage, const PrintProgress& progress)
{
    const qint64 total = layout.FTotalPages();
    // With 6 pages in all, a fromPage of 0 gives 1 and a fromPage of 9 gives 6. A toPage of 3
    // after a from of 5 becomes 5, and a toPage of 0 means the last page.
    const qint64 from = fromPage > 0 ? std::min(fromPage, total) : 1;
    const qint64 to = toPage > 0 ? std::clamp(toPage, from, total) : total;
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("cannot start the print job");
    // The page keeps its proportions and fills the sheet's width or height.
    const QSize size = layout.pageSize();
    // One factor is used for both axes, the smaller of the two, so the page keeps its shape and
    // fills the sheet's width or its height; width and height are in the device's own pixels.
    const double scale = std::min(double(device.width()) / size.width(), double(device.height()) / size.height());
    for (qint64 number = from; number <= to; ++number) {
        // The device starts on its first sheet, so a new page is asked for only before the second
        // and later pages. The painter is ended before throwing so the device is not left open.
        if (number != from && !device.newPage()) {
            painter.end();
            throw std::runtime_error("the printer refused page " + std::to_string(number));
        }
        painter.resetTransform();
        painter.scale(scale, scale);
        // pageAt turns the 1-based number into a position with column groups counted first, the
        // same order the preview's counter uses.
        drawPage(painter, source, layout, layout.pageAt(number), rowColors);
        // The first argument counts the pages done in this job, not page numbers: printing pages 3
        // to 7 reports 1 to 5 of 5.
        if (progress && !progress(number - from + 1, to - from + 1)) {
            painter.end();
            return false;
        }
    }
    // end() is where the device finishes its output, and it can still fail here.
    if (!painter.end())
        throw std::runtime_error("the print job could not be finished");
    return true;
}

} // namespace dorvak::print
