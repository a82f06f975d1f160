// The Sorting dialog: fields move to the sort order and back to their place,
// directions are chosen per field, and OK with nothing chosen is a Cancel.
#include "tools/sort_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace dorvak::tools {
namespace {

TEST(SortDialogTest, FieldsMoveToTheOrderWithTheirDirectionsAndBack)
{
    TfrmSort dialog;
    dialog.setFields({"ID", "NAME", "CITY", "AMOUNT"}, true);
    auto* fields = dialog.findChild<QListWidget*>("grFields");
    auto* sort = dialog.findChild<QTableWidget*>("grSort");
    ASSERT_TRUE(fields && sort);
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("cbBackup")->isChecked());
    EXPECT_FALSE(dialog.findChild<QAction*>("acLeft")->isEnabled());

    fields->setCurrentRow(2); // CITY
    dialog.findChild<QAction*>("acRight")->trigger();
    fields->setCurrentRow(0); // ID
    dialog.findChild<QAction*>("acRight")->trigger();
    ASSERT_EQ(sort->rowCount(), 2);
    qobject_cast<QComboBox*>(sort->cellWidget(0, 1))->setCurrentText("DESC");
    std::vector<SortKey> keys = dialog.sortKeys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].field, "CITY");
    EXPECT_TRUE(keys[0].descending);
    EXPECT_EQ(keys[1].field, "ID");
    EXPECT_FALSE(keys[1].descending);
    ASSERT_EQ(fields->count(), 2);
    EXPECT_EQ(fields->item(0)->text(), "NAME");

    // CITY leaves the order and goes back before AMOUNT, where the table has it.
    sort->setCurrentCell(0, 0);
    dialog.findChild<QAction*>("acLeft")->trigger();
    ASSERT_EQ(dialog.sortKeys().size(), 1u);
    EXPECT_EQ(dialog.sortKeys()[0].field, "ID");
    QStringList left;
    for (int row = 0; row < fields->count(); ++row)
        left.append(fields->item(row)->text());
    EXPECT_EQ(left, QStringList({"NAME", "CITY", "AMOUNT"}));
}

TEST(SortDialogTest, OkWithAnEmptyOrderCountsAsCancel)
{
    TfrmSort dialog;
    dialog.setFields({"ID", "NAME"}, false);
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>("btOk")->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);

    dialog.findChild<QListWidget*>("grFields")->setCurrentRow(1);
    dialog.moveRight();
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>("btOk")->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(orderByText(dialog.sortKeys()), "NAME");
}

} // namespace
} // namespace dorvak::tools
