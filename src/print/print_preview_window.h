#pragma once
// print_preview_window.h: TfrmPrintPreview, the pages of a grid as they will
// print: page by page, zoomed, upright or sideways, printed on a printer or
// written to a PDF file.
//
// The window is given a PrintSource (GridToPreview and FPrnTitle). Only the
// page on screen is drawn, from the records of that page, so a preview of a
// table of any size opens at once.
#include "print/page_painter.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QTableView;
class QToolBar;

namespace dorvak::print {

/// The columns of `grid` as it shows them (order, widths, hidden columns left
/// out), its font and row height, over `dataset`, whose columns are the grid's.
PrintSource gridPrintSource(const QTableView& grid, const model::Dataset& dataset, const QString& title);

class TfrmPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrintPreview(QWidget* parent = nullptr);

    /// GridToPreview and FPrnTitle; the pages are laid out again and the first shown.
    void setSource(PrintSource source);
    const PrintSource& source() const { return m_source; }
    const PageLayout& layout() const { return m_layout; }

    qint64 FCurrPage() const { return m_layout.pageNumber(m_page); }
    qint64 FTotalPages() const { return m_layout.FTotalPages(); }
    PagePosition currentPage() const { return m_page; }
    /// IM: the page on screen, as drawn at the current zoom.
    const QImage& pageImage() const { return m_image; }
    bool isLandscape() const;

    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    /// Zoom factor of the page (1 = layout pixels); 0 fits the whole page in the window.
    void setZoom(double zoom);

    /// Writes every page to a PDF file: into a new file beside it, renamed into
    /// place when complete. False when the user stopped it (nothing is written);
    /// throws std::exception with the reason of a failure.
    bool writePdf(const QString& fileName);
    /// tbPrint: the system print dialog, then the pages; with no printer
    /// installed, the pages go to a PDF file the user names.
    void print();
    /// tbPdf: asks for a file name and writes the PDF.
    void exportPdf();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    /// Lays the pages out again (orientation, row colours) and shows the first.
    void prepare();
    void showPage(PagePosition page);
    /// Draws IM at the zoom and shows it, with the page counter.
    void renderPage();
    double effectiveZoom() const;
    void updateNavigation();
    /// Pages fromPage..toPage (0: all) onto `printer`, with a progress window
    /// that can stop the job; false when stopped. Throws on failure.
    bool runJob(QPrinter& printer, qint64 fromPage, qint64 toPage);
    /// runJob onto a file (printer set up for it) written beside `fileName` and
    /// renamed into place when complete.
    bool printToFile(QPrinter& printer, const QString& fileName, qint64 fromPage, qint64 toPage);
    /// Runs a print job from the first page with the toolbar off; a failure is
    /// shown once the toolbar works again.
    void runWithToolbarOff(const std::function<void()>& job);

    PrintSource m_source;
    PageLayout m_layout;
    PagePosition m_page;
    QImage m_image;
    double m_zoom = 0; // 0: the whole page
    QToolBar* m_toolBar = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_pageView = nullptr;
    QLabel* m_counter = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QAction* m_tbPrint = nullptr;
    QAction* m_tbPdf = nullptr;
    QAction* m_tbFirst = nullptr;
    QAction* m_tbPrior = nullptr;
    QAction* m_tbNext = nullptr;
    QAction* m_tbLast = nullptr;
    QAction* m_tbVert = nullptr;
    QAction* m_tbHor = nullptr;
    QAction* m_tbColorRows = nullptr;
};

} // namespace dorvak::print
