// The row slice a grid shows of a big model: what each row shows after the
// slice moved or the source changed, where the indexes a view holds go, and the
// item-model rules, watched by QAbstractItemModelTester throughout.

#include "tablewin/row_slice_model.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <functional>

namespace dorvak::tablewin {
namespace {

/// A source of `rows` rows and two columns: "r<n>" and n.
std::unique_ptr<QStandardItemModel> source(int rows)
{
    // The model takes ownership of each item given to setItem, so nothing here is freed by hand.
    auto model = std::make_unique<QStandardItemModel>(rows, 2);
    for (int row = 0; row < rows; ++row) {
        model->setItem(row, 0, new QStandardItem(QStringLiteral("r%1").arg(row)));
        model->setItem(row, 1, new QStandardItem(QString::number(row)));
    }
    return model;
}

// Column 0 holds the "r<n>" label, which names a source row uniquely before any change.
QString rowText(const QAbstractItemModel& model, int row)
{
    return model.index(row, 0).data().toString();
}

// Members are destroyed in reverse order: the tester first, then the slice, then the source the
// slice points at.
class RowSlice : public ::testing::Test {
protected:
    // The limit is set before the source is attached. The tester is created last, and in Fatal
    // mode any broken item-model rule stops the run at once.
    void show(int rows, int limit)
    {
        m_source = source(rows);
        slice.setLimit(limit);
        slice.setSourceModel(m_source.get());
        tester = std::make_unique<QAbstractItemModelTester>(&slice,
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    /// Every row of the slice shows the source row first() rows further on, and
    /// the slice is as full as the source allows.
    void expectConsistent() const
    {
        // For example, 100 source rows with first 90 and limit 10 give 10 rows, and 30 rows with
        // first 20 give 10. A first beyond the end clamps to 0.
        const int expectedRows = std::clamp(m_source->rowCount() - slice.first(), 0, slice.limit());
        ASSERT_EQ(slice.rowCount(), expectedRows) << "first " << slice.first();
        for (int row = 0; row < slice.rowCount(); ++row)
            ASSERT_EQ(rowText(slice, row), rowText(*m_source, slice.first() + row)) << "row " << row;
        // The slice counts as sliced exactly when the source has rows it does not show.
        EXPECT_EQ(slice.isSliced(), m_source->rowCount() > slice.rowCount());
    }

    std::unique_ptr<QStandardItemModel> m_source;
    RowSliceModel slice;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(RowSlice, ASmallModelIsShownWholeRowForRow)
{
    show(5, 10);
    EXPECT_FALSE(slice.isSliced());
    expectConsistent();
    EXPECT_EQ(slice.headerData(1, Qt::Horizontal).toString(), m_source->headerData(1, Qt::Horizontal).toString());
    // An append to an unsliced model grows the slice by one, to 6 rows, with no move needed.
    m_source->appendRow({new QStandardItem(QStringLiteral("new")), new QStandardItem(QStringLiteral("5"))});
    EXPECT_EQ(slice.rowCount(), 6);
    EXPECT_EQ(rowText(slice, 5), QStringLiteral("new"));
    m_source->removeRows(0, 2);
    expectConsistent();
}

TEST_F(RowSlice, MovingTheSliceCarriesTheIndexesOfTheViewWithTheirRows)
{
    show(100, 10);
    slice.moveTo(50);
    EXPECT_EQ(slice.first(), 50);
    expectConsistent();
    // With first at 50, slice row 3 maps to source row 53. Source row 59 is the last one shown, so
    // source row 60 maps to nothing.
    EXPECT_EQ(slice.mapToSource(slice.index(3, 1)), m_source->index(53, 1));
    EXPECT_EQ(slice.mapFromSource(m_source->index(59, 0)), slice.index(9, 0));
    EXPECT_FALSE(slice.mapFromSource(m_source->index(60, 0)).isValid());
    EXPECT_EQ(slice.headerData(2, Qt::Vertical), m_source->headerData(52, Qt::Vertical));

    // Source row 55 sits at slice row 5. After moving to 52 it is at row 3 (55 − 52). After moving
    // to 70 it is outside the slice, so the index becomes invalid.
    const QPersistentModelIndex held = slice.index(5, 1); // source row 55
    slice.moveTo(52);
    EXPECT_EQ(held.row(), 3);
    EXPECT_EQ(held.data().toString(), QStringLiteral("55"));
    slice.moveTo(70);
    EXPECT_FALSE(held.isValid()) << "row 55 left the slice";

    // A full slice of 10 out of 100 rows can start no later than 90. A negative start clamps to 0.
    slice.moveTo(98); // as near the end as a full slice goes
    EXPECT_EQ(slice.first(), 90);
    expectConsistent();
    slice.moveTo(-4);
    EXPECT_EQ(slice.first(), 0);
}

struct SourceChange {
    const char* name;
    int first; // where the slice stands before the change
    std::function<void(QStandardItemModel&)> change;
    int firstAfter;
};

class RowSliceFollowsTheSource : public RowSlice, public ::testing::WithParamInterface<SourceChange> {};

// The held index is slice row 4, which is source row 54 when first is 50. A removal may take that
// record away, so its text is only compared if the index is still valid.
TEST_P(RowSliceFollowsTheSource, AndKeepsShowingTheSameRecords)
{
    const SourceChange& c = GetParam();
    show(100, 10);
    slice.moveTo(c.first);
    const QPersistentModelIndex held = slice.index(4, 0);
    const QString heldText = held.data().toString();
    c.change(*m_source);
    EXPECT_EQ(slice.first(), c.firstAfter);
    expectConsistent();
    if (held.isValid()) {
        EXPECT_EQ(held.data().toString(), heldText) << "a held index follows its record";
    }
}

// Each row is inserted at the same position, so the later ones push the earlier ones down.
auto insertRows(int row, int count)
{
    return [row, count](QStandardItemModel& model) {
        for (int i = 0; i < count; ++i)
            model.insertRow(row, {new QStandardItem(QStringLiteral("new%1").arg(i)), new QStandardItem()});
    };
}

auto removeRows(int row, int count)
{
    return [row, count](QStandardItemModel& model) { model.removeRows(row, count); };
}

// Worked cases with a limit of 10. Three rows inserted at 10 move first from 50 to 53. Three rows
// removed at 10 move it to 47. Removing rows 45 to 52 moves it to 45. Removing 97 to 99 leaves 97
// rows, so a full slice starts at 87. Cutting to 30 rows from 95 gives 30 − 10 = 20.
INSTANTIATE_TEST_SUITE_P(
    Changes, RowSliceFollowsTheSource,
    ::testing::Values(SourceChange{"RowsInsertedBeforeShiftIt", 50, insertRows(10, 3), 53},
                      SourceChange{"RowsInsertedInsidePushTheLastOnesOut", 50, insertRows(55, 3), 50},
                      SourceChange{"RowsInsertedAfterLeaveItAlone", 50, insertRows(80, 3), 50},
                      SourceChange{"RowsAppendedToAFullSliceAtTheEndStayOutside", 90, insertRows(100, 2), 90},
                      SourceChange{"RowsRemovedBeforeShiftIt", 50, removeRows(10, 3), 47},
                      SourceChange{"RowsRemovedInsideAreRefilledFromBelow", 50, removeRows(52, 3), 50},
                      SourceChange{"RowsRemovedAcrossItsStartMoveItsStart", 50, removeRows(45, 8), 45},
                      SourceChange{"RowsRemovedAtTheEndAreMadeUpFromAbove", 90, removeRows(97, 3), 87},
                      SourceChange{"ASortIsALayoutChange", 50,
                                   [](QStandardItemModel& model) { model.sort(0, Qt::DescendingOrder); }, 50},
                      SourceChange{"ASliceLeftWithNoRowsTakesTheLastOnes", 95,
                                   [](QStandardItemModel& model) { model.setRowCount(30); }, 20}),
    [](const ::testing::TestParamInfo<SourceChange>& info) { return std::string(info.param.name); });

TEST_F(RowSlice, ColumnsPassThrough)
{
    show(30, 10);
    slice.moveTo(15);
    // After the insert the columns read label, new, number. Removing column 0 leaves the numbers
    // at column 1, which is why row 0 at first 15 shows "15".
    m_source->insertColumn(1);
    EXPECT_EQ(slice.columnCount(), 3);
    m_source->removeColumn(0);
    EXPECT_EQ(slice.columnCount(), 2);
    EXPECT_EQ(slice.index(0, 1).data().toString(), QStringLiteral("15")) << "the number column of row 15";
}

} // namespace
} // namespace dorvak::tablewin
