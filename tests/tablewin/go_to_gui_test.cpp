// The go-to dialogs: record numbers out of range and not numbers at all, and
// field titles typed in any case or chosen from the drop-down list.
#include "tablewin/go_to_dialog.h"

#include "tablewin/table_window.h"

#include "support/modal_answerer.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace dorvak::tablewin {
namespace {

using namespace dorvak::test;

class GoToTest : public ::testing::Test {
protected:
    /// NAME C(10), CITY C(10), AMOUNT N(6): five records; the window stands on record 2, column 0.
    std::unique_ptr<TfrmTableForm> openTable()
    {
        std::vector<std::vector<dbf::Value>> rows;
        for (int i = 1; i <= 5; ++i)
            rows.push_back({text("n" + std::to_string(i)), text("c" + std::to_string(i)), integer(i)});
        const auto file =
            makeTable(dir / "goto.dbf", {field("NAME", 'C', 10), field("CITY", 'C', 10), field("AMOUNT", 'N', 6)}, rows);
        auto form = std::make_unique<TfrmTableForm>();
        form->resize(600, 300);
        form->setFileName(QString::fromStdString(file.string()));
        form->openTable();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->goToRecord(2, 0);
        return form;
    }

    /// Runs `script` once the dialog is showing; gives the dialog's result.
    static int whileShown(QDialog& dialog, const std::function<int()>& show, const std::function<void()>& script)
    {
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(dialog.isVisible());
            script();
            if (dialog.isVisible()) // a failed step must not leave the dialog hanging
                dialog.reject();
        });
        return show();
    }

    TempDir dir;
};

TEST_F(GoToTest, RecordNumbersAreClampedToTheTable)
{
    auto form = openTable();
    TfrmGoTo dialog;
    auto* edit = dialog.findChild<QLineEdit*>("edGoTo");
    auto* go = dialog.findChild<QPushButton*>("btGo");
    ASSERT_TRUE(edit && go);
    EXPECT_EQ(dialog.windowTitle(), "Record Number");
    EXPECT_EQ(go->text(), "&Go");

    struct Case {
        const char* typed;
        uint32_t record;
    };
    const Case cases[] = {
        {"-5", 1},
        {"3", 3},
        {"  4 ", 4},
        {"0", 1},
        {"+2", 2},
        {"99", 5},                          // past the end: the last record
        {"123456789012345678901234567", 5}, // more than 64 bits
        {"-123456789012345678901234567", 1},
    };
    QString previous;
    for (const Case& c : cases) {
        const int result = whileShown(dialog, [&] { return dialog.goTo(*form); }, [&] {
            // The last number stays and is selected, ready to be typed over.
            EXPECT_EQ(edit->text(), previous);
            EXPECT_EQ(edit->selectedText(), previous);
            edit->setText(QString::fromUtf8(c.typed));
            QTest::keyClick(edit, Qt::Key_Return); // btGo is the default button
        });
        EXPECT_EQ(result, QDialog::Accepted) << c.typed;
        EXPECT_EQ(form->currentRecordNumber(), c.record) << c.typed;
        EXPECT_EQ(form->currentColumn(), 0) << c.typed;
        previous = QString::fromUtf8(c.typed);
    }
}

TEST_F(GoToTest, TextsThatAreNoWholeNumberAreRefusedAndTheDialogStays)
{
    auto form = openTable();
    TfrmGoTo dialog;
    auto* edit = dialog.findChild<QLineEdit*>("edGoTo");
    for (const char* typed : {"abc", "1.5", "", "3x", "0x10"}) {
        ModalAnswerer answerer;
        const int result = whileShown(dialog, [&] { return dialog.goTo(*form); }, [&] {
            edit->setText(QString::fromUtf8(typed));
            dialog.findChild<QPushButton*>("btGo")->click();
            EXPECT_TRUE(dialog.isVisible()) << typed;
            EXPECT_EQ(edit->selectedText(), edit->text()) << typed;
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        EXPECT_EQ(result, QDialog::Rejected) << typed;
        EXPECT_EQ(answerer.asked(), QStringList{"Please input valid integer record number value"}) << typed;
        EXPECT_EQ(form->currentRecordNumber(), 2u) << typed;
    }
}

TEST_F(GoToTest, FieldTitlesTypedInAnyCaseOrChosenFromTheListSelectTheColumn)
{
    auto form = openTable();
    TfrmGoToField dialog;
    auto* combo = dialog.findChild<QComboBox*>("cbGoToField");
    ASSERT_TRUE(combo);
    EXPECT_EQ(dialog.windowTitle(), "Go to Field");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "Please type the field name you need to jump to:");

    const int result = whileShown(dialog, [&] { return dialog.goToField(*form); }, [&] {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        EXPECT_EQ(items, (QStringList{"NAME", "CITY", "AMOUNT"}));
        EXPECT_EQ(combo->currentText(), "NAME");
        EXPECT_EQ(combo->lineEdit()->selectedText(), "NAME");
        EXPECT_EQ(form->currentColumn(), 0) << "showing the dialog moves nothing";

        struct Typed {
            const char* text;
            int column; // where the grid stands afterwards
        };
        const Typed typing[] = {
            {"city", 1},   // a full title in another case jumps while typing
            {"AMOUN", 1},  // a prefix is not a title
            {"nothing", 1},
            {"Amount", 2},
        };
        for (const Typed& t : typing) {
            combo->lineEdit()->clear();
            QTest::keyClicks(combo->lineEdit(), QString::fromUtf8(t.text));
            EXPECT_EQ(form->currentColumn(), t.column) << t.text;
            EXPECT_EQ(form->currentRecordNumber(), 2u) << t.text << ": the record stays";
        }

        // Chosen with the mouse from the drop-down list.
        combo->lineEdit()->setText("xyz");
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QRect item = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_EQ(form->currentColumn(), 1);
        EXPECT_EQ(combo->currentText(), "CITY");

        dialog.findChild<QPushButton*>("btGo")->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(form->currentColumn(), 1);
}

} // namespace
} // namespace dorvak::tablewin
