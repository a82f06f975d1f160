// print_preview_gui_test.cpp: TfrmPrintPreview: paging through its toolbar, the
// orientation, and the pages written to PDF in print order, read back with
// pdftotext.

#include "print/grid_dataset.h"
#include "print/print_preview_window.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dorvak::print {
namespace {

using fixtures::GridDataset;

/// Six columns of 400 pixels over 40 records: landscape pages hold two columns
/// and 28 records, so the grid prints 3 pages wide and 2 pages tall.
struct WideTable {
    GridDataset data{6, 40};
    // Declared before the window, so it is destroyed after the window; the source handed to the
    // window points at this dataset.
    TfrmPrintPreview window;

    // Builds the source with every column 400 pixels wide, hands it to the window, and shows the
    // window before any test clicks its toolbar.
    WideTable()
    {
        PrintSource source;
        source.dataset = &data;
        // The PDF test expects this title on every page.
        source.title = QStringLiteral("/data/wide.dbf");
        source.rowHeight = 20;
        source.font = QFont(QStringLiteral("DejaVu Sans"), 9);
        for (int column = 0; column < data.columnCount(); ++column)
            source.columns.push_back({column, data.column(column).title, 400, {}});
        window.setSource(source);
        window.show();
    }
    // Clicks the toolbar button made for the named action, so the click goes through the real
    // button. The function returns void because ASSERT_* can only return early from such
    // functions.
    void click(const char* action)
    {
        QAction* found = window.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(found, nullptr) << action;
        // The cast gives null when the toolbar made no tool button for this action, and the next
        // assertion reports that.
        auto* button = qobject_cast<QToolButton*>(window.findChild<QToolBar*>("ToolBar")->widgetForAction(found));
        ASSERT_NE(button, nullptr) << action;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    bool enabled(const char* action) const
    {
        // The named action must exist; the result is not checked for null.
        return window.findChild<QAction*>(QString::fromLatin1(action))->isEnabled();
    }
    QString counter() const { return window.findChild<QLabel*>("lbPage")->text(); }
};

// The six pages are 3 column groups times 2 record groups. Next walks the column groups first:
// page 1 is {0,0}, page 2 {1,0}, page 3 {2,0}, page 4 {0,1}.
TEST(PrintPreview, ToolbarPagesThroughColumnsBeforeRecords)
{
    WideTable table;
    EXPECT_EQ(table.counter(), "Page 1 of 6");
    EXPECT_FALSE(table.enabled("tbFirst"));
    EXPECT_FALSE(table.enabled("tbPrior"));
    table.click("tbNext");
    EXPECT_EQ(table.counter(), "Page 2 of 6");
    EXPECT_EQ(table.window.currentPage(), (PagePosition{1, 0}));
    table.click("tbNext");
    table.click("tbNext");
    EXPECT_EQ(table.window.currentPage(), (PagePosition{0, 1})) << "after the last column group, the next records";
    // Last goes to {2,1}, page 6, where Next has nowhere to go.
    table.click("tbLast");
    EXPECT_EQ(table.counter(), "Page 6 of 6");
    EXPECT_FALSE(table.enabled("tbNext"));
    table.click("tbPrior");
    EXPECT_EQ(table.counter(), "Page 5 of 6");
    table.click("tbFirst");
    EXPECT_EQ(table.counter(), "Page 1 of 6");
    EXPECT_FALSE(table.window.pageImage().isNull());

    // Upright pages hold one of these columns each and more records.
    table.click("tbNext");
    // Portrait from page 2. One 400-pixel column fits per page and all 40 records fit one record
    // group, so there are still 6 pages (6 times 1).
    table.click("tbVert");
    EXPECT_FALSE(table.window.isLandscape());
    EXPECT_EQ(table.window.layout().columnGroupCount(), 6);
    EXPECT_EQ(table.window.layout().recordGroupCount(), 1);
    EXPECT_EQ(table.counter(), "Page 1 of 6") << "a new layout starts on its first page";
    EXPECT_GT(table.window.pageImage().height(), table.window.pageImage().width());
}

/// The text of one page of a PDF file.
QString pdfPageText(const std::filesystem::path& pdf, int page)
{
    // Prints one page (-f and -l both set to it) to standard output. On failure or after 30
    // seconds it returns text starting with "<pdftotext failed", which the caller takes as a
    // missing page.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                   QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool hasWord(const QString& text, const QString& word)
{
    // The word goes into the pattern unescaped, so callers pass only letters and digits. \b on
    // both sides means only a whole token matches.
    return text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word)));
}

