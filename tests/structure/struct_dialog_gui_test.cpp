// struct_dialog_gui_test.cpp: the File Structure dialog driven through its object
// names: a new table with the checks of OK, edits of an existing table through
// the grid (a bad name blocks OK, the NULL cell flips on a click), a change that
// fails and leaves the table and the dialog as they were, and the export of a
// structure.
#include "structure/struct_dialog.h"

#include "engine/dbf/table.h"
#include "structure/structure_model.h"

#include "engine/ops/ops_test_support.h"
#include "support/modal_answerer.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace dorvak::structure {
namespace {

namespace fs = std::filesystem;
using dbf::Value;
using dorvak::test::ModalAnswerer;
using dorvak::test::readFile;
using dorvak::test::TempDir;

// Gives the path as a QString for the dialog's file name fields and messages.
QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// A widget that is not found is reported under its object name, and the null pointer is still
// returned to the caller.
template <typename T> T* child(QWidget& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

/// Types `text` into the cell as a user would (the key opens the editor) and presses Enter.
void typeInto(QTableView* grid, int row, int column, const QString& text)
{
    const QModelIndex target = grid->model()->index(row, column);
    grid->setCurrentIndex(target);
    const auto openEditor = [grid]() -> QWidget* {
        for (QWidget* widget : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (widget->isVisible() && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)))
                return widget;
        return nullptr;
    };
    QWidget* editor = openEditor();
    if (!editor) {
        grid->edit(target);
        editor = openEditor();
    }
    ASSERT_NE(editor, nullptr);
    // The existing text is selected first so that the typed keys replace it instead of adding to
    // it.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(editor))
        box->lineEdit()->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(50); // problems are shown after the grid's commit
}

TEST(StructDialog, ANewTableIsCheckedThenCreated)
{
    TempDir folder;
    TfrmStruct dialog;
    dialog.prepareNew(q(folder.path()), 1252);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* grid = child<QTableView>(dialog, "DBG");
    auto* fileName = child<QLineEdit>(dialog, "edFileName");
    // A new table starts with the folder path followed by a slash, so the user only has to type
    // the name.
    EXPECT_EQ(fileName->text(), q(folder.path()) + "/");
    // ModalAnswerer records the text of every message box that appears during the test, in order.
    ModalAnswerer answers;

    // A relative name is rejected with the first recorded message. "Text" then gives "Incorrect
    // field type", and "numeric" is accepted.
    fileName->setText("relative.dbf");
    child<QPushButton>(dialog, "btOK")->click();
    child<QAction>(dialog, "acAppIns")->trigger();
    typeInto(grid, 0, StructureModel::Name, "price");
    typeInto(grid, 0, StructureModel::Type, "Text");
    typeInto(grid, 0, StructureModel::Type, "numeric");
    typeInto(grid, 0, StructureModel::Width, "6");
    // Worked clamp: with width 6, the typed 9 decimals are stored as 5.
    typeInto(grid, 0, StructureModel::Decimal, "9");
    EXPECT_EQ(grid->model()->index(0, StructureModel::Decimal).data().toInt(), 5);
    typeInto(grid, 0, StructureModel::Decimal, "2");
    child<QAction>(dialog, "acAppIns")->trigger();
    typeInto(grid, 1, StructureModel::Name, "name");
    // A character width of 300 is stored as 254.
    typeInto(grid, 1, StructureModel::Width, "300");
    EXPECT_EQ(grid->model()->index(1, StructureModel::Width).data().toInt(), 254);
    EXPECT_EQ(child<QLabel>(dialog, "lbTableStructure")->text(), " Fields (2 of 2) ");
    fileName->setText(q(folder / "prices.dbf"));
    child<QPushButton>(dialog, "btOK")->click();

    EXPECT_EQ(answers.asked(),
              (QStringList{"Please type the full file name (including path)", "Incorrect field type"}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.createdFile(), q(folder / "prices.dbf"));
    EXPECT_EQ(rowsOfTable(folder / "prices.dbf").size(), 2u);
    EXPECT_EQ(rowsOfTable(folder / "prices.dbf")[0].decimals, 2);
    EXPECT_EQ(rowsOfTable(folder / "prices.dbf")[1].width, 254);
}

TEST(StructDialog, AnExistingTableIsReplacedOnlyWhenTheUserSaysSo)
{
    TempDir folder;
    const fs::path target = folder / "old.dbf";
    dorvak::ops::test::createTable(target, dorvak::ops::test::definition({dorvak::test::field("KEPT", 'C', 4)}), {});
    const std::string bytes = readFile(target);
    TfrmStruct dialog;
    dialog.prepareNew(q(folder.path()), 1252);
    dialog.show();
    // The typed name differs from old.dbf only in the case of its extension. The overwrite
    // question is still expected to name old.dbf.
    child<QLineEdit>(dialog, "edFileName")->setText(q(folder / "old.DBF"));
    dialog.model()->insertFieldRow(0);
    dialog.model()->setData(dialog.model()->index(0, StructureModel::Name), "FRESH");
    // The answers are used in order: No to the first overwrite question and Yes to the second.
    ModalAnswerer answers({QMessageBox::No, QMessageBox::Yes});
    child<QPushButton>(dialog, "btOK")->click();
    // After No, the old table keeps its bytes and the dialog is not accepted.
    EXPECT_EQ(readFile(target), bytes);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    child<QPushButton>(dialog, "btOK")->click();
    EXPECT_EQ(answers.asked(), QStringList(2, "File " + q(target) + " already exists. Overwrite it?"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(rowsOfTable(target).size(), 1u);
    EXPECT_EQ(rowsOfTable(target)[0].name, "FRESH");
}

class ChangeDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        table = folder / "orders.dbf";
        // The fixture table has NAME C(8), QTY N(6,0) with the last flag true (its NULL cell
        // starts checked), a memo field NOTE, and one record.
        dorvak::ops::test::createTable(table,
                                       dorvak::ops::test::definition({dorvak::test::field("NAME", 'C', 8),
                                                                      dorvak::test::field("QTY", 'N', 6, 0, true),
                                                                      dorvak::test::field("NOTE", 'M')}),
                                       {{Value::fromText("Ann"), Value::fromInteger(12345), Value::fromText("memo")}});
        // The tests expect the grid's current row to be 1 after this call.
        dialog.prepareChange(q(table), 1252, "Visual FoxPro", 1);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        grid = child<QTableView>(dialog, "DBG");
    }
    TempDir folder;
    fs::path table;
    TfrmStruct dialog;
    QTableView* grid = nullptr;
};

TEST_F(ChangeDialog, ABadNameBlocksOkAndTheNullCellFlipsOnAClick)
{
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(child<QLineEdit>(dialog, "edFileName")->text(), q(table));
    EXPECT_FALSE(child<QLineEdit>(dialog, "edFileName")->isEnabled());
    ModalAnswerer answers;
    // "1st" begins with a digit, so OK shows the name message and the dialog stays open.
    typeInto(grid, 0, StructureModel::Name, "1st");
    child<QPushButton>(dialog, "btOK")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(answers.asked(), QStringList{"Field name must begins with letter or underscore"});

    const QModelIndex null = grid->model()->index(1, StructureModel::Null);
    EXPECT_EQ(null.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // A single click at the centre of the NULL cell toggles it, and no cell editor opens.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(null).center());
    EXPECT_EQ(null.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    for (QWidget* editor : grid->viewport()->findChildren<QWidget*>())
        EXPECT_FALSE(editor->isVisible()) << "no editor opens";

    typeInto(grid, 0, StructureModel::Name, "CLIENT");
    // Moves NOTE, row 2, up above QTY, and the cursor must follow it to row 1.
    grid->setCurrentIndex(grid->model()->index(2, 0));
    child<QAction>(dialog, "acUp")->trigger();
    EXPECT_EQ(grid->currentIndex().row(), 1) << "the cursor stays on the moved field";
    child<QPushButton>(dialog, "btOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.changesApplied());
    const std::vector<FieldRow> rows = rowsOfTable(table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "CLIENT");
    EXPECT_EQ(rows[1].name, "NOTE");
    EXPECT_FALSE(rows[2].acceptsNull);
    // The dump follows the new field order NAME, NOTE, QTY.
    EXPECT_EQ(dorvak::ops::test::dump(table), std::vector<std::string>{"Ann|memo|12345"});
}

TEST_F(ChangeDialog, AFailedChangeLeavesTheTableAndKeepsTheEdits)
{
    const std::string bytes = readFile(table);
    bool released = false, restored = false;
    // Both hooks must have run even though the change fails.
    dialog.setHooks({.releaseTable = [&] { released = true; }, .restoreTable = [&] { restored = true; }});
    ModalAnswerer answers;
    // A width of 3 cannot hold 12345, and the preview label warns about this before OK is pressed.
    typeInto(grid, 1, StructureModel::Width, "3"); // 12345 does not fit
    EXPECT_EQ(child<QLabel>(dialog, "lbPreview")->text(), "1 values do not fit the new definition: OK will fail");
    child<QPushButton>(dialog, "btOK")->click();
    EXPECT_TRUE(released && restored);
    ASSERT_EQ(answers.asked().size(), 1);
    // The single message contains the ALTER statement that failed.
    EXPECT_TRUE(answers.asked()[0].contains("ALTER TABLE \"" + q(table) + "\" ALTER [QTY] N(3,0)"))
        << answers.asked()[0].toStdString();
    EXPECT_TRUE(dialog.isVisible());
    // The edit stays in the grid and the table keeps its bytes, so the user can correct the edit
    // and press OK again.
    EXPECT_EQ(grid->model()->index(1, StructureModel::Width).data().toInt(), 3);
    EXPECT_EQ(readFile(table), bytes);
}

TEST_F(ChangeDialog, TheAutoincrementEditsFollowTheRowsType)
{
    auto* nextValue = child<QLineEdit>(dialog, "edNextValue");
    auto* step = child<QLineEdit>(dialog, "edStep");
    EXPECT_FALSE(nextValue->isEnabled());
    typeInto(grid, 1, StructureModel::Type, "integer autoinc");
    // Sets the grid's current index to row 1 again; the next value and step edits are expected to
    // be enabled right after this call.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    ASSERT_TRUE(nextValue->isEnabled());
    EXPECT_EQ(nextValue->text(), "1");
    EXPECT_EQ(step->text(), "1");
    nextValue->setText("100");
    // setText does not emit editingFinished, so the signal is emitted by hand to commit each
    // value.
    Q_EMIT nextValue->editingFinished();
    step->setText("300");
    Q_EMIT step->editingFinished();
    EXPECT_EQ(dialog.model()->edit().row(1).nextValue, 100);
    // Worked clamp: the typed step 300 is stored as 255. The auto-increment row also loses NULL
    // support.
    EXPECT_EQ(dialog.model()->edit().row(1).step, 255);
    EXPECT_FALSE(dialog.model()->edit().row(1).acceptsNull);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    EXPECT_FALSE(nextValue->isEnabled());
    // On the non-auto-increment row 0, both edits are disabled and cleared.
    EXPECT_TRUE(nextValue->text().isEmpty());
    EXPECT_EQ(dialog.model()->edit().statements().last(),
              "ALTER TABLE \"" + q(table) + "\" ALTER [QTY] I AUTOINC NEXTVALUE 100 STEP 255 NOT NULL");
}

TEST_F(ChangeDialog, DeleteNeedsTwoRowsAndTheStructureExportsAsATable)
{
    auto* deleteField = child<QAction>(dialog, "acDelete");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Two deletions take the three rows down to one, and the action is then disabled. Undo
    // restores the last deleted row and enables the action again.
    deleteField->trigger();
    deleteField->trigger();
    EXPECT_FALSE(deleteField->isEnabled());
    EXPECT_EQ(grid->model()->rowCount(), 1);
    child<QAction>(dialog, "acUndo")->trigger();
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_TRUE(deleteField->isEnabled());

    // The exported table holds one record per remaining field (QTY and NOTE, since NAME was
    // deleted), under the columns NAME, TYPE, WIDTH, DECIMAL and NULL.
    ASSERT_TRUE(dialog.exportTo(q(folder / "layout.dbf"), ","));
    EXPECT_EQ(dorvak::ops::test::dump(folder / "layout.dbf"),
              (std::vector<std::string>{"QTY|Numeric|6|0|True", "NOTE|Memo|4|0|False"}));
    std::vector<std::string> names;
    for (const FieldRow& row : rowsOfTable(folder / "layout.dbf"))
        names.push_back(row.name.toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"NAME", "TYPE", "WIDTH", "DECIMAL", "NULL"}));
    // The CSV export uses ";" as its separator and starts with a header row.
    ASSERT_TRUE(dialog.exportTo(q(folder / "layout.csv"), ";"));
    EXPECT_EQ(readFile(folder / "layout.csv").substr(0, 26), "Name;Type;Width;Decimal;NU");
}

} // namespace
} // namespace dorvak::structure
