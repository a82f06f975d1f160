// Record edits in the table window as a user makes them: undo and redo through
// the window roll the file back, and closing with an edit pending asks first.

#include "tablewin/table_window.h"

#include "tablewin/qv_db_grid.h"

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/structural_index.h"
#include "engine/dbf/table.h"
#include "support/modal_answerer.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>

#include <gtest/gtest.h>

namespace dorvak::tablewin {
namespace {

using namespace dorvak::test;

// dbf is set by copyRealTable or by a test before open is called.
class TableWindowEditsTest : public ::testing::Test {
protected:
    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions returning
    // void.
    std::unique_ptr<TfrmTableForm> open(const std::filesystem::path& file)
    {
        auto form = std::make_unique<TfrmTableForm>();
        form->resize(700, 400);
        form->setFileName(QString::fromStdString(file.string()));
        form->openTable();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    /// Types into the current cell; the editor's text goes to the record's edit buffer.
    static void type(TfrmTableForm& form, const QString& text)
    {
        form.grid()->setFocus();
        QTest::keyClick(form.grid(), text[0].toLatin1());
        ASSERT_TRUE(form.grid()->isCellEditing());
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    // The '|' joins the table and memo bytes, so a change in either file shows. The memo name is
    // fixed, so this only makes sense after copyRealTable.
    std::string bytes() const { return readFile(dbf) + '|' + readFile(dir / "dbase_30.fpt"); }

    void copyRealTable()
    {
        dbf = copyFixture("realworld/dbase_30.dbf", dir.path());
        copyFixture("realworld/dbase_30.fpt", dir.path());
    }

    TempDir dir;
    std::filesystem::path dbf;
};

TEST_F(TableWindowEditsTest, UndoInTheWindowGivesTheRealTableItsBytesBack)
{
    copyRealTable();
    const std::string start = bytes();
    auto form = open(dbf);
    EXPECT_FALSE(form->canUndo());

    // The record numbers given here sit one above the first cellText argument: record 2 shows as
    // cellText(1, 0) after the redo.
    form->goToRecord(2, 0);
    type(*form, "Typed");
    ASSERT_TRUE(form->postEdit());
    const std::string edited = bytes();
    ASSERT_NE(edited, start);
    form->FDeletedRecords(); // the count of the deletion flags is in
    form->model()->deleteRecord(form->currentRow());
    form->UpdateRowAtStatusBar();
    const std::string deleted = bytes();
    // The deletion count appears in the status text only once a record is marked deleted.
    EXPECT_EQ(form->statusPanelText(2), "Record 2 of 34 (Del: 1)");

    // An editor still open is what the first undo takes back; the file stays.
    form->goToRecord(3, 0);
    const QString stored = form->cellText(2, 0);
    type(*form, "Pending");
    ASSERT_TRUE(form->model()->isEditing());
    // This undo only drops the pending edit. The file still holds the deletion.
    EXPECT_TRUE(form->undo());
    EXPECT_FALSE(form->model()->isEditing());
    EXPECT_EQ(form->cellText(2, 0), stored);
    EXPECT_EQ(bytes(), deleted) << "the deletion is still there";

    EXPECT_TRUE(form->undo()); // the deletion
    EXPECT_EQ(form->statusPanelText(2), "Record 3 of 34");
    EXPECT_TRUE(form->undo()); // the typed value
    // Undoing both writes restores the table and the memo file byte for byte.
    EXPECT_EQ(bytes(), start);
    EXPECT_FALSE(form->undo());

    // Redo reapplies only the latest undone step, the typed value, so the bytes match the state
    // after typing, before the deletion.
    EXPECT_TRUE(form->redo());
    EXPECT_EQ(bytes(), edited);
    EXPECT_EQ(form->cellText(1, 0), "Typed");
}

struct CloseCase {
    const char* name;
    QMessageBox::StandardButton answer;
    bool closes;
    bool written;
};

TEST_F(TableWindowEditsTest, ClosingWithAPendingEditAsksAndNeverSavesSilently)
{
    const CloseCase cases[] = {
        {"cancel keeps the window and the edit", QMessageBox::Cancel, false, false},
        {"discard closes and leaves the file", QMessageBox::Discard, true, false},
        {"save closes and writes the record", QMessageBox::Save, true, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh copy and a new form, which is destroyed at the end of the
        // pass.
        copyRealTable();
        const std::string start = bytes();
        auto form = open(dbf);
        // Otherwise close() would delete the widget that the unique_ptr still owns.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->goToRecord(1, 0);
        QTest::keyClick(form->grid(), Qt::Key_Q); // the cell editor is still open when the window closes
        ASSERT_TRUE(form->grid()->isCellEditing());

        bool asked = false;
        // The zero-delay timer runs inside the question box's own event loop while close() waits
        // on it, and clicks the case's answer. The ASSERT here returns only from the lambda.
        QTimer::singleShot(0, form.get(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            asked = true;
            box->button(c.answer)->click();
        });
        EXPECT_EQ(form->close(), c.closes);
        EXPECT_TRUE(asked);
        // The file changes only for Save; Discard and Cancel leave its bytes alone.
        EXPECT_EQ(bytes() != start, c.written);
        if (!c.closes) {
            EXPECT_TRUE(form->model()->isEditing());
            // The still-open edit is cancelled before the form is destroyed at the end of the
            // pass.
            form->cancelEdit();
        }
    }
}

TEST_F(TableWindowEditsTest, AnUnchangedEditClosesWithoutAQuestion)
{
    copyRealTable();
    auto form = open(dbf);
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    // An edit is started but nothing is changed. No answerer is set up, so close() must return
    // without showing a box.
    form->model()->edit(0);
    EXPECT_TRUE(form->close()); // a box would never be answered here
}


TEST_F(TableWindowEditsTest, AWriteThatWouldLeaveAnIndexTagWrongAsksFirst)
{
    // A tag in a collation whose weights we do not know cannot be kept.
    dbf = makeTable(dir / "t.dbf", {field("NAME", 'C', 10)}, {{text("b")}, {text("a")}});
    const std::filesystem::path cdx = dir / "t.cdx";
    {
        auto table = dbf::Table::open(dbf);
        dbf::CdxTagDef tag;
        tag.name = "NAME";
        tag.keyExpression = "NAME";
        dbf::writeStructuralIndex(*table, std::vector<dbf::CdxTagDef>{tag}, cdx);
    }
    {
        const uint32_t header = dbf::CdxFile::open(cdx)->tags().front().headerOffset;
        // The streams are closed when the block ends, so the patched bytes are on disk before the
        // form opens the table.
        std::fstream index(cdx, std::ios::in | std::ios::out | std::ios::binary);
        index.seekp(header + 494);
        index.write("GENERAL", 7);
        std::fstream table(dbf, std::ios::in | std::ios::out | std::ios::binary);
        table.seekp(28);
        table.put(static_cast<char>(dbf::TableFlag::StructuralIndex));
    }
    const std::string start = readFile(dbf);
    auto form = open(dbf);

    {
        // One No answer: the delete must throw, and the single question must name the collation
        // "GENERAL".
        ModalAnswerer answerer({QMessageBox::No});
        EXPECT_ANY_THROW(form->model()->deleteRecord(0));
        ASSERT_EQ(answerer.asked().size(), 1);
        EXPECT_TRUE(answerer.asked().front().contains(QStringLiteral("GENERAL"))) << answerer.asked().front().toStdString();
    }
    EXPECT_EQ(readFile(dbf), start) << "No refuses the write";
    // A refused write leaves no stale mark next to the index.
    EXPECT_FALSE(std::filesystem::exists(dbf::staleMarkOf(cdx)));

    {
        // One Yes answer: the same delete goes through, after exactly one question.
        ModalAnswerer answerer({QMessageBox::Yes});
        form->model()->deleteRecord(0);
        EXPECT_EQ(answerer.asked().size(), 1);
    }
    EXPECT_NE(readFile(dbf), start) << "Yes goes on";
    // The stale mark is checked only after the form is destroyed.
    form.reset();
    EXPECT_TRUE(std::filesystem::exists(dbf::staleMarkOf(cdx))) << "and marks the index";
}

} // namespace
} // namespace dorvak::tablewin
