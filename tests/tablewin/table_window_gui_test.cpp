// The table window: filters of both kinds, hidden and marked columns, a moved
// column's field type, the status texts, the painting of deleted records and
// NULLs, and text in the table's own code page.

#include "tablewin/table_window.h"

#include "engine/dbf/table.h"
#include "tablewin/qv_db_grid.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace dorvak::tablewin {
namespace {

using namespace dorvak::test;
using dbf::Value;
using model::TableModel;

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

class TableWindowTest : public ::testing::Test {
protected:
    // Sizes the form before opening it, then shows it and waits until it is exposed, so the checks
    // that depend on painting and geometry see a real viewport. EXPECT is used here rather than
    // ASSERT because gtest's ASSERT macros need a function that returns void.
    std::unique_ptr<TfrmTableForm> open(const std::filesystem::path& file)
    {
        auto form = std::make_unique<TfrmTableForm>();
        form->resize(700, 400);
        form->setFileName(q(file));
        form->openTable();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    /// VAL C(5): 9, 10, 100, ABC, abc; record 2 deleted.
    std::filesystem::path values()
    {
        // Rows are listed in record order, so model row 1 is record 2. That is the deleted record,
        // and it also holds the NULL in N. The paint tests and the expression filter both rely on
        // this row.
        return makeTable(dir / "values.dbf", {field("VAL", 'C', 5), field("N", 'N', 3, 0, true)},
                         {{text("9"), integer(1)},
                          {text("10"), Value::null()},
                          {text("100"), integer(3)},
                          {text("ABC"), integer(4)},
                          {text("abc"), integer(5)}},
                         {2});
    }

    // Reads the displayed text of one column for every row the model currently exposes, so after a
    // filter it lists only the kept rows, in their order.
    static QStringList shown(const TfrmTableForm& form, int column = 0)
    {
        QStringList out;
        for (int row = 0; row < form.model()->rowCount(); ++row)
            out.append(form.cellText(row, column));
        return out;
    }

    /// Pixels of the struck-through red across the middle of the first cell of a model's row.
    static int redPixelsInRow(const TfrmTableForm& form, const QImage& image, int row)
    {
        // visualRect gives the cell in viewport coordinates; the scan below runs along the cell's
        // middle line from its left edge to its right edge.
        const QRect cell = form.grid()->visualRect(form.model()->index(row, 0));
        int red = 0;
        for (int x = cell.left(); x <= cell.right(); ++x) {
            // Scales viewport coordinates to image pixels, because the grabbed image can be larger
            // than the viewport. For example, with a viewport 600 wide and an image 1200 wide, x =
            // 10 reads image column 20.
            const QColor c = image.pixelColor(x * image.width() / form.grid()->viewport()->width(),
                                              cell.center().y() * image.height() / form.grid()->viewport()->height());
            // A pixel counts as red only when red is above 200 and green and blue are both below
            // 80; the bool adds 0 or 1 to the count.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
        return red;
    }

    TempDir dir;
};

TEST_F(TableWindowTest, ColumnFiltersCompareTextsAndTheExpressionFilterUsesSql)
{
    auto form = open(values());
    form->toggleFilterPanel();
    ASSERT_TRUE(form->isFilterPanelShown());
    QLineEdit* edit = form->columnFilterEdit(0);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->objectName(), "ed0");

    struct Case {
        const char* filter;
        bool caseSensitive;
        bool partial;
        QStringList kept;
    };
    // ">10" has no '=', so "10" itself drops out, while "100" passes as the longer text with the
    // same start. "=10" with partial matching off keeps only the exact "10" and not "100". Record
    // 2, though deleted, still takes part in the filter.
    const Case cases[] = {
        {">10", false, true, {"9", "100", "ABC", "abc"}}, // texts by character code: "9" > "10"
        {"abc", false, false, {"ABC", "abc"}},
        {"abc", true, false, {"abc"}},
        {"=10", false, false, {"10"}},
        {" ", false, true, {}}, // only blanks: nothing contains them
    };
    // Both check boxes are set anew for each case, so no case depends on the one before it; Return
    // in the edit applies the column filter.
    for (const Case& c : cases) {
        form->findChild<QCheckBox*>("cbCaseSens")->setChecked(c.caseSensitive);
        form->findChild<QCheckBox*>("cbPartComp")->setChecked(c.partial);
        edit->setText(QString::fromUtf8(c.filter));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(shown(*form), c.kept) << c.filter;
    }

    // The expression filter takes an SQL condition. With N >= 3, record 1 (N = 1) fails and record
    // 2 (N is NULL) does not pass either, so records 3, 4 and 5 are kept.
    auto* expression = form->findChild<QLineEdit*>("edFilterString");
    expression->setText("N >= 3");
    form->findChild<QPushButton*>("btOk")->click();
    EXPECT_TRUE(edit->text().isEmpty()) << "the expression filter empties the column filters";
    EXPECT_EQ(shown(*form), (QStringList{"100", "ABC", "abc"}));
    // goToRecord takes a record number, not a model row.
    form->goToRecord(2);
    EXPECT_EQ(form->currentRecordNumber(), 3u) << "a record the filter hides: the next one shown";
}

TEST_F(TableWindowTest, HiddenMarkedAndMovedColumns)
{
    // Three fields of three different types, so that after a move each column's type can be told
    // apart.
    const auto file = makeTable(dir / "cols.dbf", {field("A", 'C', 5), field("B", 'N', 4), field("C", 'D')},
                                {{text("x"), integer(1), date(2024, 5, 6)}});
    auto form = open(file);
    TQvDBGrid* grid = form->grid();

    // Narrowing a column to 9 pixels hides it; widening it brings it back.
    grid->horizontalHeader()->resizeSection(1, 9);
    // Lets the header's resize reach the form before FHiddenColumns is read.
    QApplication::processEvents();
    EXPECT_EQ(form->FHiddenColumns, QStringList{"B"});
    // A hidden column is kept at a width of 1 pixel, not 0.
    EXPECT_EQ(grid->columnWidth(1), 1);
    EXPECT_EQ(form->statusPanelText(3), "Field 1 of 3, Hidden: 1");
    grid->horizontalHeader()->resizeSection(1, 40);
    QApplication::processEvents();
    EXPECT_TRUE(form->FHiddenColumns.isEmpty());

    // Record 1, column 2 (field C): hideColumns acts on the current column. B is no longer hidden,
    // since it was widened back above.
    form->goToRecord(1, 2);
    form->hideColumns();
    EXPECT_EQ(form->FHiddenColumns, QStringList{"C"});

    // Each SelectDeselectField call adds its field to FSelectedColumns. markColumns colours the
    // selected fields and then empties the selection.
    form->SelectDeselectField("A");
    form->SelectDeselectField("B");
    form->markColumns(QColor(255, 255, 0));
    // The stored number for yellow (255, 255, 0) is 255 + 255 × 256 = 65535.
    EXPECT_EQ(form->FColumnColors, (QStringList{"A=65535", "B=65535"}));
    EXPECT_TRUE(form->FSelectedColumns.isEmpty());

    // Moving A two places to the right: every column keeps its own field type.
    grid->horizontalHeader()->moveSection(0, 2);
    QApplication::processEvents();
    // The model itself is reordered, not just the header view: model column 2 is now A.
    ASSERT_EQ(form->model()->columnCount(), 3);
    EXPECT_EQ(form->model()->column(2).fieldName, "A");
    // The types follow their fields into the new order. Field C is reported as Date(8,0) even
    // though it was built without a width.
    EXPECT_EQ(form->FFieldTypes(), (QStringList{"Numeric(4,0)", "Date(8,0)", "Character(5,0)"}));
    EXPECT_EQ(form->GetFieldListW(), "B,C,A");
}

TEST_F(TableWindowTest, DeletedRecordsAreStruckThroughInRedAndCounted)
{
    auto form = open(values());
    form->goToRecord(1, 0);
    // The deletion flags are counted after the first paint; the count follows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->model()->isDeletedSetKnown(); }));
    // Del: 1 counts record 2, the only deleted record.
    EXPECT_EQ(form->statusPanelText(2), "Record 1 of 5 (Del: 1)");

    const QImage image = form->grid()->viewport()->grab().toImage();
    // The threshold is loose, at more than 20 pixels, because the line's length depends on the
    // cell width and the font.
    EXPECT_GT(redPixelsInRow(*form, image, 1), 20) << "record 2 is struck through";
    // Row 2 is record 3, which is not deleted: the red stays with its own record.
    EXPECT_EQ(redPixelsInRow(*form, image, 2), 0);
}

TEST_F(TableWindowTest, TheFirstPaintComesBeforeTheCountOfTheDeletionFlags)
{
    auto form = std::make_unique<TfrmTableForm>();
    form->resize(700, 400);
    form->setFileName(q(values()));
    form->openTable();
    // The form is never shown, so nothing has been painted yet and the count is still pending,
    // shown as an ellipsis.
    EXPECT_EQ(form->statusPanelText(2), QString::fromUtf8("Record 1 of 5 (Del: \u2026)")) << "still counting";
    // Gives the event loop 50 ms to run. The count must still not be known, because no paint has
    // happened.
    QTest::qWait(50);
    EXPECT_FALSE(form->model()->isDeletedSetKnown()) << "the count waits for the first paint";

    // The first paint strikes the deleted record through from its own flag.
    const QImage image = form->grid()->viewport()->grab().toImage();
    // grab renders the viewport, which is the first paint. Record 2 is already struck through,
    // before the count is known.
    EXPECT_GT(redPixelsInRow(*form, image, 1), 20);
    EXPECT_EQ(redPixelsInRow(*form, image, 2), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->model()->isDeletedSetKnown(); }));
    EXPECT_EQ(form->statusPanelText(2), "Record 1 of 5 (Del: 1)");
}

