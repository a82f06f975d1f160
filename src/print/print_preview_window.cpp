// print_preview_window.cpp: TfrmPrintPreview.

#include "print/print_preview_window.h"
#include "tablewin/wait_cursor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryFile>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <cstdio>
#include <stdexcept>

namespace dorvak::print {

namespace {

// Zoom factors offered after the whole-page entry of the zoom box. Each one is stored as its
// item's data, so setZoom can find the matching entry by value.
constexpr double ZoomSteps[] = {0.5, 0.75, 1.0, 1.5, 2.0};

/// A small picture of a sheet, upright or sideways, or of striped rows: the
/// orientation and row colour buttons have no standard picture to borrow.
QIcon paintedIcon(char kind)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    // 'S' draws four stripes in two alternating colours under a frame; any other kind draws a
    // sheet.
    if (kind == 'S') {
        for (int row = 0; row < 4; ++row)
            painter.fillRect(QRect(1, 1 + row * 4, 14, 3),
                             row % 2 ? QColor(0xC8, 0xDC, 0xF0) : QColor(0xF8, 0xF0, 0xC0));
        painter.drawRect(QRect(1, 1, 13, 13));
        return QIcon(picture);
    }
    const QRect sheet = kind == 'V' ? QRect(3, 0, 10, 15) : QRect(0, 3, 15, 10);
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    for (int y = sheet.top() + 3; y < sheet.bottom() - 1; y += 3)
        painter.drawLine(sheet.left() + 2, y, sheet.right() - 2, y);
    return QIcon(picture);
}

using tablewin::WaitCursor;

} // namespace

// Builds the print source from what the grid shows: its columns in on-screen order, each with the
// grid's current width and the dataset column's title. Only the dataset's address is kept, so the
// dataset must outlive the source.
PrintSource gridPrintSource(const QTableView& grid, const model::Dataset& dataset, const QString& title)
{
    PrintSource source;
    source.dataset = &dataset;
    source.title = title;
    source.font = grid.font();
    const QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        // The header is walked by visual position, so columns the user has moved print where they
        // are seen; a logical index outside the dataset is skipped.
        const int column = header->logicalIndex(visual);
        // A table window hides a column by narrowing it to one pixel.
        if (column < 0 || column >= dataset.columnCount() || grid.isColumnHidden(column) ||
            grid.columnWidth(column) <= 1)
            continue;
        source.columns.push_back({column, dataset.column(column).title, grid.columnWidth(column), QColor()});
    }
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    // A default row height of 2 or less is replaced by the font height plus 4, because PageLayout
    // needs rows of at least 2 pixels once borders overlap by one.
    source.rowHeight = rowHeight > 2 ? rowHeight : QFontMetrics(grid.font()).height() + 4;
    return source;
}

