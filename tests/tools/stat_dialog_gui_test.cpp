// The Advanced Statistics dialog on a real table: cells computed on Enter and
// double click, nothing for the field name column, "n/a" with the reason for a
// statistic that cannot be had, copying a cell, and the export by extension.
#include "tools/stat_dialog.h"

#include "tools_gui_test_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>

namespace dorvak::tools {
namespace {

using namespace dorvak::test;
using namespace dorvak::tools::test;

TEST(StatDialogTest, CellsAreComputedOnRequestAndExportedByExtension)
{
    TempDir dir;
    const auto file = copyFixture(dir, "dbase_83.dbf");
    TfrmStat dialog;
    dialog.setTable(QString::fromStdString(file.string()), 1252,
                    {{"ID", 'N'}, {"NAME", 'C'}, {"PICTURE", 'G'}}, 1);
    dialog.show();
    auto* grid = dialog.findChild<QTableWidget*>("grStat");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->currentRow(), 1) << "the dialog stands on the table window's field";

    grid->setCurrentCell(0, 1); // ID, Sum
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->item(0, 1)->text(), "3980");
    grid->setCurrentCell(0, 0); // the name: nothing to compute
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->item(0, 0)->text(), "ID");
    dialog.computeCell(1, 1); // no sum of a text
    EXPECT_EQ(grid->item(1, 1)->text(), "");
    dialog.computeCell(1, 5); // distinct names
    EXPECT_EQ(grid->item(1, 5)->text(), "66");
    dialog.computeCell(2, 2); // no minimum of a picture
    EXPECT_EQ(grid->item(2, 2)->text(), "n/a");
    EXPECT_FALSE(grid->item(2, 2)->toolTip().isEmpty());

    grid->setCurrentCell(1, 5);
    dialog.copyCell();
    EXPECT_EQ(QApplication::clipboard()->text(), "66");

    const QString base = QString::fromStdString((dir / "stat").string());
    EXPECT_TRUE(dialog.exportTo(base + ".XLS", ","));
    EXPECT_TRUE(std::filesystem::exists(dir / "stat.xls"));
    EXPECT_FALSE(dialog.exportTo(base + ".txt", ","));
    EXPECT_FALSE(std::filesystem::exists(dir / "stat.txt"));
    EXPECT_TRUE(dialog.exportTo(base + ".csv", ";"));
    EXPECT_EQ(readFile(dir / "stat.csv").substr(0, 30), "Field Name;Sum;Min;Max;Average");
}

} // namespace
} // namespace dorvak::tools