TEST_F(TableWindowTest, ATableLargerThanTheGridsSliceIsShownEditedAndPaintedByRecord)
{
    // Record n holds n; every 50th record is deleted.
    std::vector<std::vector<Value>> rows;
    std::set<uint32_t> deleted;
    // Records 1 to 200; records 50, 100, 150 and 200 are deleted, which gives Del: 4.
    for (uint32_t n = 1; n <= 200; ++n) {
        rows.push_back({integer(n), text("r" + std::to_string(n))});
        if (n % 50 == 0)
            deleted.insert(n);
    }
    const auto file = makeTable(dir / "big.dbf", {field("ID", 'N', 5), field("NAME", 'C', 10)}, rows, deleted);
    auto form = std::make_unique<TfrmTableForm>();
    // Limits the grid to a slice of 40 rows before the table opens, so record 150 lies outside the
    // first slice.
    form->grid()->setRowSliceLimit(40);
    form->resize(700, 400);
    form->setFileName(q(file));
    form->openTable();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->model()->isDeletedSetKnown(); }));

    form->goToRecord(150, 1);
    EXPECT_EQ(form->currentRecordNumber(), 150u);
    // Model rows keep their place in the whole table, not within the slice: record 150 is row 149.
    EXPECT_EQ(form->currentRow(), 149);
    EXPECT_EQ(form->statusPanelText(2), "Record 150 of 200 (Del: 4)");
    const QImage image = form->grid()->viewport()->grab().toImage();
    // Row 149 is record 150, which is deleted; row 150 is record 151, which is not.
    EXPECT_GT(redPixelsInRow(*form, image, 149), 20) << "record 150 is struck through";
    EXPECT_EQ(redPixelsInRow(*form, image, 150), 0);

    // Typed into the cell of record 180, written to record 180.
    form->goToRecord(180, 1);
    // The grid needs focus for the key press to start the cell editor with the typed letter.
    form->grid()->setFocus();
    QTest::keyClick(form->grid(), Qt::Key_Q);
    ASSERT_TRUE(form->grid()->isCellEditing());
    // Return is sent to the editor, which holds focus by now, and not to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->model()->isEditing(); })) << "the editor hands its text over";
    // Row 179 is record 180, so the edit is aimed at the right record even outside the first
    // slice.
    EXPECT_EQ(form->model()->editingRow(), 179);
    ASSERT_TRUE(form->postEdit());
    // A separate table handle reads what reached the disk, record by record, so the check finds
    // any record other than 180 that was changed.
    const auto table = dbf::Table::open(file);
    for (uint32_t n = 1; n <= 200; ++n) {
        const std::string name = table->value(n, 1).bytes;
        // Character values are padded with blanks to the field's width of 10, so the text is cut
        // at the first blank. Key_Q without Shift types a lower-case "q".
        EXPECT_EQ(name.substr(0, name.find(' ')), n == 180 ? "q" : "r" + std::to_string(n)) << "record " << n;
    }
}