TfrmPrintPreview::TfrmPrintPreview(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmPrintPreview"));
    setProperty("helpTopic", 27);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Creates a toolbar action with no text, names it and connects it; retranslate gives every
    // action its text.
    auto addAction = [this](const char* name, const QIcon& icon, auto handler) {
        auto* action = m_toolBar->addAction(icon, QString());
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // The desktop theme's icon is used when there is one, otherwise the style's standard picture.
    const auto themed = [this](const char* name, QStyle::StandardPixmap standard) {
        return QIcon::fromTheme(QString::fromLatin1(name), style()->standardIcon(standard));
    };
    m_tbPrint = addAction("tbPrint", QIcon::fromTheme(QStringLiteral("document-print")), [this] { print(); });
    m_tbPdf = addAction("tbPdf", QIcon::fromTheme(QStringLiteral("application-pdf")), [this] { exportPdf(); });
    m_toolBar->addSeparator();
    m_tbFirst = addAction("tbFirst", themed("go-first", QStyle::SP_MediaSkipBackward), [this] { firstPage(); });
    m_tbPrior = addAction("tbPrior", themed("go-previous", QStyle::SP_ArrowLeft), [this] { previousPage(); });
    m_tbNext = addAction("tbNext", themed("go-next", QStyle::SP_ArrowRight), [this] { nextPage(); });
    m_tbLast = addAction("tbLast", themed("go-last", QStyle::SP_MediaSkipForward), [this] { lastPage(); });
    m_tbFirst->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    m_tbPrior->setShortcut(QKeySequence(Qt::Key_PageUp));
    m_tbNext->setShortcut(QKeySequence(Qt::Key_PageDown));
    m_tbLast->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    m_toolBar->addSeparator();
    m_tbVert = addAction("tbVert", paintedIcon('V'), [this] { prepare(); });
    m_tbHor = addAction("tbHor", paintedIcon('H'), [this] { prepare(); });
    // The group makes the two orientation actions exclusive. Either one rebuilds the layout
    // through prepare, which reads the orientation from m_tbHor alone.
    auto* orientation = new QActionGroup(this);
    for (QAction* action : {m_tbVert, m_tbHor}) {
        action->setCheckable(true);
        orientation->addAction(action);
    }
    // Landscape is the default orientation, and row colours are on by default.
    m_tbHor->setChecked(true);
    m_tbColorRows = addAction("tbColorRows", paintedIcon('S'), [this] { prepare(); });
    m_tbColorRows->setCheckable(true);
    m_tbColorRows->setChecked(true);
    m_toolBar->addSeparator();
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cbZoom"));
    // Item 0 carries 0.0, which setZoom stores as "whole page"; effectiveZoom then fits the page
    // to the viewport.
    m_zoomBox->addItem(QString(), 0.0);
    for (double step : ZoomSteps)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(qRound(step * 100)), step);
    // activated fires only on a choice the user makes, not on the setCurrentIndex call in setZoom.
    connect(m_zoomBox, &QComboBox::activated, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toDouble()); });
    m_toolBar->addWidget(m_zoomBox);

    m_pageView = new QLabel;
    m_pageView->setObjectName(QStringLiteral("IM"));
    m_pageView->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("sbPage"));
    m_scroll->setWidget(m_pageView);
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // Watching the viewport's resizes lets the whole-page zoom refit the page as the window
    // changes size.
    m_scroll->viewport()->installEventFilter(this);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(false);
    m_counter = new QLabel(status);
    m_counter->setObjectName(QStringLiteral("lbPage"));
    status->addWidget(m_counter, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(status);
    // Called last, because it sets the texts of every action and of the zoom box built above.
    retranslate();
}

void TfrmPrintPreview::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmPrintPreview", "Print Preview", "Caption"));
    m_tbPrint->setText(QCoreApplication::translate("TfrmPrintPreview", "Print...", "tbPrint"));
    m_tbPdf->setText(QCoreApplication::translate("TfrmPrintPreview", "Save as PDF...", "tbPdf"));
    m_tbFirst->setText(QCoreApplication::translate("TfrmPrintPreview", "First page", "tbFirst"));
    m_tbPrior->setText(QCoreApplication::translate("TfrmPrintPreview", "Previous page", "tbPrior"));
    m_tbNext->setText(QCoreApplication::translate("TfrmPrintPreview", "Next page", "tbNext"));
    m_tbLast->setText(QCoreApplication::translate("TfrmPrintPreview", "Last page", "tbLast"));
    m_tbVert->setText(QCoreApplication::translate("TfrmPrintPreview", "Vertical page orientation", "tbVert"));
    m_tbHor->setText(QCoreApplication::translate("TfrmPrintPreview", "Horizontal page orientation", "tbHor"));
    m_tbColorRows->setText(
        QCoreApplication::translate("TfrmPrintPreview", "Apply row colors while printing", "tbColorRows"));
    m_zoomBox->setItemText(0, QCoreApplication::translate("TfrmPrintPreview", "Whole page", "cbZoom"));
    m_zoomBox->setToolTip(QCoreApplication::translate("TfrmPrintPreview", "Zoom", "cbZoom.Hint"));
    // Navigation and orientation show their pictures only; the text is the tool tip.
    for (QAction* action : {m_tbFirst, m_tbPrior, m_tbNext, m_tbLast, m_tbVert, m_tbHor, m_tbColorRows}) {
        if (auto* button = m_toolBar->widgetForAction(action))
            static_cast<QToolButton*>(button)->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly
                                                                                          : Qt::ToolButtonIconOnly);
    }
    // Refreshes the counter in the new language.
    if (m_layout.FTotalPages() > 0)
        m_counter->setText(pageCounterText(FCurrPage(), FTotalPages()));
}

void TfrmPrintPreview::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool TfrmPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The whole page follows the size of the room it is shown in.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_zoom == 0 && m_source.dataset)
        renderPage();
    return QDialog::eventFilter(watched, event);
}

bool TfrmPrintPreview::isLandscape() const
{
    return m_tbHor->isChecked();
}

