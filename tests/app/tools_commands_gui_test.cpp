// The data tools as the main window runs them: a click on a column title sorts
// the file after the question and only then marks the title; No leaves both the
// file and the mark alone; the Sorting command sorts by the dialog's choice.

#include "app/main_window.h"

#include "engine/dbf/table.h"
#include "impexp/file_path.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"
#include "tools/del_dup_dialog.h"
#include "tools/sort_dialog.h"

#include "support/modal_answerer.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;
using tablewin::TfrmTableForm;

// Each test gets its own temporary folder, holding both the table and the window's settings.
class ToolsCommandsTest : public ::testing::Test {
protected:
    std::unique_ptr<TfrmDorvak> makeWindow(bool createBackups)
    {
        auto settings = std::make_unique<Settings>(QString::fromStdString((dir / "Dorvak.conf").string()));
        settings->LoadParameters();
        // The backup choice is saved to the settings file before the window is built from these
        // settings, so the sort commands see it.
        settings->setCreateBackups(createBackups);
        settings->SaveParameters();
        auto window = std::make_unique<TfrmDorvak>(std::move(settings));
        window->show();
        return window;
    }

    /// NAME C(10), QTY N(5,0): Tom 1, Ann 2, Bob 3, Ann 4; record 3 deleted.
    std::filesystem::path people()
    {
        // The trailing {3} lists the deleted record numbers, here Bob.
        return makeTable(dir / "people.dbf", {field("NAME", 'C', 10), field("QTY", 'N', 5)},
                         {{text("Tom"), integer(1)}, {text("Ann"), integer(2)}, {text("Bob"), integer(3)},
                          {text("Ann"), integer(4)}},
                         {3});
    }

    // Reads the file directly, not through the window, giving one string per record: "*" if
    // deleted, then NAME with its padding cut, then QTY as an integer, e.g. "*Bob3".
    static std::vector<std::string> rows(const std::filesystem::path& file)
    {
        auto table = dbf::Table::open(file);
        std::vector<std::string> out;
        for (uint32_t r = 1; r <= table->recordCount(); ++r) {
            std::string name = table->value(r, 0).bytes;
            // Character values are padded with spaces to the field width. On an all-space value
            // find_last_not_of gives npos, and npos + 1 wraps to 0, so the name becomes empty.
            name.erase(name.find_last_not_of(' ') + 1);
            out.push_back((table->isDeleted(r) ? "*" : "") + name + std::to_string(table->value(r, 1).integer));
        }
        return out;
    }

    TempDir dir;
};

TEST_F(ToolsCommandsTest, ATitleClickSortsAfterTheQuestionAndOnlyThenMarksTheTitle)
{
    auto window = makeWindow(false);
    const auto file = people();
    ASSERT_TRUE(window->CreateTableForm(QString::fromStdString(file.string())));
    TfrmTableForm* form = window->activeTableForm();
    ASSERT_TRUE(form);
    const std::vector<std::string> unsorted = rows(file);

    {
        // The answerer is given No as its reply; asked() afterwards gives the texts of the
        // questions it met.
        ModalAnswerer answerer({QMessageBox::No});
        // Emitting the signal directly stands for a click on column 0, NAME, with no mouse event.
        Q_EMIT form->grid()->titleClicked(0, Qt::NoModifier);
        ASSERT_EQ(answerer.asked().size(), 1);
        EXPECT_EQ(answerer.asked()[0], "The file will be sorted permanently. Proceed?");
    }
    EXPECT_EQ(rows(file), unsorted);
    EXPECT_TRUE(form->FOrderCols.isEmpty()) << "no mark without a sort";

    {
        ModalAnswerer answerer({QMessageBox::Yes});
        Q_EMIT form->grid()->titleClicked(0, Qt::NoModifier);
    }
    // The deleted record keeps its flag and moves with its values; equal names keep their order.
    EXPECT_EQ(rows(file), (std::vector<std::string>{"Ann2", "Ann4", "*Bob3", "Tom1"}));
    // Only after the Yes is the sort recorded on the form, as NAME ascending.
    EXPECT_EQ(form->FOrderCols, QStringList{"NAME"});
    EXPECT_EQ(form->FOrderDirs, QStringList{"asc"});
    EXPECT_TRUE(form->isTableOpen());
    // This window has backups turned off, so no people.bak appears.
    EXPECT_FALSE(std::filesystem::exists(dir / "people.bak"));

    // A second click on the ascending column sorts it descending.
    {
        ModalAnswerer answerer({QMessageBox::Yes});
        Q_EMIT form->grid()->titleClicked(0, Qt::NoModifier);
    }
    // Tom and Bob come first, then the two Anns in their file order, 2 before 4, so equal keys
    // keep their order in the descending sort too.
    EXPECT_EQ(rows(file), (std::vector<std::string>{"Tom1", "*Bob3", "Ann2", "Ann4"}));
    EXPECT_EQ(form->FOrderDirs, QStringList{"desc"});
}

