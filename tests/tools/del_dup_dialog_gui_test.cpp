// The Delete Duplicates dialog: <All> checks and clears every field, OK with
// nothing checked says so and stays open, and the choices reach the caller.
#include "tools/del_dup_dialog.h"

#include "support/modal_answerer.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace dorvak::tools {
namespace {

using namespace dorvak::test;

TEST(DelDupDialogTest, OkNeedsAFieldAndTheChoicesReachTheCaller)
{
    TfrmDelDup dialog;
    dialog.setFields({{"NAME", 'C'}, {"QTY", 'N'}, {"CITY", 'C'}});
    auto* fields = dialog.findChild<QListWidget*>("clbFields");
    ASSERT_EQ(fields->count(), 4);
    EXPECT_EQ(dialog.checkedFields().size(), 3u);
    fields->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(dialog.checkedFields().empty());

    ModalAnswerer answerer;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QPushButton*>("btOk")->click(); // refused: nothing checked
        QTimer::singleShot(50, &dialog, [&] {
            EXPECT_TRUE(dialog.isVisible());
            fields->item(2)->setCheckState(Qt::Checked);
            dialog.findChild<QCheckBox*>("cbCaseSens")->setChecked(true);
            dialog.findChild<QRadioButton*>("rbLast")->setChecked(true);
            dialog.findChild<QPushButton*>("btOk")->click();
        });
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(answerer.asked(), QStringList{"Please select at least one field"});
    ASSERT_EQ(dialog.checkedFields().size(), 1u);
    EXPECT_EQ(dialog.checkedFields()[0].name, "QTY");
    EXPECT_TRUE(dialog.caseSensitive());
    EXPECT_TRUE(dialog.keepLast());
}

} // namespace
} // namespace dorvak::tools
