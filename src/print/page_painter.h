#pragma once
// page_painter.h: draws one printed page of a grid, and prints them all.
//
// A page is drawn in layout pixels (page_layout.h) onto any painter: the
// preview paints it into an image, printing paints it onto the printer or a PDF
// scaled to the sheet, so text stays text in the PDF. Only the records of the
// page are read from the dataset, when the page is drawn.
#include "model/dataset.h"
#include "print/page_layout.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

class QFontMetrics;
class QPagedPaintDevice;
class QPainter;

namespace dorvak::print {

/// A column as printed: the dataset column it shows, its title and width.
struct PrintColumn {
    int datasetColumn = 0;
    QString title;
    int width = 64; // pixels, as in the grid
    QColor fill;    // the column's marking colour; invalid for white
};

/// What a preview prints (GridToPreview and FPrnTitle).
struct PrintSource {
    const model::Dataset* dataset = nullptr;
    std::vector<PrintColumn> columns; // in grid order, hidden columns left out
    QString title;                    // FPrnTitle: the job title and the footer
    QFont font;                       // the grid's font
    int rowHeight = 18;               // pixels, the grid's row height
    bool markDeleted = false;         // deleted records red and struck through (table windows)
    QColor oddColor = Qt::white;      // row colours, when they are applied
    QColor evenColor = Qt::white;

    PageLayout layout(bool landscape) const;
};

/// The colour of a column colour number (0x00BBGGRR, as FColumnColors keeps
/// it); a number that does not parse is white.
QColor colorFromNumber(const QString& number);

/// The text a cell prints: trimmed; for character and memo fields every line
/// break becomes "¶" and the text is cut after the first character at which it
/// is at least as wide as the column less 2 pixels; blobs print nothing.
QString printedCellText(std::string_view text, const model::DatasetColumn& column, const QFontMetrics& metrics,
                        int columnWidth);

/// The footer text of a page: "Page n of m".
QString pageCounterText(qint64 page, qint64 total);

/// Draws page `page` in layout pixels. `rowColors` alternates the odd and even
/// row colours. Throws what the dataset throws.
void drawPage(QPainter& painter, const PrintSource& source, const PageLayout& layout, PagePosition page,
              bool rowColors);

/// Told after each printed page: pages done, pages in all; false stops the job.
using PrintProgress = std::function<bool(qint64 done, qint64 count)>;

/// Prints pages `fromPage` to `toPage` (1-based, inclusive; 0 for all) onto
/// `device`, each scaled to fit its sheet. Returns false when `progress`
/// stopped the job. Throws std::runtime_error when the device cannot be painted
/// on or refuses a page.
bool printPages(QPagedPaintDevice& device, const PrintSource& source, const PageLayout& layout, bool rowColors,
                qint64 fromPage = 0, qint64 toPage = 0, const PrintProgress& progress = {});

} // namespace dorvak::print