TEST_F(ToolsCommandsTest, TheSortingCommandSortsByTheChosenFieldsAndKeepsABackup)
{
    auto window = makeWindow(true);
    const auto file = people();
    ASSERT_TRUE(window->CreateTableForm(QString::fromStdString(file.string())));
    // The bytes before the sort, to compare with the .bak copy afterwards.
    const std::string original = readFile(file);
    ModalAnswerer answerer({QMessageBox::Yes});
    // trigger() below does not return while the sort dialog is open, so its answers are queued on
    // a zero-delay timer. The lambda moves QTY into the sort list, sets DESC and presses OK.
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = window->findChild<tools::TfrmSort*>("TfrmSort");
        // A fatal assertion inside the lambda returns only from the lambda, not from the test.
        ASSERT_TRUE(dialog);
        auto* fields = dialog->findChild<QListWidget*>("grFields");
        fields->setCurrentRow(1); // QTY
        dialog->moveRight();
        qobject_cast<QComboBox*>(dialog->findChild<QTableWidget*>("grSort")->cellWidget(0, 1))->setCurrentText("DESC");
        dialog->findChild<QPushButton*>("btOk")->click();
    });
    window->action("acSort")->trigger();
    ASSERT_EQ(answerer.asked().size(), 1);
    // With backups on, the question also mentions the .bak copy.
    EXPECT_EQ(answerer.asked()[0], "The file will be sorted permanently (*.bak-copy will be created). Proceed?");
    // QTY descending gives 4, 3, 2, 1; the deleted Bob moves with his values and keeps his flag.
    EXPECT_EQ(rows(file), (std::vector<std::string>{"Ann4", "*Bob3", "Ann2", "Tom1"}));
    EXPECT_EQ(readFile(dir / "people.bak"), original);
    EXPECT_EQ(window->activeTableForm()->FOrderCols, QStringList{"QTY"});
}

TEST_F(ToolsCommandsTest, DeleteDuplicatesMarksTheRepeatsAndTheWindowShowsTheMarks)
{
    auto window = makeWindow(false);
    const auto file = people();
    ASSERT_TRUE(window->CreateTableForm(QString::fromStdString(file.string())));
    // Given no replies, the answerer still records the message shown after the run.
    ModalAnswerer answerer;
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = window->findChild<tools::TfrmDelDup*>("TfrmDelDup");
        ASSERT_TRUE(dialog);
        // When only NAME is compared, the second Ann, record 4, repeats record 2 and is marked.
        // Bob was already deleted, so 1 record is reported.
        dialog->findChild<QListWidget*>("clbFields")->item(2)->setCheckState(Qt::Unchecked); // NAME only
        dialog->findChild<QPushButton*>("btOk")->click();
    });
    window->action("acDeleteDuplicates")->trigger();
    EXPECT_EQ(answerer.asked(), QStringList{"1 record(s) deleted"});
    EXPECT_EQ(rows(file), (std::vector<std::string>{"Tom1", "Ann2", "*Bob3", "*Ann4"}));
    // The window reads its deleted list again, so record 4 shows as deleted there too.
    EXPECT_TRUE(window->activeTableForm()->FDeletedRecords().contains(4));
}

TEST_F(ToolsCommandsTest, StatisticsOpenTheirTableInANewWindow)
{
    auto window = makeWindow(false);
    const auto file = people();
    ASSERT_TRUE(window->CreateTableForm(QString::fromStdString(file.string())));
    window->action("acStat")->trigger();
    // The statistics go to a new file, opened in a second window that becomes active.
    ASSERT_EQ(window->tableForms().size(), 2);
    TfrmTableForm* stat = window->activeTableForm();
    ASSERT_NE(stat->FFileName(), QString::fromStdString(file.string()));
    EXPECT_TRUE(QFileInfo(stat->FFileName()).fileName().startsWith("Statistics_people_"));
    auto table = dbf::Table::open(impexp::toPath(stat->FFileName()));
    // Cells are read by record and field index; field 1 holds NAME's figures and field 2 QTY's,
    // trimmed of their padding.
    ASSERT_EQ(table->recordCount(), 5u);
    const auto cell = [&](uint32_t recNo, int fieldIdx) {
        std::string text = table->value(recNo, fieldIdx).bytes;
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    // The deleted record (Bob 3) takes no part: Sum 7 of 1, 2 and 4.
    EXPECT_EQ(cell(1, 0), "Sum");
    EXPECT_EQ(cell(1, 2), "7");
    EXPECT_EQ(cell(2, 1), "2"); // distinct names: Tom and Ann
    EXPECT_EQ(cell(3, 1), "Ann");
    EXPECT_EQ(cell(4, 2), "4");
}

} // namespace
} // namespace dorvak::app
