// The main window driven as a user drives it: opening tables (and the repairs
// offered on the way), the enabling rule, the record and table commands, the
// recent-file list across a restart, and Esc with ExitOnEsc.

#include "app/main_window.h"

#include "app/qv_system.h"
#include "engine/dbf/table.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"

#include "support/modal_answerer.h"
#include "support/modal_script.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace dorvak::app {
namespace {

using namespace dorvak::test;
using dbf::Value;
using tablewin::TfrmTableForm;

// Gives a filesystem path as the QString the window's API takes.
QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

/// Types into the current cell: the first key opens the cell editor, the rest go to it.
void typeIntoGrid(QWidget* grid, const QString& text)
{
    // The first character goes to the grid, which opens a cell editor that takes the focus; the
    // later keys go to whichever widget has the focus then. The text therefore needs at least one
    // character.
    QTest::keyClick(grid, text[0].toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    // Return ends the cell edit, but the record is not yet written; the editing test shows the
    // write waits until the row is left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents(); // the editor hands its text over once the key is processed
}

// Fixture whose windows share one temporary folder for settings and tables, so a second window in
// the same test reads what the first stored.
class MainWindowTest : public ::testing::Test {
protected:
    /// A window over a settings file of the test's own.
    std::unique_ptr<TfrmDorvak> makeWindow(const std::function<void(Settings&)>& setUp = {})
    {
        // setUp runs between LoadParameters and SaveParameters, so its changes start from the
        // stored values and reach Dorvak.conf before the window is built on that object. Without
        // setUp the file is left untouched.
        auto settings = std::make_unique<Settings>(q(dir / "Dorvak.conf"));
        if (setUp) {
            settings->LoadParameters();
            setUp(*settings);
            settings->SaveParameters();
        }
        auto window = std::make_unique<TfrmDorvak>(std::move(settings));
        // The window is shown, but its activation is not awaited.
        window->show();
        return window;
    }

    /// NAME C(10), QTY N(5,0): Tom 1, Ann 2, Bob 3; record 2 deleted when asked.
    std::filesystem::path people(const std::string& name = "people.dbf", std::set<uint32_t> deleted = {},
                                 int codePage = 1252)
    {
        // deleted holds 1-based record numbers; for example, {2} marks Ann as deleted.
        return makeTable(dir / name, {field("NAME", 'C', 10), field("QTY", 'N', 5)},
                         {{text("Tom"), integer(1)}, {text("Ann"), integer(2)}, {text("Bob"), integer(3)}}, deleted,
                         codePage);
    }

    // Reads the file directly, bypassing the window. It lists each record's NAME with trailing
    // blanks cut and a '*' before deleted ones, so Tom, a deleted Ann and Bob give {"Tom", "*Ann",
    // "Bob"}.
    static std::vector<std::string> names(const std::filesystem::path& file)
    {
        auto table = dbf::Table::open(file);
        std::vector<std::string> out;
        // Records are numbered from 1 to recordCount, and field 0 is NAME.
        for (uint32_t r = 1; r <= table->recordCount(); ++r) {
            std::string name = table->value(r, 0).bytes;
            // For an all-blank name, find_last_not_of returns npos, and npos + 1 wraps to 0, so
            // the whole name is erased.
            name.erase(name.find_last_not_of(' ') + 1);
            out.push_back((table->isDeleted(r) ? "*" : "") + name);
        }
        return out;
    }

    TempDir dir;
};

// Checks the table commands, the tab bar and the status text in three states: with no table, with
// an MS-DOS table, and after that table is closed.
TEST_F(MainWindowTest, TheEnablingRuleFollowsTheTableWindows)
{
    auto window = makeWindow();
    const QStringList needTable = {"acAppIns", "acDelete",     "acPack",   "acFilter", "acCloseFile",
                                   "acRecall", "acHideColumn", "acReopen", "acCascade"};
    for (const QString& name : needTable)
        EXPECT_FALSE(window->action(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(window->tabs()->isVisible());
    EXPECT_EQ(window->statusText(), "Open a file please");

    // A table with an MS-DOS code page offers the Windows code pages and no UTF-8 conversion.
    ASSERT_TRUE(window->CreateTableForm(q(people("dos.dbf", {}, 866))));
    for (const QString& name : needTable)
        EXPECT_TRUE(window->action(name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(window->tabs()->isVisible());
    auto* windowsMenu = window->findChild<QMenu*>("miWindows");
    auto* dosMenu = window->findChild<QMenu*>("miMSDOS");
    ASSERT_TRUE(windowsMenu && dosMenu);
    EXPECT_TRUE(windowsMenu->isEnabled());
    EXPECT_FALSE(dosMenu->isEnabled());
    EXPECT_EQ(window->statusText(), "Ready");

    // The close completes through the event loop, so events are processed before the window list
    // is read.
    window->action("acCloseFile")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(window->tableForms().isEmpty());
    EXPECT_FALSE(window->action("acDelete")->isEnabled());
    EXPECT_FALSE(window->tabs()->isVisible());
}

// Opens the same table three ways: by its own path, by its memo file, and by a path with a "."
// part. Each must reach the single existing window.
TEST_F(MainWindowTest, OpeningATableTwiceOrThroughItsMemoFileShowsOneWindow)
{
    auto window = makeWindow();
    const auto file =
        makeTable(dir / "notes.dbf", {field("NAME", 'C', 10), field("NOTE", 'M')}, {{text("a"), text("memo")}});
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    ASSERT_TRUE(window->CreateTableForm(q(dir / "notes.fpt")));
    // A path written with "./" must still be recognised as the same table.
    ASSERT_TRUE(window->CreateTableForm(q(dir / "." / "notes.dbf")));
    EXPECT_EQ(window->tableForms().size(), 1);
    EXPECT_EQ(window->tabs()->count(), 1);
    // Tab texts may hold '&' for mnemonics, so it is removed before the text is compared with the
    // path.
    EXPECT_EQ(window->tabs()->tabText(0).remove(u'&'), q(file)) << "the tab shows the path";
    EXPECT_EQ(window->activeTableForm()->windowTitle(), "notes");
    EXPECT_EQ(window->activeTableForm()->statusPanelText(1).toStdString(), file.string());

    // A missing file is reported and leaves no window.
    ModalAnswerer answerer;
    EXPECT_FALSE(window->CreateTableForm(q(dir / "gone.dbf")));
    ASSERT_EQ(answerer.asked().size(), 1);
    EXPECT_EQ(answerer.asked()[0], "File \"" + q(dir / "gone.dbf") + "\" does not exist");
    EXPECT_EQ(window->tableForms().size(), 1);
}

// Appends CR LF after a valid table and answers Yes to the single repair question. The two bytes
// must be gone, the damaged file kept as people.bak, and all three records shown.
TEST_F(MainWindowTest, AStrayLineBreakIsRepairedOnYesWithABackup)
{
    auto window = makeWindow();
    const auto file = people();
    const std::string original = readFile(file) + "\r\n";
    writeFile(file, original);

    ModalAnswerer answerer({QMessageBox::Yes});
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    ASSERT_EQ(answerer.asked().size(), 1);
    EXPECT_EQ(answerer.asked()[0], "The file has become corrupted. Try to repair? (*.bak-copy will be created)");
    // The repair cuts exactly the two bytes that were appended.
    EXPECT_EQ(readFile(file).size(), original.size() - 2);
    EXPECT_EQ(readFile(dir / "people.bak"), original);
    EXPECT_EQ(window->activeTableForm()->model()->recordCount(), 3);
}

TEST_F(MainWindowTest, ADeclinedRepairMayStillOpenTheTableForReading)
{
    auto window = makeWindow();
    const auto file = people();
    const std::string damaged = readFile(file) + "\r\n";
    writeFile(file, damaged);
    // The line break is offered first, then the record count; after both, reading.
    {
        ModalAnswerer answerer({QMessageBox::No, QMessageBox::No, QMessageBox::No});
        // The first attempt declines all three questions, so nothing opens. The second declines
        // two and accepts reading, which opens the table unrepaired, uneditable and with no
        // backup.
        EXPECT_FALSE(window->CreateTableForm(q(file)));
        EXPECT_EQ(answerer.asked().size(), 3);
        EXPECT_TRUE(window->tableForms().isEmpty());
    }
    ModalAnswerer answerer({QMessageBox::No, QMessageBox::No, QMessageBox::Yes});
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    ASSERT_EQ(answerer.asked().size(), 3);
    EXPECT_TRUE(answerer.asked()[2].startsWith("The table was not repaired. Open it read-only"));
    TfrmTableForm* form = window->activeTableForm();
    EXPECT_EQ(form->model()->recordCount(), 3);
    EXPECT_FALSE(form->model()->isEditable());
    EXPECT_EQ(readFile(file), damaged) << "neither repaired nor written";
    EXPECT_FALSE(std::filesystem::exists(dir / "people.bak"));
}

// With the memo file removed, the repair is declined and reading is accepted. The table opens
// read-only, NAME still reads, the model reports the missing memo file, and neither file is
// written or recreated.
TEST_F(MainWindowTest, ATableWhoseMemoFileIsGoneOpensForReadingWhenItsRepairIsDeclined)
{
    auto window = makeWindow();
    const auto file =
        makeTable(dir / "notes.dbf", {field("NAME", 'C', 10), field("NOTE", 'M')}, {{text("a"), text("memo")}});
    std::filesystem::remove(dir / "notes.fpt");
    const std::string before = readFile(file);
    ModalAnswerer answerer({QMessageBox::No, QMessageBox::Yes});
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    ASSERT_EQ(answerer.asked().size(), 2) << answerer.asked().join("|").toStdString();
    TfrmTableForm* form = window->activeTableForm();
    EXPECT_FALSE(form->model()->isEditable());
    EXPECT_EQ(form->cellText(0, 0), "a");
    EXPECT_TRUE(form->model()->memoFileMissing()) << "its cells say so";
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "notes.fpt"));
}

// Copies a fixture table with its index and container into the temporary folder, then overwrites a
// field's bytes behind the index's back. An external script confirms the index now disagrees;
// acReindex runs, and the script must accept the rebuilt index.
TEST_F(MainWindowTest, ReindexRebuildsAnIndexAnotherProgramLeftBehindItsTable)
{
    const std::filesystem::path real = std::filesystem::path(DORVAK_FIXTURES) / "realworld/foxprodb";
    for (const auto& entry : std::filesystem::directory_iterator(real)) // the table and its database container
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    const auto file = dir / "contacts.dbf";
    const auto checker = std::filesystem::path(DORVAK_FIXTURES).parent_path() / "peers/cdx_check.py";
    const auto indexValid = [&] {
        // The checker is a Python script run through the shell, and exit status 0 means the index
        // matches the records. Paths are single-quoted so blanks in them survive.
        return std::system(("python3 '" + checker.string() + "' -q '" + file.string() + "'").c_str()) == 0;
    };
    {
        // A program that writes without keeping the index: record 1's CONTACT_ID becomes 999.
        const uint32_t headerLength = dbf::Table::open(file)->header().headerLength;
        // The stream lives only in this block, so it is closed and flushed before the checker
        // reads the file.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(headerLength + 1);
        bytes.write("\xE7\x03\x00\x00", 4);
    }
    ASSERT_FALSE(indexValid()) << "the index should disagree with the records now";

    auto window = makeWindow();
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    window->action("acReindex")->trigger();
    EXPECT_EQ(window->statusText(), "Index rebuilt: 2 tag(s)");
    EXPECT_TRUE(indexValid());
    // The window's record count must match the file's after the rebuild.
    EXPECT_EQ(window->activeTableForm()->model()->recordCount(), dbf::Table::open(file)->recordCount());
}

// Confirmation of deletions is switched off, so acDelete and acPack ask nothing. An edit is
// written only when its row is left, and each deletion command is checked against both the file
// and the window's deleted set.
TEST_F(MainWindowTest, EditingPostsOnLeavingTheRowAndDeleteRecallPackFollowTheFile)
{
    auto window = makeWindow([](Settings& s) { s.setNotConfDel(true); });
    const auto file = people();
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    TfrmTableForm* form = window->activeTableForm();
    tablewin::TQvDBGrid* grid = form->grid();

    // Type a new name into record 1 and move down: the record is written.
    grid->setFocus();
    // goToRecord takes a 1-based record number and a column index.
    form->goToRecord(1, 0);
    typeIntoGrid(grid, "Zed");
    EXPECT_EQ(names(file)[0], "Tom") << "nothing is written while the row is being edited";
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(names(file), (std::vector<std::string>{"Zed", "Ann", "Bob"}));

    // Delete record 2, recall it, delete it again and pack.
    form->goToRecord(2, 0);
    window->action("acDelete")->trigger();
    EXPECT_EQ(names(file), (std::vector<std::string>{"Zed", "*Ann", "Bob"}));
    EXPECT_TRUE(form->FDeletedRecords().contains(2));
    // The status panel counts the deleted records of the whole table, which is 1 here.
    EXPECT_EQ(form->statusPanelText(2), "Record 2 of 3 (Del: 1)");
    window->action("acRecall")->trigger();
    EXPECT_EQ(names(file), (std::vector<std::string>{"Zed", "Ann", "Bob"}));
    EXPECT_TRUE(form->FDeletedRecords().isEmpty());
    EXPECT_EQ(form->currentRecordNumber(), 2u) << "the window returns to the record after the reopen";

    window->action("acDelete")->trigger();
    // Pack removes the deleted record from the file, so two names remain and the deleted set
    // empties.
    window->action("acPack")->trigger();
    EXPECT_EQ(names(file), (std::vector<std::string>{"Zed", "Bob"}));
    EXPECT_TRUE(form->FDeletedRecords().isEmpty());
    EXPECT_EQ(window->statusText(), "Ready");
}

// With PackImmediately on, acDeleteAll asks first, and No leaves all three records. Yes is
// followed by a second question about packing; after Yes to that, the file holds no records.
TEST_F(MainWindowTest, DeletionsAskUnlessNotConfDelAndPackImmediatelyPacks)
{
    auto window = makeWindow([](Settings& s) { s.setPackImmediately(true); });
    const auto file = people();
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    TfrmTableForm* form = window->activeTableForm();
    {
        ModalAnswerer answerer({QMessageBox::No});
        window->action("acDeleteAll")->trigger();
        EXPECT_EQ(answerer.asked(), QStringList{"Are you sure you want to delete all records?"});
        EXPECT_EQ(names(file).size(), 3u);
    }
    {
        // Yes to the deletion, Yes to the pack that follows.
        ModalAnswerer answerer({QMessageBox::Yes, QMessageBox::Yes});
        window->action("acDeleteAll")->trigger();
        EXPECT_EQ(answerer.asked(), (QStringList{"Are you sure you want to delete all records?",
                                                 "Are you sure you want to pack the table?"}));
    }
    // Both Yes answers leave an empty table: every record was deleted and then packed away.
    EXPECT_TRUE(names(file).empty());
    EXPECT_TRUE(form->FDeletedRecords().isEmpty());
}

// Uses a table with an auto-increment ID, a NAME with blanks on both sides and a QTY that accepts
// NULL. It checks copying, cloning, trimming, setting NULL and deleting a field on the current
// record.
TEST_F(MainWindowTest, RecordCommandsOnTheCurrentRecord)
{
    auto window = makeWindow([](Settings& s) { s.setNotConfDel(true); });
    // An auto-increment ID: a clone gets the next number, not a copy.
    dbf::FieldSpec id = field("ID", 'I');
    id.autoinc = true;
    const auto file = makeTable(dir / "t.dbf", {id, field("NAME", 'C', 10), field("QTY", 'N', 5, 0, true)},
                                {{Value::null(), text("  a  "), integer(5)}, {Value::null(), text("b"), integer(6)}});
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    TfrmTableForm* form = window->activeTableForm();

    form->goToRecord(1, 1);
    window->action("acCopyRec")->trigger();
    // The copied row is tab-separated, with a tab after the last field. NAME "  a  " appears with
    // its right blanks cut, and the ID written as null reads as 1.
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t  a\t5\t");

    window->action("acCloneRec")->trigger();
    EXPECT_EQ(form->model()->recordCount(), 3);
    EXPECT_EQ(form->currentRecordNumber(), 3u);
    EXPECT_EQ(form->cellText(2, 1), "  a");
    EXPECT_EQ(form->cellText(2, 2), "5");
    // The clone becomes record 3 with ID 3, the next number, while NAME and QTY are copied.
    EXPECT_EQ(form->cellText(2, 0), "3");

    form->goToRecord(1, 1);
    // AllTrim1 cuts blanks on both sides, so "  a" becomes "a".
    window->action("AllTrim1")->trigger();
    EXPECT_EQ(form->cellText(0, 1), "a");

    {
        // Trimming a number is refused before anything runs.
        ModalAnswerer answerer;
        form->goToRecord(1, 2);
        window->action("LeftTrim1")->trigger();
        EXPECT_EQ(answerer.asked(), QStringList{"This command is available for string fields only"});
    }
    {
        ModalAnswerer answerer;
        form->goToRecord(2, 1);
        window->action("acSetNull")->trigger();
        EXPECT_EQ(answerer.asked(), QStringList{"Field \"NAME\" does not accept NULL values"});
        // QTY accepts NULL, so no second message is asked, and the file's record 2, field 2 reads
        // as null.
        form->goToRecord(2, 2);
        window->action("acSetNull")->trigger();
        EXPECT_EQ(answerer.asked().size(), 1);
        EXPECT_TRUE(dbf::Table::open(file)->isNull(2, 2));
    }
    {
        ModalAnswerer answerer({QMessageBox::Yes});
        form->goToRecord(1, 2);
        window->action("acDeleteField")->trigger();
        EXPECT_EQ(answerer.asked(), QStringList{"Are you sure you want to delete current field?"});
        // Deleting QTY leaves ID and NAME in the file, and the model drops the column as well.
        EXPECT_EQ(dbf::Table::open(file)->userFields().size(), 2u);
        EXPECT_EQ(form->model()->columnCount(), 2);
    }
}

// Ann is deleted, so acSelectDelRec opens a separate work table, QueryDeleted.dbf, holding only
// her record, which stays out of the recent list. Run again on the extract, the command opens no
// third window.
TEST_F(MainWindowTest, SelectDeletedRecordsOpensTheirExtract)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->CreateTableForm(q(people("people.dbf", {2}))));
    window->action("acSelectDelRec")->trigger();
    TfrmTableForm* extract = window->activeTableForm();
    ASSERT_TRUE(extract);
    EXPECT_EQ(QFileInfo(extract->FFileName()).fileName(), "QueryDeleted.dbf");
    EXPECT_EQ(extract->model()->recordCount(), 1);
    EXPECT_EQ(extract->cellText(0, 0), "Ann");
    EXPECT_EQ(window->recentFileNames().size(), 1) << "work tables stay out of the recent list";

    // On the extract itself the command does nothing.
    window->action("acSelectDelRec")->trigger();
    EXPECT_EQ(window->tableForms().size(), 2);
}

// Opens three tables, then restarts twice, removing one file before the second start. The removed
// file must be gone from the list, both in the window and in Dorvak.conf.
TEST_F(MainWindowTest, RecentFilesSurviveARestartWithoutTheOnesThatWentAway)
{
    const auto first = people("first.dbf");
    const auto second = people("second.dbf");
    const auto third = people("third.dbf");
    {
        auto window = makeWindow();
        for (const auto& file : {first, second, third})
            ASSERT_TRUE(window->CreateTableForm(q(file)));
        // The list is newest first.
        EXPECT_EQ(window->recentFileNames(), (QStringList{q(third), q(second), q(first)}));
        // Closing stores the list, and each window lives in its own block, so the next window
        // reads only the stored file.
        window->close();
    }
    std::filesystem::remove(second);
    {
        auto window = makeWindow();
        EXPECT_EQ(window->recentFileNames(), (QStringList{q(third), q(first)}));
        window->close();
    }
    // Reads the stored INI directly: Recent/Count and the 1-based Recent/PathN keys, newest first.
    QSettings stored(q(dir / "Dorvak.conf"), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Recent/Count").toInt(), 2);
    EXPECT_EQ(stored.value("Recent/Path1").toString(), q(third));
    EXPECT_EQ(stored.value("Recent/Path2").toString(), q(first));
}

// After 21 tables are opened, 20 names are kept: t21 newest first and t2 last, with t1 dropped
// from the end.
TEST_F(MainWindowTest, TheRecentListKeepsTwentyAndSkipsTheDataFolder)
{
    auto window = makeWindow();
    for (int i = 1; i <= 21; ++i)
        ASSERT_TRUE(window->CreateTableForm(q(people("t" + std::to_string(i) + ".dbf"))));
    const QStringList recent = window->recentFileNames();
    ASSERT_EQ(recent.size(), 20);
    EXPECT_EQ(recent.first(), q(dir / "t21.dbf"));
    EXPECT_EQ(recent.last(), q(dir / "t2.dbf"));

    // A table under the application's data folder must neither join the recent list nor become
    // FLastFileName.
    const std::filesystem::path dataFolder = GetApplDataFolder().toStdString();
    std::filesystem::create_directories(dataFolder);
    const auto scratch = makeTable(dataFolder / "Query.dbf", {field("A", 'C', 5)}, {{text("x")}});
    const QString lastBefore = window->FLastFileName();
    ASSERT_TRUE(window->CreateTableForm(q(scratch)));
    EXPECT_EQ(window->recentFileNames().first(), q(dir / "t21.dbf"));
    EXPECT_EQ(window->FLastFileName(), lastBefore);
}

// With ExitOnEsc on, each acClose undoes one level: first the record being edited, then an open
// cell editor, then the filter panel. Only when nothing is left does the window hide.
TEST_F(MainWindowTest, EscUndoesOneThingAtATimeWhenExitOnEscIsOn)
{
    auto window = makeWindow([](Settings& s) { s.setExitOnEsc(true); });
    const auto file = people();
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    TfrmTableForm* form = window->activeTableForm();
    form->goToRecord(1, 0);
    form->grid()->setFocus();
    typeIntoGrid(form->grid(), "Zed");
    ASSERT_TRUE(form->isEditing());

    window->action("acClose")->trigger();
    EXPECT_FALSE(form->isEditing());
    EXPECT_TRUE(window->isVisible());
    // The cancelled edit never reached the file.
    EXPECT_EQ(names(file)[0], "Tom");

    // A cell editor still open (nothing handed to the record yet) is closed unread.
    QTest::keyClick(form->grid(), 'Q');
    ASSERT_TRUE(form->grid()->isCellEditing());
    window->action("acClose")->trigger();
    EXPECT_FALSE(form->grid()->isCellEditing());
    EXPECT_FALSE(form->isEditing());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form->cellText(0, 0), "Tom");

    window->action("acFilter")->trigger();
    EXPECT_TRUE(form->isFilterPanelShown());
    window->action("acClose")->trigger();
    EXPECT_FALSE(form->isFilterPanelShown());
    EXPECT_TRUE(window->isVisible());

    // acClose carries Esc as its key, so triggering the action stands for pressing Esc.
    EXPECT_EQ(window->action("acClose")->shortcut(), QKeySequence(Qt::Key_Escape));
    window->action("acClose")->trigger();
    // With no edit and no panel left, the main window closes.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, GetVersionDropsAThirdComponentOfZero)
{
    EXPECT_EQ(TfrmDorvak::versionFromFileVersion("4.5.0.123"), "4.5.123");
    EXPECT_EQ(TfrmDorvak::versionFromFileVersion("4.5.1.123"), "4.5.1.123");
    EXPECT_FALSE(TfrmDorvak::GetVersion().isEmpty());
}

} // namespace
} // namespace dorvak::app

namespace dorvak::app {
namespace {

// With the grid focused, acHelp opens the help dialog on the table window's page, which must hold
// text.
TEST_F(MainWindowTest, F1OpensTheHelpOfTheWindowInFront)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->CreateTableForm(q(people())));
    window->activeTableForm()->grid()->setFocus();
    window->action("acHelp")->trigger();
    auto* help = window->findChild<QDialog*>("TfrmHelp");
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    auto* browser = help->findChild<QTextBrowser*>("Browser");
    EXPECT_EQ(browser->source().fileName(), "table_window.html");
    EXPECT_FALSE(browser->toPlainText().isEmpty());
}

} // namespace
} // namespace dorvak::app

