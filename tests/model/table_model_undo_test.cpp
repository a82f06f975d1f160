// Undo and redo of record edits: the engine rolls each write back, so the files
// become byte for byte what they were before it, memo file and header date
// included, on a real table as on one with NULL fields.

#include "model/table_model.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace dorvak::model {
namespace {

using namespace dorvak::test;

using Files = std::vector<std::string>;

/// Makes each write in turn, then undoes them one by one: after each undo both
/// files hold what they held before that write. Redoing all of them gives the
/// files after the last write again.
void checkUndoRestoresBytes(TableModel& model, const std::vector<std::filesystem::path>& paths,
                            const std::vector<std::pair<std::string, std::function<void()>>>& writes)
{
    // Reads every file in the order of `paths`, so two snapshots compare element by element.
    const auto files = [&] {
        Files out;
        for (const std::filesystem::path& path : paths)
            out.push_back(readFile(path));
        return out;
    };
    std::vector<Files> before;
    // before[i] holds the bytes just before write i. A write that changes nothing would make its
    // undo check prove nothing, so it is reported.
    for (const auto& [name, write] : writes) {
        before.push_back(files());
        write();
        EXPECT_FALSE(files() == before.back()) << name << " changed nothing";
    }
    const Files after = files();
    // Undoes in reverse order. `i-- > 0` visits size - 1 down to 0 without the unsigned index
    // wrapping.
    for (size_t i = writes.size(); i-- > 0;) {
        ASSERT_TRUE(model.canUndo()) << writes[i].first;
        model.undo();
        EXPECT_TRUE(files() == before[i]) << "undo of " << writes[i].first << " left other bytes";
    }
    // The history holds exactly one step per write, so nothing is left to undo.
    EXPECT_FALSE(model.canUndo());
    // Redoing every step must bring back the bytes after the last write and leave nothing to redo.
    for (size_t i = 0; i < writes.size(); ++i)
        model.redo();
    EXPECT_FALSE(model.canRedo());
    EXPECT_TRUE(files() == after);
}

TEST(TableModelUndoTest, EditsDeletesRecallsAndClonesOfARealMemoTableUndoToTheSameBytes)
{
    TempDir dir;
    const std::filesystem::path dbf = copyFixture("realworld/dbase_30.dbf", dir.path());
    const std::filesystem::path fpt = copyFixture("realworld/dbase_30.fpt", dir.path());
    TableModel model;
    // Undo is enabled before open. The last test shows a model records no history unless asked.
    model.setUndoEnabled(true);
    model.open(QString::fromStdString(dbf.string()), 0, true);
    const qint64 rows = model.rowCount();
    // AccessNo is field 0, C(15), and AppNotes is field 2, a memo.
    constexpr int AccessNo = 0, AppNotes = 2; // C(15) and a memo

    checkUndoRestoresBytes(
        model, {dbf, fpt},
        {
            {"a value and a memo",
             [&] {
                 model.edit(0);
                 model.setFieldText(AccessNo, "X-1");
                 // A memo longer than one block means the undo must restore memo file blocks as
                 // well as the table.
                 model.setFieldText(AppNotes, "a note longer than one block of the memo file, " + QString(600, u'n'));
                 model.post();
             }},
            {"a second edit of the same record",
             [&] {
                 model.edit(0);
                 model.setFieldText(AccessNo, "X-2");
                 model.post();
             }},
            {"delete", [&] { model.deleteRecord(2); }},
            {"recall", [&] { model.recallRecord(2); }},
            {"clone", [&] { model.cloneRecord(1); }},
            {"append",
             [&] {
                 model.beginAppend();
                 model.setFieldText(AccessNo, "NEW");
                 model.post();
             }},
        });
    // The clone and the append each added one record.
    EXPECT_EQ(model.rowCount(), rows + 2);
    // Five undos take back the append, clone, recall, delete and second edit. Only the first edit,
    // "X-1", remains.
    for (int i = 0; i < 5; ++i) // all but the first edit
        model.undo();
    // The view follows the file: no extra rows, the record not deleted, the older value.
    EXPECT_EQ(model.rowCount(), rows);
    // deleteRecord(2) marked record 3, so after its undo record 3 is no longer in the deleted set.
    EXPECT_FALSE(model.FDeletedRecords().contains(3));
    EXPECT_EQ(model.displayText(0, AccessNo), "X-1");
}

TEST(TableModelUndoTest, SetNullAndTheMemoOfANullableTableUndoToTheSameBytes)
{
    TempDir dir;
    // Both fields accept NULL, so the NULL flags must come back byte for byte too.
    const std::filesystem::path dbf =
        makeTable(dir / "nulls.dbf", {field("NAME", 'C', 10, 0, true), field("NOTE", 'M', 0, 0, true)},
                  {{text("Tom"), text("memo one")}, {dbf::Value::null(), text("two")}});
    TableModel model;
    model.setUndoEnabled(true);
    model.open(QString::fromStdString(dbf.string()), 0, true);

    checkUndoRestoresBytes(model, {dbf, dir / "nulls.fpt"},
                           {
                               {"set NULL",
                                [&] {
                                    model.edit(0);
                                    model.setFieldNull(0);
                                    model.post();
                                }},
                               {"a memo set NULL",
                                [&] {
                                    model.edit(0);
                                    model.setFieldNull(1);
                                    model.post();
                                }},
                               {"a NULL given a value",
                                [&] {
                                    model.edit(1);
                                    model.setFieldText(0, "Ann");
                                    model.post();
                                }},
                           });
    // After the helper redid everything, this undoes the last write, so record 2's NAME is NULL
    // again.
    model.undo();
    EXPECT_TRUE(model.value(1, 0).isNull());
}

TEST(TableModelUndoTest, TheStructuralIndexOfARealTableComesBackToo)
{
    // A real table with a .cdx: a change of an indexed field makes the index
    // be rebuilt; its undo gives the index file its bytes back.
    TempDir dir;
    const std::filesystem::path dbf = copyFixture("realworld/foxprodb/contacts.dbf", dir.path());
    const std::filesystem::path fpt = copyFixture("realworld/foxprodb/contacts.FPT", dir.path());
    const std::filesystem::path cdx = copyFixture("realworld/foxprodb/contacts.CDX", dir.path());
    TableModel model;
    model.setUndoEnabled(true);
    model.open(QString::fromStdString(dbf.string()), 0, true);
    // This snapshot of the index lets the key edit confirm that it really rewrote the .cdx.
    const std::string index = readFile(cdx);

    checkUndoRestoresBytes(model, {dbf, fpt, cdx},
                           {
                               {"a field of no tag",
                                [&] {
                                    model.edit(0);
                                    model.setFieldText(1, "Zebedee");
                                    model.post();
                                }},
                               {"the candidate key",
                                [&] {
                                    model.edit(1);
                                    model.setFieldText(0, "999");
                                    model.post();
                                    EXPECT_NE(readFile(cdx), index) << "the key is in the index";
                                }},
                               {"delete", [&] { model.deleteRecord(2); }},
                           });
}

TEST(TableModelUndoTest, TheHistoryEndsWithTheOpeningAndANewWriteDropsWhatWasUndone)
{
    TempDir dir;
    const std::filesystem::path dbf =
        makeTable(dir / "t.dbf", {field("NAME", 'C', 10)}, {{text("a")}, {text("b")}});
    TableModel model;
    model.open(QString::fromStdString(dbf.string()), 0, true);
    // Undo is not enabled yet, so this deletion leaves no history.
    model.deleteRecord(0);
    EXPECT_FALSE(model.canUndo()) << "no history unless asked for";

    model.setUndoEnabled(true);
    model.deleteRecord(1);
    model.recallRecord(0);
    // Undoing the recall makes it redoable.
    model.undo();
    EXPECT_TRUE(model.canRedo());
    model.edit(1);
    model.setFieldText(0, "c");
    // undo refuses while an edit is open and throws logic_error.
    EXPECT_THROW(model.undo(), std::logic_error) << "an open edit is cancelled or posted first";
    // A new write drops the redo step that was left.
    model.post();
    EXPECT_FALSE(model.canRedo());

    // Reopening clears the history in both directions.
    model.reopen();
    EXPECT_FALSE(model.canUndo());
    EXPECT_FALSE(model.canRedo());
}

} // namespace
} // namespace dorvak::model