void TfrmPrintPreview::setSource(PrintSource source)
{
    m_source = std::move(source);
    // A window the size of the page, as far as the screen allows.
    const QSize page = pageSize(isLandscape());
    // In the default landscape the page is 836 by 594, so the window asks for 860 wide and 594
    // plus the toolbar height plus 48 high.
    const QSize wanted(page.width() + 24, page.height() + m_toolBar->sizeHint().height() + 48);
    // The size is held to 90% of the screen's available area; without a screen the wanted size
    // stands.
    resize(wanted.boundedTo(screen() ? screen()->availableSize() * 9 / 10 : wanted));
    prepare();
}

void TfrmPrintPreview::prepare()
{
    // Every orientation or row-colour toggle rebuilds the layout and goes back to page one, since
    // the old position may not exist in the new cut.
    WaitCursor wait;
    m_layout = m_source.layout(isLandscape());
    showPage(m_layout.first());
}

void TfrmPrintPreview::showPage(PagePosition page)
{
    m_page = page;
    renderPage();
    updateNavigation();
}

double TfrmPrintPreview::effectiveZoom() const
{
    if (m_zoom > 0)
        return m_zoom;
    // An 8-pixel slack keeps the page clear of scroll bars. With a 600×500 viewport and a
    // landscape page, the room is 592×492 and the zoom is min(0.708, 0.828) = 0.708, never below
    // 0.1.
    const QSize room = m_scroll->viewport()->size() - QSize(8, 8);
    const QSize page = m_layout.pageSize();
    return std::max(0.1, std::min(double(room.width()) / page.width(), double(room.height()) / page.height()));
}

void TfrmPrintPreview::renderPage()
{
    const double zoom = effectiveZoom();
    const double ratio = devicePixelRatioF();
    const QSize page = m_layout.pageSize();
    // The image is made at device pixels to stay sharp: at zoom 1 and ratio 2, a landscape page
    // becomes 1672×1188.
    QImage image(QSize(qRound(page.width() * zoom * ratio), qRound(page.height() * zoom * ratio)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(zoom * ratio, zoom * ratio);
        // A record that cannot be read leaves the page's error text on the image instead of
        // escaping from a paint or navigation handler.
        try {
            drawPage(painter, m_source, m_layout, m_page, m_tbColorRows->isChecked());
        } catch (const std::exception& error) {
            // A record that cannot be read leaves its reason on the page instead.
            painter.setPen(Qt::red);
            painter.drawText(QRect(QPoint(0, 0), page).adjusted(PageMargin, PageMargin, -PageMargin, -PageMargin),
                             Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(error.what()));
        }
    }
    // Setting the ratio makes the label show the image at its logical size.
    image.setDevicePixelRatio(ratio);
    m_image = image;
    m_pageView->setPixmap(QPixmap::fromImage(m_image));
    m_counter->setText(pageCounterText(FCurrPage(), FTotalPages()));
}

void TfrmPrintPreview::updateNavigation()
{
    // Positions are compared with operator== on both groups; with a single page both checks hold
    // and all four buttons are off.
    const bool atFirst = m_page == m_layout.first();
    const bool atLast = m_page == m_layout.last();
    m_tbFirst->setEnabled(!atFirst);
    m_tbPrior->setEnabled(!atFirst);
    m_tbNext->setEnabled(!atLast);
    m_tbLast->setEnabled(!atLast);
}

void TfrmPrintPreview::firstPage()
{
    showPage(m_layout.first());
}

void TfrmPrintPreview::previousPage()
{
    showPage(m_layout.previous(m_page));
}

void TfrmPrintPreview::nextPage()
{
    showPage(m_layout.next(m_page));
}

void TfrmPrintPreview::lastPage()
{
    showPage(m_layout.last());
}

void TfrmPrintPreview::setZoom(double zoom)
{
    // A negative zoom counts as "whole page". The combo box follows only when the value matches an
    // entry exactly.
    m_zoom = std::max(0.0, zoom);
    const int index = m_zoomBox->findData(m_zoom);
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    renderPage();
}

bool TfrmPrintPreview::writePdf(const QString& fileName)
{
    // A4 in the preview's orientation, the sheet the layout's page size is modelled on; 0 and 0
    // print every page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(m_source.title);
    printer.setCreator(QCoreApplication::applicationName());
    return printToFile(printer, fileName, 0, 0);
}

bool TfrmPrintPreview::printToFile(QPrinter& printer, const QString& fileName, qint64 fromPage, qint64 toPage)
{
    const QFileInfo target(fileName);
    // The file is written beside the target and renamed over it once complete,
    // so a failed or stopped run never leaves a damaged file under the chosen name.
    QTemporaryFile partial(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!partial.open())
        throw std::runtime_error(
            QStringLiteral("cannot write '%1': %2").arg(fileName, partial.errorString()).toStdString());
    // Opening creates the file and reserves its unique name; it is closed again so the printer can
    // write to it by name.
    partial.close();
    printer.setOutputFileName(partial.fileName());
    // When the job is stopped, the QTemporaryFile destructor removes the partial file because
    // auto-remove is still on.
    if (!runJob(printer, fromPage, toPage))
        return false; // the partial file goes with `partial`
    if (std::rename(QFile::encodeName(partial.fileName()).constData(), QFile::encodeName(fileName).constData()) != 0)
        throw std::runtime_error(QStringLiteral("cannot write '%1'").arg(fileName).toStdString());
    // After the rename the temporary name no longer exists, so auto-remove is switched off rather
    // than deleting anything.
    partial.setAutoRemove(false); // it is the target now
    return true;
}

bool TfrmPrintPreview::runJob(QPrinter& printer, qint64 fromPage, qint64 toPage)
{
    // A big table makes many pages: the user sees how far the job is and may stop it.
    QProgressDialog progress(this);
    progress.setObjectName(QStringLiteral("pdPrinting"));
    // The window-modal dialog appears only if the job runs longer than 500 ms. Its range is fixed
    // at 0 to 1000 so that page counts above the int range still fit, and auto close and reset are
    // off so reaching the maximum does not reset it.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setRange(0, 1000);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    return printPages(
        printer, m_source, m_layout, m_tbColorRows->isChecked(), fromPage, toPage, [&](qint64 done, qint64 count) {
            progress.setLabelText(QCoreApplication::translate("TfrmPrintPreview", "Printing page %1 of %2", "IDS_2")
                                      .arg(done)
                                      .arg(count));
            // Scaled to thousandths: page 3 of 8 gives 375. The max with 1 guards against a count
            // of zero.
            progress.setValue(static_cast<int>(done * 1000 / std::max<qint64>(1, count)));
            if (!progress.wasCanceled())
                return true;
            // Cancelling aborts the printer's job as well, then returns false so printPages ends
            // its painter and reports the job stopped.
            printer.abort();
            return false;
        });
}