TEST_F(TableWindowTest, TextIsReadAndWrittenInTheTablesCodePage)
{
    // "Привет" in cp866, shown on a system whose ANSI code page is 1252.
    const auto file = makeTable(dir / "dos.dbf", {field("NAME", 'C', 10)}, {{text("Привет")}}, {}, 866);
    auto form = open(file);
    // The cell is decoded with the table's code page (the 866 passed to makeTable), not the
    // system's.
    EXPECT_EQ(form->cellText(0, 0), QString::fromUtf8("Привет"));

    TableModel* model = form->model();
    // Starts editing row 0 and sets field 0; postEdit then writes the record.
    model->edit(0);
    model->setFieldText(0, QString::fromUtf8("Мир"));
    ASSERT_TRUE(form->postEdit());
    // The file is read as raw bytes, so no decoding stands between the check and what was written.
    const std::string bytes = readFile(file);
    EXPECT_NE(bytes.find("\x8C\xA8\xE0"), std::string::npos) << "stored as cp866 bytes";
}

TEST_F(TableWindowTest, ATableOfAFamilyNeverWrittenHereOpensForReading)
{
    // A dBase III header with no field descriptors: 32 bytes, the terminator, no records.
    std::string bytes(33, '\0');
    bytes[0] = 0x03;
    bytes[8] = 33;   // header length
    bytes[10] = 1;   // record length: the deletion flag alone
    bytes[32] = 0x0D;
    const auto file = dir / "nofields.dbf";
    // The file is this header plus one trailing byte. The last check compares the whole file,
    // trailing byte included, so any write made on opening would show.
    writeFile(file, bytes + '\x1A');
    auto form = open(file);
    EXPECT_TRUE(form->model()->isOpen());
    // The table opens, but only for reading.
    EXPECT_FALSE(form->model()->isEditable());
    EXPECT_EQ(readFile(file), bytes + '\x1A') << "opening wrote nothing";
}

TEST_F(TableWindowTest, AReopenReturnsToTheSameRecordAndColumn)
{
    auto form = open(values());
    // Record 4, column 1 (field N).
    form->goToRecord(4, 1);
    form->reopenTable(true);
    EXPECT_EQ(form->currentRecordNumber(), 4u);
    EXPECT_EQ(form->currentColumn(), 1);
    // Panel 4 shows the type of the current column, field N, after the reopen.
    EXPECT_EQ(form->statusPanelText(4), "Numeric(3,0)");
}

} // namespace
} // namespace dorvak::tablewin
