// The table window's status panels and column widths as the user sees them:
// panels hold their whole text whatever the font and position, the record
// panel counts among the records a filter keeps, and fitting measures the
// values of every record while hidden columns stay hidden.

#include "tablewin/table_window.h"

#include "tablewin/qv_db_grid.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace dorvak::tablewin {
namespace {

using namespace dorvak::test;

class TableWindowStatusTest : public ::testing::Test {
protected:
    std::unique_ptr<TfrmTableForm> open(const std::filesystem::path& file)
    {
        auto form = std::make_unique<TfrmTableForm>();
        form->resize(900, 400);
        form->setFileName(QString::fromStdString(file.string()));
        form->openTable();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->FDeletedRecords(); // the count of the deletion flags is in
        return form;
    }

    /// ID I, N N(3), NAME C(40): `count` records, ID and N counting up from 1;
    /// the longest name lies in the middle; record 2 deleted.
    std::filesystem::path numbered(int count)
    {
        std::vector<std::vector<dbf::Value>> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back({integer(i), integer(i % 1000),
                            text(i == count / 2 ? "the one long name in the middle of it" : "short")});
        return makeTable(dir / "numbered.dbf", {field("ID", 'I'), field("N", 'N', 3), field("NAME", 'C', 40)}, rows,
                         {2});
    }

    /// Panels 1 to 6 show their whole text.
    static void expectWholeTexts(const TfrmTableForm& form, const char* when)
    {
        for (int i = 1; i < TfrmTableForm::StatusPanelCount; ++i) {
            auto* panel = form.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
            ASSERT_TRUE(panel);
            EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(panel->text()))
                << when << ": panel " << i << " cuts \"" << panel->text().toStdString() << '"';
        }
    }

    TempDir dir;
};

TEST_F(TableWindowStatusTest, PanelsHoldTheirWholeTextsAtTheEndOfATableAndInALargerFont)
{
    auto form = open(numbered(1200));
    form->setStatusPanelText(1, QStringLiteral("/a/rather/long/folder/name/numbered.dbf"));
    form->setStatusPanelText(6, QStringLiteral("1252 - Windows, Latin 1"));
    form->goToRecord(1, 2);
    expectWholeTexts(*form, "at the start");
    form->goToRecord(1200, 2);
    EXPECT_EQ(form->statusPanelText(2), "Record 1,200 of 1,200 (Del: 1)");
    EXPECT_EQ(form->statusPanelText(4), "Character(40,0)");
    expectWholeTexts(*form, "at the end");

    QFont larger = form->font();
    larger.setPointSize(larger.pointSize() * 2);
    form->setFont(larger);
    QApplication::processEvents();
    expectWholeTexts(*form, "in a larger font");
}

TEST_F(TableWindowStatusTest, UnderAFilterTheRecordPanelCountsAmongTheRecordsKept)
{
    auto form = open(numbered(8));
    form->toggleFilterPanel();
    form->findChild<QLineEdit*>("edFilterString")->setText("ID > 3");
    form->findChild<QPushButton*>("btOk")->click();
    ASSERT_EQ(form->model()->rowCount(), 5);

    form->goToRecord(8);
    EXPECT_EQ(form->currentRecordNumber(), 8u);
    EXPECT_EQ(form->statusPanelText(2), "Record 5 of 5 (Del: 1)");
    form->goToRecord(4);
    EXPECT_EQ(form->statusPanelText(2), "Record 1 of 5 (Del: 1)");
}

TEST_F(TableWindowStatusTest, AutoFitMeasuresEveryRecordAndLeavesHiddenColumnsHidden)
{
    auto form = open(numbered(3000));
    TQvDBGrid* grid = form->grid();
    const auto fits = [&](int column, qint64 row) {
        return grid->columnWidth(column) >= grid->fontMetrics().horizontalAdvance(form->cellText(row, column));
    };
    // Opening already measures the end of the table, where the numbers are longest.
    EXPECT_TRUE(fits(0, 2999)) << "ID 3000 at the end";

    form->goToRecord(1, 1);
    form->hideColumns(); // N
    ASSERT_EQ(form->FHiddenColumns, QStringList{"N"});
    form->adjustColumns();
    EXPECT_TRUE(fits(2, 1499)) << "the long name in the middle";
    EXPECT_TRUE(fits(0, 2999));
    EXPECT_EQ(form->FHiddenColumns, QStringList{"N"});
    EXPECT_EQ(grid->columnWidth(1), 1);
    // Titles are bold: measured in bold, never cut.
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    EXPECT_GE(grid->columnWidth(0), QFontMetrics(bold).horizontalAdvance("ID"));
}

} // namespace
} // namespace dorvak::tablewin