TEST(PrintPreview, PdfHoldsTheSixPagesInPrintOrder)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    WideTable table;
    test::TempDir folder;
    const auto pdf = folder / "wide.pdf";
    // An existing file at the target must be replaced by the PDF.
    std::ofstream(pdf) << "an older file, replaced";
    table.window.writePdf(QString::fromStdString(pdf.string()));
    const int rows = table.window.layout().rowsPerPage();
    // 40 records at 28 per page give record groups of 28 and 12.
    ASSERT_EQ(rows, 28);

    // Page 7 must fail to extract, which proves there are exactly six pages.
    for (int page = 1; page <= 7; ++page) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        const QString text = pdfPageText(pdf, page);
        if (page == 7) {
            EXPECT_TRUE(text.startsWith("<pdftotext failed")) << "a seventh page: " << text.toStdString();
            break;
        }
        // For example, page 5 gives group 4 % 3 = 1 (columns 3 and 4) and record group 4 / 3 = 1,
        // so first is 29 and last is min(56, 40) = 40.
        const int group = (page - 1) % 3;   // column group: columns 2g+1 and 2g+2
        const int records = (page - 1) / 3; // record group
        const int first = records * rows + 1;
        const int last = std::min(first + rows - 1, 40);
        for (int column = 1; column <= 6; ++column) {
            const bool here = column == 2 * group + 1 || column == 2 * group + 2;
            EXPECT_EQ(hasWord(text, QStringLiteral("COL%1").arg(column)), here) << "title of column " << column;
            EXPECT_EQ(hasWord(text, QStringLiteral("r%1c%2").arg(first).arg(column)), here);
            EXPECT_EQ(hasWord(text, QStringLiteral("r%1c%2").arg(last).arg(column)), here);
        }
        // The records just outside this page's range must be absent. On page 1 that is r29c1, the
        // first record of page 4.
        EXPECT_FALSE(hasWord(text, QStringLiteral("r%1c%2").arg(first - 1).arg(2 * group + 1)));
        EXPECT_FALSE(hasWord(text, QStringLiteral("r%1c%2").arg(last + 1).arg(2 * group + 1)));
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of 6").arg(page))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("/data/wide.dbf")));
    }
    // Nothing but the PDF is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(PrintPreview, PdfThatCannotBeWrittenThrowsAndLeavesNothing)
{
    WideTable table;
    test::TempDir folder;
    // The folder "missing" does not exist, so the file cannot be created.
    EXPECT_THROW(table.window.writePdf(QString::fromStdString((folder / "missing" / "out.pdf").string())),
                 std::exception);
    // Zero entries: neither the missing folder nor a temporary file was created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
}

TEST(PrintPreview, StoppedPdfLeavesTheOlderFileAsItWas)
{
    GridDataset data(3, 200000); // thousands of pages: the job runs long enough to be stopped
    TfrmPrintPreview window;
    PrintSource source;
    source.dataset = &data;
    for (int column = 0; column < data.columnCount(); ++column)
        source.columns.push_back({column, data.column(column).title, 100, {}});
    window.setSource(source);
    test::TempDir folder;
    const auto pdf = folder / "big.pdf";
    std::ofstream(pdf) << "kept";
    // Timer ticks are delivered only while writePdf processes events, which it must do while its
    // progress dialog is up.
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, &window, [&] {
        // Until the dialog exists, findChild gives null and the tick does nothing.
        if (auto* progress = window.findChild<QProgressDialog*>("pdPrinting"))
            progress->cancel();
    });
    stopper.start(20);
    EXPECT_FALSE(window.writePdf(QString::fromStdString(pdf.string())));
    // A read count below the record count shows the job did not run through every record.
    EXPECT_LT(data.reads, 200000) << "the job stopped early";
    std::ifstream kept(pdf);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    // The stopped job left no temporary file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

} // namespace
} // namespace dorvak::print