void TfrmPrintPreview::runWithToolbarOff(const std::function<void()>& job)
{
    // Goes to page one before the job and again after it, so the preview ends on a known page
    // whatever the job did.
    firstPage();
    // The toolbar stays off while the job runs, so no toolbar action can start during it.
    m_toolBar->setEnabled(false);
    QString failure;
    try {
        job();
    } catch (const std::exception& error) {
        // A thrown error is only remembered here; the toolbar is turned back on before the message
        // is shown.
        failure = QString::fromUtf8(error.what());
    }
    // Printer errors are shown once the job has ended and the window works again.
    m_toolBar->setEnabled(true);
    firstPage();
    if (!failure.isEmpty())
        QMessageBox::critical(this, windowTitle(), failure);
}

void TfrmPrintPreview::exportPdf()
{
    QString fileName =
        QFileDialog::getSaveFileName(this, m_tbPdf->text().remove(QStringLiteral("...")), QString(),
                                     QCoreApplication::translate("TfrmPrintPreview", "PDF Files (*.pdf)", "IDS_1"));
    if (fileName.isEmpty())
        return;
    // A name chosen with no extension gets ".pdf"; a name with any other extension is kept as
    // typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    runWithToolbarOff([&] { writePdf(fileName); });
}

void TfrmPrintPreview::print()
{
    // With no printer installed, Print falls back to saving a PDF file.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        exportPdf(); // no printer installed: a PDF file is what can be printed
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(m_source.title);
    QPrintDialog dialog(&printer, this);
    // The dialog takes int page numbers, so a larger page total is capped at INT_MAX.
    dialog.setMinMax(1, static_cast<int>(std::min<qint64>(FTotalPages(), INT_MAX)));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Orientation and document name are set again after the dialog, so the preview's orientation
    // and title apply whatever the dialog left in the printer.
    printer.setPageOrientation(isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(m_source.title);
    // Without an explicit page range, 0 and 0 ask printPages for every page.
    const bool range = printer.printRange() == QPrinter::PageRange;
    const qint64 from = range ? printer.fromPage() : 0;
    const qint64 to = range ? printer.toPage() : 0;
    // A print to a PDF file goes through the same temporary-file write as Save as PDF; any other
    // output is printed directly.
    runWithToolbarOff([&] {
        // "Print to file" gets the same safe write as Save as PDF.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            printToFile(printer, printer.outputFileName(), from, to);
        else
            runJob(printer, from, to);
    });
}

} // namespace dorvak::print
