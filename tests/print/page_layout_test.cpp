// page_layout_test.cpp: the cut of a grid into pages, the page order, and what
// a page draws.

#include "print/grid_dataset.h"
#include "print/page_layout.h"
#include "print/page_painter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dorvak::print {
namespace {

using fixtures::GridDataset;

/// Fonts need an application; the suite runs on the offscreen platform.
void needFonts()
{
    // QGuiApplication keeps references to argc and argv, so both must outlive it; making them
    // static ensures that.
    static int argc = 1;
    static char name[] = "print_tests";
    static char* argv[] = {name, nullptr};
    // The platform must be chosen before the application is constructed, and a value already set
    // in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is created at most once per process, only when none exists yet, and it is
    // never deleted.
    static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

// One case of cutting columns into page-wide groups: the column widths, the page orientation and
// the expected index of the first column in each group.
struct ColumnCase {
    const char* name;
    std::vector<int> widths;
    bool landscape;
    std::vector<int> begins; // FBeginFieldArr
};

// Names in test listings, instead of a dump of the bytes.
void PrintTo(const ColumnCase& c, std::ostream* out)
{
    *out << c.name;
}

class ColumnGroups : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnGroups, StartWhereTheNextColumnNoLongerFits)
{
    const ColumnCase& c = GetParam();
    // This layout uses 10 records at row height 18, which matters here only so that a layout can
    // be built; just the column split is checked.
    const PageLayout layout(c.widths, 10, 18, pageSize(c.landscape));
    EXPECT_EQ(layout.FBeginFieldArr(), c.begins);
}

// Portrait: the cells of a page may reach x = 589; a cell starts one pixel left
// of its column's x and neighbours share their border.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnGroups,
    ::testing::Values(ColumnCase{"all_columns_fit_one_group", {100, 100, 100}, false, {0}},
                      ColumnCase{"no_columns_still_one_group", {}, false, {0}},
                      ColumnCase{"last_pixel_still_fits", {300, 286}, false, {0}},
                      ColumnCase{"one_pixel_more_moves_on", {300, 287}, false, {0, 1}},
                      ColumnCase{"three_pages_wide_landscape", {400, 400, 400, 400, 400, 400}, true, {0, 2, 4}},
                      ColumnCase{"same_columns_portrait_one_each", {400, 400, 400}, false, {0, 1, 2}},
                      ColumnCase{"too_wide_column_gets_its_own_group", {100, 1000, 100}, false, {0, 1, 2}},
                      ColumnCase{"too_wide_first_column_makes_no_empty_group", {1000, 100}, false, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The loops cover every combination of row height, orientation and record count, including zero
// and counts around 28, and check that the record groups tile records 1 to n in order.
TEST(RecordGroups, EveryRecordIsOnExactlyOnePageAndEveryRowFits)
{
    for (const int rowHeight : {2, 7, 18, 25, 300, 900})
        for (const bool landscape : {false, true})
            for (const qint64 records : {0, 1, 27, 28, 29, 1000}) {
                SCOPED_TRACE(::testing::Message()
                             << "row height " << rowHeight << ", landscape " << landscape << ", records " << records);
                const PageLayout layout({100}, records, rowHeight, pageSize(landscape));
                qint64 printed = 0;
                for (qint64 group = 0; group < layout.recordGroupCount(); ++group) {
                    // FBeginRecordArr is 1-based, so each group must start at the record just
                    // after those already counted.
                    EXPECT_EQ(layout.FBeginRecordArr(group), printed + 1);
                    const int rows = layout.rowsOnPage(group);
                    // A row taller than the page body (300 or 900) still gets one row per page, so
                    // the fit check only applies when a page holds more than one row.
                    if (rows > 0 && layout.rowsPerPage() > 1) {
                        EXPECT_LE(layout.rowTop(rows - 1) + rowHeight, layout.bodyBottom());
                    }
                    printed += rows;
                }
                EXPECT_EQ(printed, records);
                // A full page leaves no room for one more row (unless one row is all it can hold).
                if (layout.rowsPerPage() > 1) {
                    // rowTop(rowsPerPage) is the top of a hypothetical extra row, so it must
                    // overflow the body.
                    EXPECT_GT(layout.rowTop(layout.rowsPerPage()) + rowHeight, layout.bodyBottom());
                }
                // Even zero records give one record group, so there is always at least one page.
                EXPECT_GE(layout.recordGroupCount(), 1);
            }
}

TEST(PageOrder, ColumnGroupsComeBeforeTheNextRecordGroup)
{
    // 3 column groups × 2 record groups.
    const PageLayout layout({400, 400, 400, 400, 400, 400}, 40, 20, pageSize(true));
    ASSERT_EQ(layout.columnGroupCount(), 3);
    ASSERT_EQ(layout.recordGroupCount(), 2);
    EXPECT_EQ(layout.FTotalPages(), 6);
    // A PagePosition is {column group, record group}, and the column group varies fastest.
    const std::vector<PagePosition> order = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    PagePosition page = layout.first();
    for (size_t index = 0; index < order.size(); ++index) {
        EXPECT_EQ(page, order[index]) << "page " << index + 1;
        EXPECT_EQ(layout.pageNumber(page), static_cast<qint64>(index) + 1);
        EXPECT_EQ(layout.pageAt(static_cast<qint64>(index) + 1), page);
        page = layout.next(page);
    }
    EXPECT_EQ(page, layout.last()) << "Next on the last page stays";
    // Counting down with index-- > 0 stops at zero without wrapping the unsigned index.
    for (size_t index = order.size(); index-- > 0;) {
        EXPECT_EQ(page, order[index]);
        page = layout.previous(page);
    }
    EXPECT_EQ(page, layout.first()) << "Previous on the first page stays";
    // Position {1, 0} is the second page in this order, which gives "Page 2 of 6".
    EXPECT_EQ(pageCounterText(layout.pageNumber({1, 0}), layout.FTotalPages()), "Page 2 of 6");
}

TEST(PageOrder, OneColumnGroupMovesStraightToTheNextRecords)
{
    // Two 50-wide columns share one group, so next and previous can only change the record group.
    const PageLayout layout({50, 50}, 100, 18, pageSize(false));
    ASSERT_EQ(layout.columnGroupCount(), 1);
    EXPECT_EQ(layout.next({0, 0}), (PagePosition{0, 1}));
    EXPECT_EQ(layout.previous({0, 1}), (PagePosition{0, 0}));
}

TEST(PageLayout, TenMillionRecordsAreLaidOutWithoutReadingOne)
{
    // The layout is built from the record count and the column widths alone, which is why reads
    // must stay at zero.
    GridDataset data(8, 10'000'000);
    PrintSource source;
    source.dataset = &data;
    for (int column = 0; column < 8; ++column)
        source.columns.push_back({column, data.column(column).title, 120, {}});
    const PageLayout layout = source.layout(true);
    EXPECT_EQ(data.reads, 0);
    // Eight 120-wide columns do not fit one landscape page, so they split into two column groups.
    EXPECT_EQ(layout.columnGroupCount(), 2);
    // The record group count is a ceiling division of the record count by rows per page.
    EXPECT_EQ(layout.recordGroupCount(), (10'000'000 + layout.rowsPerPage() - 1) / layout.rowsPerPage());
    // The last group ends one past record 10,000,000 because record numbers start at 1.
    EXPECT_EQ(layout.FBeginRecordArr(layout.recordGroupCount() - 1) + layout.rowsOnPage(layout.recordGroupCount() - 1),
              10'000'001);
}

TEST(ColumnColors, NumbersAreBlueGreenRed)
{
    // colorFromNumber reads a decimal number with red in the low byte, then green, then blue: 255
    // is red, 16711680 (0xFF0000) is blue and 65280 (0xFF00) is green.
    EXPECT_EQ(colorFromNumber("255"), QColor(255, 0, 0));
    EXPECT_EQ(colorFromNumber("16711680"), QColor(0, 0, 255));
    EXPECT_EQ(colorFromNumber("65280"), QColor(0, 255, 0));
    // Non-numeric text, empty text and 4294967295 all fall back to white.
    EXPECT_EQ(colorFromNumber("red"), QColor(Qt::white));
    EXPECT_EQ(colorFromNumber(""), QColor(Qt::white));
    EXPECT_EQ(colorFromNumber("4294967295"), QColor(Qt::white));
}

// One case of turning raw field text into printed cell text, given the field type and the column
// width in pixels.
struct CellCase {
    const char* name;
    char fieldType;
    std::string text;
    int width;
    QString expected; // "<cut>" for: a prefix as wide as the column less 2
};

void PrintTo(const CellCase& c, std::ostream* out)
{
    *out << c.name;
}

class CellText : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellText, IsTrimmedJoinedAndCut)
{
    needFonts();
    const CellCase& c = GetParam();
    model::DatasetColumn column;
    column.fieldType = c.fieldType;
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QString printed = printedCellText(c.text, column, metrics, c.width);
    if (c.expected != "<cut>") {
        EXPECT_EQ(printed, c.expected);
        return;
    }
    // The shortest start of the text that reaches the column's width.
    ASSERT_FALSE(printed.isEmpty());
    // Together with the next check, this makes the output the shortest prefix whose width reaches
    // the column width less 2 pixels.
    EXPECT_GE(metrics.horizontalAdvance(printed), c.width - 2);
    EXPECT_LT(metrics.horizontalAdvance(printed.chopped(1)), c.width - 2);
    // The cut keeps the start of the original text; it does not insert an ellipsis.
    EXPECT_TRUE(QString::fromStdString(c.text).startsWith(printed));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellText,
    ::testing::Values(CellCase{"memo_two_lines_join_with_pilcrow", 'M', "first\r\nsecond", 400,
                               QStringLiteral("first\u00B6second")},
                      CellCase{"lone_line_feeds_and_returns", 'M', "a\nb\rc", 400, QStringLiteral("a\u00B6b\u00B6c")},
                      CellCase{"character_field_trimmed", 'C', "  padded   ", 400, QStringLiteral("padded")},
                      CellCase{"long_memo_cut_to_the_column", 'M', std::string(200, 'W'), 60, QStringLiteral("<cut>")},
                      CellCase{"blob_prints_nothing", 'G', "\x89PNG", 400, QString()},
                      CellCase{"number_only_trimmed", 'N', "   12.50", 400, QStringLiteral("12.50")}),
    [](const auto& info) { return std::string(info.param.name); });

/// The colour in the middle of the first data row's first cell, left of the text.
QColor strikeColour(const QImage& image, const PageLayout& layout, int row)
{
    // The sample is taken at the vertical middle of the given row, one pixel right of the page
    // margin, so it lands inside the first cell before its text.
    const int y = layout.rowTop(row) + layout.rowHeight() / 2;
    return image.pixelColor(PageMargin + 1, y);
}

TEST(DrawPage, ReadsOnlyItsRecordsAndStrikesDeletedOnesWhereAsked)
{
    needFonts();
    GridDataset data(3, 500);
    // Record 2 is row index 1 on the first page.
    data.deleted = {2};
    PrintSource source;
    source.dataset = &data;
    source.rowHeight = 18;
    source.font = QFont(QStringLiteral("DejaVu Sans"), 9);
    for (int column = 0; column < 3; ++column)
        source.columns.push_back({column, data.column(column).title, 100, {}});
    const PageLayout layout = source.layout(false);
    QImage image(layout.pageSize(), QImage::Format_RGB32);

    for (const bool markDeleted : {true, false}) {
        SCOPED_TRACE(markDeleted ? "table window" : "statistics");
        source.markDeleted = markDeleted;
        data.reads = 0;
        QPainter painter(&image);
        drawPage(painter, source, layout, {0, 1}, false);
        painter.end();
        // Drawing record group 1 must call readRecord exactly once for each row on that page and
        // for no other record.
        EXPECT_EQ(data.reads, layout.rowsPerPage());
        // Record 2 is on the first page only.
        QPainter first(&image);
        drawPage(first, source, layout, {0, 0}, false);
        first.end();
        // The strike colour shows on record 2 only when markDeleted is set.
        EXPECT_EQ(strikeColour(image, layout, 1) == QColor(Qt::red), markDeleted);
        // Record 1 is not deleted, so it is never struck, whatever markDeleted is.
        EXPECT_NE(strikeColour(image, layout, 0), QColor(Qt::red));
    }
}

TEST(DrawPage, ColumnColourFillsItsCells)
{
    needFonts();
    GridDataset data(2, 3);
    PrintSource source;
    source.dataset = &data;
    // Column A gets 65280, which is green, and column B gets no colour.
    source.columns = {{0, "A", 100, colorFromNumber("65280")}, {1, "B", 100, {}}};
    const PageLayout layout = source.layout(false);
    QImage image(layout.pageSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    drawPage(painter, source, layout, {0, 0}, false);
    painter.end();
    const int y = layout.rowTop(0) + 2;
    // At x = margin + 95 the sample is inside column A, which is 100 wide; at x = margin + 195 it
    // is inside column B, which stays white.
    EXPECT_EQ(image.pixelColor(PageMargin + 95, y), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(PageMargin + 195, y), QColor(Qt::white));
}

TEST(PrintPages, PrintsTheRangeAskedAndStopsWhenTold)
{
    needFonts();
    GridDataset data(6, 40);
    PrintSource source;
    source.dataset = &data;
    for (int column = 0; column < 6; ++column)
        source.columns.push_back({column, data.column(column).title, 400, {}});
    // Six 400-wide columns in landscape give three column groups, and 40 records fit two record
    // groups.
    const PageLayout layout = source.layout(true); // 6 pages
    QTemporaryDir folder;
    std::vector<std::pair<qint64, qint64>> told;
    // The callback receives the pages done so far and the page total, and it returns whether
    // printing should continue.
    const auto record = [&](qint64 done, qint64 count) {
        told.emplace_back(done, count);
        // This returns false once done reaches 2, so printing stops after the second page and
        // printPages reports false.
        return done < 2;
    };
    QPdfWriter all(folder.filePath("all.pdf"));
    // A range of 0 to 0 means all pages, which is why the total is reported as 6.
    EXPECT_FALSE(printPages(all, source, layout, false, 0, 0, record));
    EXPECT_EQ(told, (std::vector<std::pair<qint64, qint64>>{{1, 6}, {2, 6}}));

    told.clear();
    data.reads = 0;
    QPdfWriter range(folder.filePath("range.pdf"));
    // The requested range 5 to 9 is limited to the 6 pages that exist, so only pages 5 and 6 are
    // printed.
    EXPECT_TRUE(printPages(range, source, layout, false, 5, 9, [&](qint64 done, qint64 count) {
        told.emplace_back(done, count);
        return true;
    }));
    EXPECT_EQ(told, (std::vector<std::pair<qint64, qint64>>{{1, 2}, {2, 2}})) << "pages 5 and 6";
    // Pages 5 and 6 are column groups 1 and 2 of record group 1, and each of them reads that
    // group's records once.
    EXPECT_EQ(data.reads, 2 * layout.rowsOnPage(1)) << "the records of the second record group, twice";
}

} // namespace
} // namespace dorvak::print