namespace dorvak::app {
namespace {

// Records 1 and 3 are deleted. miRecallAll clears both flags in the file and in the window, and
// the status panel then shows no deletion count.
TEST_F(MainWindowTest, RecallAllClearsEveryDeletionFlag)
{
    auto window = makeWindow();
    const auto file = people("people.dbf", {1, 3});
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    window->action("miRecallAll")->trigger();
    EXPECT_EQ(names(file), (std::vector<std::string>{"Tom", "Ann", "Bob"}));
    EXPECT_TRUE(window->activeTableForm()->FDeletedRecords().isEmpty());
    EXPECT_EQ(window->activeTableForm()->statusPanelText(2), "Record 1 of 3");
}

} // namespace
} // namespace dorvak::app

namespace dorvak::app {
namespace {

// ModalScript handles each modal in turn: it clicks Help in the message, reads and closes the help
// dialog, then presses Ok on the message that is still open. All three steps must run.
TEST_F(MainWindowTest, AMessagesHelpButtonShowsItsTopicAndLeavesTheMessageOpen)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->CreateTableForm(q(people())));
    window->activeTableForm()->goToRecord(1, 1); // QTY, a number: trimming is refused
    QString page;
    ModalScript script({
        [](QWidget* box) { box->findChild<QPushButton*>("Help")->click(); },
        [&page](QWidget* help) {
            page = help->findChild<QTextBrowser*>("Browser")->source().fileName();
            help->close();
        },
        ModalScript::press(QMessageBox::Ok),
    });
    window->action("RightTrim1")->trigger();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(page, "topic_42.html");
    // The message is met twice: before the help and when it comes back after it.
    EXPECT_EQ(script.messages().value(0), "This command is available for string fields only");
}

} // namespace
} // namespace dorvak::app
