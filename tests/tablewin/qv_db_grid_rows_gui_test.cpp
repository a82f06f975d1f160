// The data grid over a model with more rows than its view holds at a time: its
// own scroll bar stands for every record, keys and jumps reach every record
// across the slice, and the current record stays while the user scrolls away.
// The slice limit is made small so a few hundred records show what ten million do.

#include "tablewin/qv_db_grid.h"

#include "model/table_model.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace dorvak::tablewin {
namespace {

using namespace dorvak::test;
using model::TableModel;

constexpr int Records = 300;
constexpr int SliceRows = 60;

class SlicedGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::vector<dbf::Value>> rows;
        for (int i = 1; i <= Records; ++i)
            rows.push_back({integer(i), text("r" + std::to_string(i))});
        const auto path = makeTable(dir / "big.dbf", {field("ID", 'N', 5), field("NAME", 'C', 10)}, rows);
        model.open(QString::fromStdString(path.string()), 0, true);
        grid.setRowSliceLimit(SliceRows);
        grid.setModel(&model);
        grid.resize(400, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    /// The model's row shown at the top of the view.
    int topRow() const { return grid.toSource(grid.indexAt(QPoint(2, 2))).row(); }

    bool isShown(int row) const
    {
        const QRect cell = grid.visualRect(model.index(row, 0));
        return cell.isValid() && grid.viewport()->rect().intersects(cell);
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&grid, static_cast<Qt::Key>(key), modifiers);
    }

    TempDir dir;
    TableModel model;
    TQvDBGrid grid;
};

TEST_F(SlicedGridTest, ItsOwnScrollBarStandsForEveryRecord)
{
    QScrollBar* records = grid.recordScrollBar();
    ASSERT_TRUE(records->isVisible());
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(static_cast<QTableView&>(grid).model()->rowCount(), SliceRows) << "the view holds a slice";
    EXPECT_EQ(records->maximum(), Records - records->pageStep()) << "the last page starts at the bar's end";

    records->setValue(200);
    EXPECT_EQ(topRow(), 200);
    EXPECT_EQ(grid.indexAt(QPoint(2, 2)).siblingAtColumn(1).data().toString(), QStringLiteral("r201"));
    records->setValue(records->maximum());
    EXPECT_TRUE(isShown(Records - 1));
    records->setValue(0);
    EXPECT_EQ(topRow(), 0);

    // The wheel turns the view, and the bar follows it past the slice's end.
    for (int turn = 0; turn < 40; ++turn) {
        QWheelEvent wheel(QPointF(20, 20), grid.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grid.viewport(), &wheel);
    }
    EXPECT_GT(topRow(), SliceRows);
    EXPECT_EQ(records->value(), topRow());
}

TEST_F(SlicedGridTest, KeysAndJumpsReachEveryRecordAcrossTheSlice)
{
    grid.setFocus();
    grid.setCurrentIndex(model.index(0, 0));
    press(Qt::Key_Down, Qt::NoModifier, 130);
    EXPECT_EQ(grid.currentIndex(), model.index(130, 0));
    EXPECT_TRUE(isShown(130));

    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.currentIndex(), model.index(Records - 1, 1));
    EXPECT_TRUE(isShown(Records - 1));
    press(Qt::Key_Up, Qt::NoModifier, 3);
    EXPECT_EQ(grid.currentIndex(), model.index(Records - 4, 1));
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.currentIndex(), model.index(0, 0));
    EXPECT_TRUE(isShown(0));

    const QModelIndex far = model.index(250, 1);
    grid.setCurrentIndex(far);
    grid.scrollTo(far);
    EXPECT_EQ(grid.currentIndex(), far);
    EXPECT_TRUE(isShown(250));
    EXPECT_EQ(grid.toSource(static_cast<QTableView&>(grid).currentIndex()), far);
    press(Qt::Key_PageDown);
    EXPECT_GT(grid.currentIndex().row(), 250);
    EXPECT_TRUE(isShown(grid.currentIndex().row()));
}

TEST_F(SlicedGridTest, TheCurrentRecordStaysWhileScrolledAwayAndAKeyBringsItBack)
{
    grid.setFocus();
    grid.setCurrentIndex(model.index(10, 1));
    QSignalSpy changes(&grid, &TQvDBGrid::currentCellChanged);
    grid.recordScrollBar()->setValue(250);
    EXPECT_EQ(grid.currentIndex(), model.index(10, 1)) << "scrolling is not moving";
    EXPECT_FALSE(isShown(10));
    // Back near it: the slice holds the current record again, and the view stays put.
    grid.recordScrollBar()->setValue(30);
    EXPECT_EQ(topRow(), 30);
    EXPECT_EQ(grid.toSource(static_cast<QTableView&>(grid).currentIndex()), model.index(10, 1));
    grid.recordScrollBar()->setValue(250);
    EXPECT_EQ(changes.count(), 0);

    press(Qt::Key_Down);
    EXPECT_EQ(grid.currentIndex(), model.index(11, 1));
    EXPECT_TRUE(isShown(11));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<QModelIndex>(), model.index(11, 1));
    EXPECT_EQ(changes[0][1].value<QModelIndex>(), model.index(10, 1));
}

TEST_F(SlicedGridTest, ACellEditorWhoseRowLeavesTheSliceHandsItsTextToTheModel)
{
    grid.setFocus();
    grid.setCurrentIndex(model.index(5, 1));
    QTest::keyClick(&grid, Qt::Key_Z); // opens the cell editor with the key typed
    ASSERT_TRUE(grid.isCellEditing());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ed"));
    grid.recordScrollBar()->setValue(250);
    EXPECT_FALSE(grid.isCellEditing());
    ASSERT_TRUE(model.isEditing());
    EXPECT_EQ(model.editingRow(), 5);
    EXPECT_EQ(model.displayText(5, 1), QStringLiteral("zed"));
}

} // namespace
} // namespace dorvak::tablewin
