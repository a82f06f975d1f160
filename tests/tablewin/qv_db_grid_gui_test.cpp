// The data grid: tool tips for cut-off cells, wrapping arrows, its clipboard
// keys, column fitting, column moves and title clicks, on small tables.

#include "tablewin/qv_db_grid.h"

#include "model/table_model.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace dorvak::tablewin {
namespace {

using namespace dorvak::test;
using model::TableModel;

// Each test gets its own temporary folder, table model and grid. Members are destroyed in reverse
// order of declaration: the grid goes before the model it shows, and the folder is removed last,
// after the model is done with the file.
class GridTest : public ::testing::Test {
protected:
    // Builds the table file and opens it with the extra arguments 0 and true, unlike the
    // one-argument open in CutAndPasteLeaveAReadOnlyTableAlone. The cut and paste tests rely on
    // this call to let writes reach the file. The ASSERT returns only from this helper, not from
    // the calling test.
    void open(std::vector<dbf::FieldSpec> fields, const std::vector<std::vector<dbf::Value>>& rows)
    {
        path = makeTable(dir / "grid.dbf", std::move(fields), rows);
        model.open(fileName(), 0, true);
        grid.setModel(&model);
        grid.resize(900, 300);
        grid.show();
        // Cell rectangles and mouse positions are only meaningful once the window is really on
        // screen. The fixed 900 by 300 size makes them the same on every run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QString fileName() const { return QString::fromStdString(path.string()); }

    /// A table read afresh from the file, to see what was written.
    std::unique_ptr<TableModel> reread() const
    {
        // Opens a second, separate model on the same file, so the checks read what reached the
        // disk rather than the fixture model's edit buffer.
        auto result = std::make_unique<TableModel>();
        result->open(fileName());
        return result;
    }

    void sendKey(QEvent::Type type, int key, bool autoRepeat = false)
    {
        // The event carries no modifiers and no text. The autoRepeat flag lets a test imitate a
        // held key. sendEvent delivers it synchronously, so the grid's state can be checked on the
        // next line.
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(&grid, &event);
    }

    void moveMouseTo(const QPoint& position)
    {
        // Sends a button-less move in viewport coordinates, with the global position mapped from
        // the same point, to the viewport, because the cells live there.
        QMouseEvent event(QEvent::MouseMove, QPointF(position), QPointF(grid.viewport()->mapToGlobal(position)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &event);
    }

    TempDir dir;
    std::filesystem::path path;
    TableModel model;
    TQvDBGrid grid;
};

// Two leading spaces are stored before the text, but the width compared is that of the text alone.
// So the tip depends on the trimmed text's advance: for example, with an advance of 250, a width
// of 254 gives no tip and 253 gives one.
TEST_F(GridTest, ToolTipShowsTheWholeTextOnlyWhenTheColumnIsNarrowerThanTextPlusFour)
{
    const QString longText = QStringLiteral("Quarterly figures for the northern region");
    open({field("NAME", 'C', 60), field("CITY", 'C', 10)}, {{text("  " + longText.toStdString()), text("Oslo")}});
    const int textWidth = grid.fontMetrics().horizontalAdvance(longText);

    // Text width plus four is the narrowest column that still counts as wide enough.
    grid.setColumnWidth(0, textWidth + 4);
    moveMouseTo(grid.CellRect(0, 0).center());
    EXPECT_EQ(grid.toolTipText(), QString());

    // One pixel narrower is enough to show the tip, with the leading spaces dropped.
    grid.setColumnWidth(0, textWidth + 3);
    moveMouseTo(grid.CellRect(0, 0).center());
    EXPECT_EQ(grid.toolTipText(), longText) << "the text is shown trimmed";

    // Another cell whose text fits hides it; leaving the grid hides it too.
    moveMouseTo(grid.CellRect(1, 0).center());
    // The neighbouring cell in the same record holds the short "Oslo", so the tip is cleared
    // rather than kept from the previous cell.
    EXPECT_EQ(grid.toolTipText(), QString());
    moveMouseTo(grid.CellRect(0, 0).center());
    // The tip must be back before the Leave check, or that check would pass trivially.
    ASSERT_EQ(grid.toolTipText(), longText);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(grid.viewport(), &leave);
    EXPECT_EQ(grid.toolTipText(), QString());

    // The column is still one pixel too narrow here, so an empty tip can only come from the
    // switch.
    grid.setToolTips(false);
    moveMouseTo(grid.CellRect(0, 0).center());
    EXPECT_EQ(grid.toolTipText(), QString());
}

// The selected index counts columns 0 to 2. Wrapping needs a non-repeated release of the previous
// key before a non-repeated press.
TEST_F(GridTest, ArrowsWrapAroundOnlyOnAFreshPress)
{
    open({field("A", 'C', 5), field("B", 'C', 5), field("C", 'C', 5)}, {{text("a"), text("b"), text("c")}});
    grid.setSelectedIndex(1);

    sendKey(QEvent::KeyPress, Qt::Key_Right);
    // Moving from column 1 to column 2 does not wrap, so it works even without a prior release.
    ASSERT_EQ(grid.selectedIndex(), 2);
    // Held down: the auto-repeated presses (and their releases) stay in the last column.
    sendKey(QEvent::KeyRelease, Qt::Key_Right, true);
    sendKey(QEvent::KeyPress, Qt::Key_Right, true);
    EXPECT_EQ(grid.selectedIndex(), 2);
    // After an auto-repeated release and press, the flag reads false, and the press did not wrap.
    EXPECT_FALSE(grid.lastKeyWasRelease());

    // A real release arms the wrap, and the next fresh press jumps from column 2 back to column 0.
    sendKey(QEvent::KeyRelease, Qt::Key_Right);
    sendKey(QEvent::KeyPress, Qt::Key_Right);
    EXPECT_EQ(grid.selectedIndex(), 0) << "a fresh press in the last column goes to the first";
    sendKey(QEvent::KeyRelease, Qt::Key_Right);
    sendKey(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_EQ(grid.selectedIndex(), 2) << "a fresh press in the first column goes to the last";
    sendKey(QEvent::KeyRelease, Qt::Key_Left);

    // A mouse press counts as a key going down: the next arrow does not wrap.
    grid.setSelectedIndex(0);
    // The click counts as the key going down with no release after it, so Left in column 0 stays
    // in column 0.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.CellRect(0, 0).center());
    sendKey(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_EQ(grid.selectedIndex(), 0);
}

// Cut puts the stored text, leading spaces included, on the clipboard, then clears the cell. A
// clear shows as empty for character and date fields, and as zero in the field's own format for
// numbers.
TEST_F(GridTest, CtrlXCutsTheUntrimmedTextAndLeavesZeroOrAnEmptyValue)
{
    open({field("NAME", 'C', 10), field("PRICE", 'N', 8, 2), field("QTY", 'I'), field("DAY", 'D')},
         {{text("  abc"), number(12.5), integer(7), date(2024, 5, 17)}, {text("keep"), number(3), integer(1),
                                                                          date(2020, 1, 1)}});
    struct Case {
        int column;
        QString cut;     // what the clipboard receives
        QString written; // what the file holds afterwards
    };
    // The date case takes its expected text from the model before any cut, so the test does not
    // depend on how dates are formatted.
    const Case cases[] = {
        {0, QStringLiteral("  abc"), QString()},
        {1, QStringLiteral("12.50"), QStringLiteral("0.00")},
        {2, QStringLiteral("7"), QStringLiteral("0")},
        {3, model.displayText(0, 3), QString()},
    };
    for (const Case& c : cases) {
        // Every cut works on record 0, one column per pass. After each cut the edit must already
        // be posted, which is checked on the file.
        grid.setCurrentIndex(model.index(0, c.column));
        QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.cut) << "column " << c.column;
        EXPECT_FALSE(model.isEditing());
        EXPECT_EQ(reread()->displayText(0, c.column), c.written) << "column " << c.column;
    }
    // Record 1 must keep its values through all four cuts, including the number printed with two
    // decimals.
    const auto file = reread();
    EXPECT_EQ(file->displayText(1, 0), QStringLiteral("keep")) << "the other record is untouched";
    EXPECT_EQ(file->displayText(1, 1), QStringLiteral("3.00"));
}

// Copy trims the stored "  abc" to "abc", unlike cut. Paste converts the text to the field's
// format, so "42" into an 8,2 numeric field is written as "42.00".
TEST_F(GridTest, CtrlCCopiesTheTrimmedTextAndCtrlVPastesIntoTheFile)
{
    open({field("NAME", 'C', 10), field("PRICE", 'N', 8, 2)}, {{text("  abc"), number(1)}});
    grid.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));

    QGuiApplication::clipboard()->setText(QStringLiteral("42"));
    grid.setCurrentIndex(model.index(0, 1));
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(model.isEditing());
    EXPECT_EQ(reread()->displayText(0, 1), QStringLiteral("42.00"));
}

// ctrlKey is called directly, not through a key event, so the exception reaches EXPECT_THROW
// without passing through Qt's event delivery.
TEST_F(GridTest, PasteOfATextTheFieldRejectsThrowsAndLeavesTheRecordAsStored)
{
    open({field("PRICE", 'N', 8, 2)}, {{number(1)}});
    grid.setCurrentIndex(model.index(0, 0));
    QGuiApplication::clipboard()->setText(QStringLiteral("not a number"));
    EXPECT_THROW(grid.ctrlKey(Qt::Key_V), std::exception);
    // After the failed conversion the edit must be gone, and the file must keep the value that was
    // stored before.
    EXPECT_FALSE(model.isEditing()) << "the failed edit is cancelled";
    EXPECT_EQ(reread()->displayText(0, 0), QStringLiteral("1.00"));
}

// The grid is never shown here, and the model is opened with the file name only.
TEST_F(GridTest, CutAndPasteLeaveAReadOnlyTableAlone)
{
    // Setting path makes fileName and reread point at this file.
    path = makeTable(dir / "ro.dbf", {field("NAME", 'C', 10)}, {{text("abc")}});
    model.open(fileName()); // read-only
    grid.setModel(&model);
    grid.setCurrentIndex(model.index(0, 0));
    QGuiApplication::clipboard()->setText(QStringLiteral("zzz"));
    // Paste runs first, so "zzz" is already on the clipboard. If cut had copied anyway, the
    // clipboard would read "abc" afterwards.
    grid.ctrlKey(Qt::Key_V);
    grid.ctrlKey(Qt::Key_X);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("zzz"));
    EXPECT_EQ(reread()->displayText(0, 0), QStringLiteral("abc"));
}

// Each width is the wider of the title and the current record's text, plus three times the font's
// point size. For example, at 9 points the padding is 27 pixels. Memo columns always use the
// title.
TEST_F(GridTest, AdjustColumnsFitsTheCurrentTextButMemosKeepTheirTitleWidth)
{
    const std::string longText = "A rather long description of the current record";
    open({field("NAME", 'C', 60), field("NOTES", 'M'), field("ID", 'N', 3)},
         {{text("x"), text("short"), number(1)}, {text(longText), text(longText + longText), number(2)}});
    // Record 1 holds the long name, so the first column fits that text and not record 0's "x".
    grid.setCurrentIndex(model.index(1, 0));
    QSignalSpy resized(&grid, &TQvDBGrid::OnColResize);

    grid.AdjustColumns();

    const QFontMetrics metrics = grid.fontMetrics();
    // This padding is added to every column, whether its width comes from a title or from a value.
    const int extra = 3 * QFontInfo(grid.font()).pointSize();
    EXPECT_EQ(grid.columnWidth(0), metrics.horizontalAdvance(QString::fromStdString(longText)) + extra);
    EXPECT_EQ(grid.columnWidth(1), metrics.horizontalAdvance(QStringLiteral("NOTES")) + extra);
    EXPECT_EQ(grid.columnWidth(2), metrics.horizontalAdvance(QStringLiteral("ID")) + extra)
        << "a value narrower than the title takes the title width";
    // The fitted widths are copied into the model's columns as well as the header.
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(model.column(column).width, grid.columnWidth(column)) << "column " << column;
    // One signal for the whole fit, not one per column.
    EXPECT_EQ(resized.count(), 1);
}

TEST_F(GridTest, DraggedColumnMovesTheModelColumnWithItsTypeAndWidth)
{
    open({field("NAME", 'C', 10), field("PRICE", 'N', 8, 2), field("DAY", 'D')},
         {{text("abc"), number(1), date(2024, 1, 2)}});
    grid.setAllowColumnMoved(true);
    // The widths 50, 70 and 90 make each column recognisable by its width after the move.
    for (int column = 0; column < 3; ++column)
        grid.setColumnWidth(column, 50 + 20 * column);
    QSignalSpy moved(&grid, &TQvDBGrid::columnMoved);

    // What the header does when the user drops the first title after the third.
    grid.horizontalHeader()->moveSection(0, 2);

    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][0].toInt(), 0);
    EXPECT_EQ(moved[0][1].toInt(), 2);
    EXPECT_EQ(model.column(0).fieldName, QStringLiteral("PRICE"));
    EXPECT_EQ(model.column(2).fieldName, QStringLiteral("NAME"));
    EXPECT_EQ(model.FFieldTypes(), QStringList({"Numeric(8,2)", "Date(8,0)", "Character(10,0)"}));
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(grid.horizontalHeader()->visualIndex(column), column) << "screen order is the model's order";
    EXPECT_EQ(grid.model()->index(0, 2).data().toString(), QStringLiteral("abc"));
    // The widths travel with their fields: PRICE 70, DAY 90, NAME 50.
    const int widths[] = {70, 90, 50};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(grid.columnWidth(column), widths[column]) << "column " << column;
        EXPECT_EQ(model.column(column).width, widths[column]) << "column " << column;
    }
}

TEST_F(GridTest, TitleClickReportsColumnAndModifiersAndResizingReachesTheModel)
{
    open({field("A", 'C', 5), field("B", 'C', 5)}, {{text("a"), text("b")}});
    grid.setAllowColumnMoved(true);
    QSignalSpy clicked(&grid, &TQvDBGrid::titleClicked);
    QSignalSpy resized(&grid, &TQvDBGrid::OnColResize);
    QHeaderView* titles = grid.horizontalHeader();
    // The centre of the second title, in header viewport coordinates.
    const QPoint second(titles->sectionViewportPosition(1) + titles->sectionSize(1) / 2, titles->height() / 2);

    QTest::mouseClick(titles->viewport(), Qt::LeftButton, Qt::ControlModifier, second);

    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 1);
    EXPECT_EQ(clicked[0][1].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ControlModifier));
    // A title click reports the column and modifiers but does not turn on the header's sort
    // indicator.
    EXPECT_FALSE(titles->isSortIndicatorShown());

    // A header resize is copied into the model's column and signalled once.
    titles->resizeSection(1, 77);
    EXPECT_EQ(model.column(1).width, 77);
    EXPECT_EQ(resized.count(), 1);
}

} // namespace
} // namespace dorvak::tablewin
