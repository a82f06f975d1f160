// Editing through the table model: the edit buffer, posting, appending, and the
// texts a user types into a cell.

#include "model/table_model.h"

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <stdexcept>

namespace dorvak::model {
namespace {

using namespace dorvak::test;
using dbf::Value;

// Columns of the sample table, in field order.
enum Col { ID, NAME, AMOUNT, QTY, CNT, DAY, STAMP, OK, PRICE, RATIO, NOTE, PIC };

// Each test gets a fresh TempDir, and makeSample writes the sample table into it. The `path`
// member holds whichever table was built last, and dbfBytes reads that table. fptBytes always
// reads sample.fpt.
class TableModelEditTest : public ::testing::Test {
protected:
    // ID I autoinc, NAME C(10), AMOUNT N(8,2), QTY N(3,0), CNT I (NULL allowed),
    // DAY D, STAMP T, OK L, PRICE Y, RATIO B, NOTE M, PIC G.
    std::filesystem::path makeSample()
    {
        dbf::FieldSpec id = field("ID", 'I');
        // With autoinc set, the rows below pass Value::null() for ID and the engine fills it in.
        // The tests expect the fourth record appended to get ID 4.
        id.autoinc = true;
        // Blank values differ from NULL. Record 2 uses them so that the grid shows an empty date
        // and time, and the CNT field, which accepts NULL, still holds a NULL and not a blank.
        const Value noDate = Value::blankOf(Value::Kind::Date);
        const Value noStamp = Value::blankOf(Value::Kind::DateTime);
        // There are three records. Record 1 has every field filled. Record 2 has a NULL CNT, blank
        // date and time, zero values and a memo with CR LF. Record 3 has negative numbers, a blank
        // logical and an empty memo. Model row r is record r + 1.
        path = makeTable(dir / "sample.dbf",
                         {id, field("NAME", 'C', 10), field("AMOUNT", 'N', 8, 2), field("QTY", 'N', 3),
                          field("CNT", 'I', 0, 0, true), field("DAY", 'D'), field("STAMP", 'T'), field("OK", 'L'),
                          field("PRICE", 'Y'), field("RATIO", 'B'), field("NOTE", 'M'), field("PIC", 'G')},
                         {
                             {Value::null(), text("Tom"), number(1.5), integer(3), integer(7), date(2024, 1, 1),
                              Value::fromDateTime({2024, 1, 1}, 8, 30, 0), logical(true), Value::fromCurrency(125000),
                              number(0.25), text("memo one"), Value::fromBinary("\x01\x02")},
                             {Value::null(), text("Ann"), number(20), integer(0), Value::null(), noDate, noStamp,
                              logical(false), Value::fromCurrency(0), number(0), text("second\r\nmemo"),
                              Value::fromBinary("")},
                             {Value::null(), text("Bob"), number(-4), integer(12), integer(-1), date(1999, 12, 31),
                              noStamp, Value::blankOf(Value::Kind::Logical), Value::fromCurrency(-10000), number(2),
                              text(""), Value::fromBinary("")},
                         });
        return path;
    }

    void openSample(TableModel& model, bool writable = true)
    {
        // Passing writable = false gives a read-only model, which AReadOnlyTableRefusesEveryEdit
        // relies on.
        model.open(QString::fromStdString(makeSample().string()), 0, writable);
    }

    // These are byte snapshots, so a test can show that a cancelled or failed change left the
    // files exactly as they were.
    std::string dbfBytes() const { return readFile(path); }
    std::string fptBytes() const { return readFile(dir / "sample.fpt"); }

    TempDir dir;
    std::filesystem::path path;
};

TEST_F(TableModelEditTest, PostWritesTheChangedFieldsAndTheGridShowsTheBufferMeanwhile)
{
    TableModel model;
    openSample(model);
    ASSERT_TRUE(model.isEditable());

    // Row 1 is record 2, "Ann". The setFieldText calls fill only the edit buffer. The file is
    // untouched until post.
    model.edit(1);
    model.setFieldText(NAME, "Zed");
    model.setFieldText(AMOUNT, "12.5");
    model.setFieldText(NOTE, "new memo");

    // The grid shows the buffer; the exporters still read the stored record.
    EXPECT_EQ(model.data(model.index(1, NAME)).toString(), "Zed");
    // EditRole formats the buffered value with the field's two decimals, so 12.5 becomes "12.50".
    // ValueRole returns the parsed Value itself.
    EXPECT_EQ(model.data(model.index(1, AMOUNT), Qt::EditRole).toString(), "12.50");
    EXPECT_EQ(model.data(model.index(1, AMOUNT), TableModel::ValueRole).value<Value>(), number(12.5));
    EXPECT_EQ(model.editValue(NAME), text("Zed"));
    DatasetRecord record;
    model.readRecord(1, record);
    // readRecord returns the stored record. C(10) pads with blanks, so "Ann" comes back as "Ann"
    // plus seven spaces.
    EXPECT_EQ(record.values[NAME], text("Ann       "));

    model.post();
    EXPECT_FALSE(model.isEditing());
    EXPECT_EQ(model.displayText(1, NAME), "Zed");

    // A fresh engine handle reads the file. Engine record numbers start at 1, so model row 1 is
    // record 2 here.
    auto table = dbf::Table::open(path);
    EXPECT_EQ(table->value(2, table->fieldIndex("NAME")), text("Zed       "));
    EXPECT_EQ(table->value(2, table->fieldIndex("AMOUNT")), number(12.5));
    EXPECT_EQ(table->value(2, table->fieldIndex("NOTE")), text("new memo"));
    EXPECT_TRUE(table->isNull(2, table->fieldIndex("CNT"))); // untouched fields keep their values
    EXPECT_EQ(table->value(2, table->fieldIndex("QTY")), integer(0));
}

TEST_F(TableModelEditTest, CancelledEditsAndAppendsLeaveTheFilesAsTheyWere)
{
    TableModel model;
    openSample(model);
    const std::string dbf = dbfBytes();
    const std::string fpt = fptBytes();
    int removed = 0;
    // This counts row removals. Cancelling an append must remove its extra row exactly once.
    // Cancelling an edit removes none.
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model, [&] { ++removed; });

    model.edit(0);
    model.setFieldText(NAME, "Changed");
    model.setFieldText(NOTE, "changed memo");
    // The cancelled edit changes a char field, a memo and a NULL, so that all three are checked
    // against the saved bytes.
    model.setFieldNull(CNT);
    model.cancel();
    EXPECT_FALSE(model.isEditing());
    EXPECT_EQ(model.displayText(0, NAME), "Tom");

    // beginAppend returns the index of the extra row, one past the last stored row: 3 for three
    // records.
    const qint64 row = model.beginAppend();
    model.setFieldText(NAME, "New");
    model.cancel();
    EXPECT_EQ(row, 3);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(model.rowCount(), 3);

    // The bytes are compared after close, so anything written on closing is covered too.
    model.close();
    EXPECT_TRUE(dbfBytes() == dbf) << "the table changed";
    EXPECT_TRUE(fptBytes() == fpt) << "the memo file changed";
}

TEST_F(TableModelEditTest, AppendShowsAnExtraRowAndPostAddsTheRecordWithTheNextAutoincValue)
{
    TableModel model;
    openSample(model);
    int inserted = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, [&] { ++inserted; });

    const qint64 row = model.beginAppend();
    ASSERT_EQ(row, 3);
    EXPECT_TRUE(model.isAppending());
    // rowCount counts the extra "*" row, while recordCount still counts only the three stored
    // records.
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.recordCount(), 3); // the exporters do not see it
    EXPECT_EQ(model.headerData(3, Qt::Vertical).toString(), "*");
    // A second beginAppend while appending adds no row. It returns the row already being appended.
    EXPECT_EQ(model.beginAppend(), 3); // already appending
    // Blank, not NULL, even where NULL is allowed.
    EXPECT_FALSE(model.value(3, CNT).isNull());
    EXPECT_EQ(model.displayText(3, DAY), "");
    // Only one edit may be open at a time. Editing another row while an append is pending throws
    // logic_error.
    EXPECT_THROW(model.edit(0), std::logic_error);

    model.setFieldText(NAME, "Eve");
    model.setFieldText(DAY, "2025-06-30");
    model.post();

    EXPECT_FALSE(model.isEditing());
    // There is one insertion across beginAppend and post. The row shown while appending becomes
    // the record's row, so rowCount stays 4.
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.recordCount(), 4);
    EXPECT_EQ(model.recordNumber(3), 4u);
    EXPECT_EQ(model.displayText(3, NAME), "Eve");
    // Nothing typed an ID. The post gave the record the autoinc value 4, which the grid shows
    // after posting.
    EXPECT_EQ(model.displayText(3, ID), "4");

    auto table = dbf::Table::open(path);
    ASSERT_EQ(table->recordCount(), 4u);
    EXPECT_EQ(table->value(4, table->fieldIndex("ID")), integer(4));
    EXPECT_EQ(table->value(4, table->fieldIndex("DAY")), date(2025, 6, 30));
    // QTY was never typed, so it is stored as a blank integer. It is not stored as zero.
    EXPECT_EQ(table->value(4, table->fieldIndex("QTY")), Value::blankOf(Value::Kind::Integer));
    EXPECT_FALSE(table->isNull(4, table->fieldIndex("CNT")));
}

TEST_F(TableModelEditTest, AWhileFilteredAppendedRecordStaysInView)
{
    TableModel model;
    openSample(model);
    // The filter leaves only "Ann", record 2, as row 0.
    model.setColumnFilters({{NAME, "Ann"}}, false, false);
    ASSERT_EQ(model.recordCount(), 1);

    // With one visible row, the append row is row 1.
    EXPECT_EQ(model.beginAppend(), 1);
    model.setFieldText(NAME, "Zoe");
    model.post();
    // "Zoe" does not pass the "Ann" filter. The record posted while filtered still stays in view
    // as row 1, record 4.
    EXPECT_EQ(model.recordCount(), 2);
    EXPECT_EQ(model.recordNumber(1), 4u);
    EXPECT_EQ(model.rowOfRecord(4), 1);

    // Changing the filter posts a changed edit first.
    model.edit(0);
    model.setFieldText(QTY, "9");
    // Row 0 under the filter was Ann, record 2. Clearing the filter posts QTY 9 first. Ann is then
    // row 1 of Tom, Ann, Bob, Zoe, which is why row 1 is checked below.
    model.clearFilter();
    EXPECT_FALSE(model.isEditing());
    EXPECT_EQ(model.displayText(1, QTY), "9");
    EXPECT_EQ(model.recordCount(), 4);
}

TEST_F(TableModelEditTest, SetFieldTextParsesWhatTheUserTyped)
{
    // This is the date in the system locale's display format. DAY must accept it as well as the
    // ISO yyyy-MM-dd form.
    const QString localDate = QLocale::system().toString(QDate(2024, 2, 29), displayDateFormat());
    struct Case {
        int column;
        QString typed;
        QString shown; // the cell's text afterwards; empty when an error is expected
        std::string error;
    };
    // Each case gives either the text shown afterwards or the exact error message. For example,
    // PRICE (Y) rounds "1.23456" to four decimals as "1.2346", and QTY's N(3,0) takes "123" but
    // refuses six digits.
    const Case cases[] = {
        {AMOUNT, " 12.5 ", "12.50", {}},
        {AMOUNT, "-3", "-3.00", {}},
        {AMOUNT, "abc", {}, R"(field AMOUNT: "abc" is not a number)"},
        {AMOUNT, "1,5", {}, R"(field AMOUNT: "1,5" is not a number)"}, // ',' is not the C locale's separator
        {QTY, "123", "123", {}},
        {QTY, "123456", {}, R"(field QTY: "123456" does not fit in Numeric(3,0))"},
        {CNT, "42", "42", {}},
        {CNT, "1.5", {}, R"(field CNT: "1.5" is not an integer)"},
        {CNT, "3000000000", {}, R"(field CNT: "3000000000" does not fit in Integer(4,0))"},
        {PRICE, "1.23456", "1.2346", {}},
        {RATIO, "2.5", "2.5", {}},
        {OK, "t", "True", {}},
        {OK, ".F.", "False", {}},
        {OK, "Y", "True", {}},
        {OK, "false", "False", {}},
        {OK, "yes", {}, R"(field OK: "yes" is not a logical value (T, F, Y, N, True or False))"},
        {DAY, localDate, "2024-02-29", {}},
        {DAY, "2024-02-29", "2024-02-29", {}},
        {DAY, "2023-02-29", {}, R"(field DAY: "2023-02-29" is not a date (yyyy-MM-dd))"},
        {STAMP, "2024-03-05 13:45", "2024-03-05 13:45:00", {}},
        {STAMP, "2024-03-05", "2024-03-05 00:00:00", {}},
        {STAMP, "2024-03-05 25:00", {},
         R"(field STAMP: "2024-03-05 25:00" is not a date and time (yyyy-MM-dd hh:mm:ss))"},
        {NAME, "Alexander the Great", "Alexander", {}}, // cut to the field's width
        {PIC, "text", {}, "field PIC holds binary data and cannot take text"},
    };
    TableModel model;
    openSample(model);
    for (const Case& c : cases) {
        SCOPED_TRACE(model.column(c.column).fieldName.toStdString() + " <- " + c.typed.toStdString());
        // Each case opens a fresh edit on row 0 and cancels it at the end, so no case sees another
        // case's value.
        model.edit(0);
        if (c.error.empty()) {
            model.setFieldText(c.column, c.typed);
            EXPECT_EQ(model.displayText(0, c.column), c.shown);
        } else {
            try {
                model.setFieldText(c.column, c.typed);
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& error) {
                EXPECT_EQ(error.what(), c.error);
            }
            // After a refused text, the buffer still equals the stored value of record 1.
            // columnField maps the column to the engine's field index.
            EXPECT_EQ(model.value(0, c.column), model.table()->value(1, model.columnField(c.column)));
        }
        model.cancel();
    }
}

TEST_F(TableModelEditTest, AnEmptyTextGivesTheFieldsBlankValue)
{
    TableModel model;
    openSample(model);
    model.edit(0);
    // An empty text gives the field's blank value for numbers, dates, date-times and logicals
    // alike.
    for (int column : {AMOUNT, DAY, STAMP, OK})
        model.setFieldText(column, "");
    // Blanks-only text counts as empty, so QTY becomes blank, not an error.
    model.setFieldText(QTY, "  ");
    model.setFieldText(NAME, "");
    model.post();

    auto table = dbf::Table::open(path);
    for (const char* name : {"AMOUNT", "QTY", "DAY", "STAMP", "OK"}) {
        const Value v = table->value(1, table->fieldIndex(name));
        EXPECT_TRUE(v.blank && !v.isNull()) << name;
    }
    // An empty text for C(10) is stored as ten blanks.
    EXPECT_EQ(table->value(1, table->fieldIndex("NAME")), text("          "));
    // The grid's empty date ("    -  -  ") is the blank date too.
    model.edit(2);
    // The grid's masked empty date also parses to the blank date, so clearing a date cell in the
    // grid stores no date.
    model.setFieldText(DAY, emptyDateText());
    EXPECT_EQ(model.editValue(DAY), Value::blankOf(Value::Kind::Date));
}

TEST_F(TableModelEditTest, TextIsStoredInTheTablesCodePage)
{
    // `path` now names dos.dbf, a code page 866 table with NAME C(8).
    path = makeTable(dir / "dos.dbf", {field("NAME", 'C', 8)}, {{text("old")}}, {}, 866);
    TableModel model;
    model.open(QString::fromStdString(path.string()), 0, true);
    model.edit(0);
    try {
        // The test expects a text with a character the table's code page cannot store to be
        // refused with invalid_argument. The message names the code page.
        model.setFieldText(0, QString::fromUtf8("5 €"));
        ADD_FAILURE() << "accepted a character cp866 lacks";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "field NAME: \"5 €\" holds characters that code page 866 cannot store");
    }
    model.setFieldText(0, QString::fromUtf8("Привет"));
    model.post();

    auto table = dbf::Table::open(path);
    // rawField returns the stored bytes undecoded. The check covers the code-page bytes of the six
    // letters and the two blanks that pad them to width 8.
    const auto raw = table->rawField(1, 0);
    EXPECT_EQ(std::string(raw.begin(), raw.end()), "\x8F\xE0\xA8\xA2\xA5\xE2  ");
}

TEST_F(TableModelEditTest, NullGoesOnlyIntoFieldsThatAcceptIt)
{
    TableModel model;
    openSample(model);
    // columnAcceptsNull follows each field's NULL flag. CNT was built with it set and NAME was
    // not.
    EXPECT_TRUE(model.columnAcceptsNull(CNT));
    EXPECT_FALSE(model.columnAcceptsNull(NAME));
    model.edit(0);
    try {
        model.setFieldNull(NAME);
        ADD_FAILURE() << "accepted NULL";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "field NAME does not accept NULL");
    }
    model.setFieldNull(CNT);
    // A buffered NULL shows as an empty cell, just like a blank value.
    EXPECT_EQ(model.displayText(0, CNT), "");
    model.post();
    auto table = dbf::Table::open(path);
    EXPECT_TRUE(table->isNull(1, table->fieldIndex("CNT")));
    // Setting CNT to NULL leaves record 1's NAME as it was, still padded to 10.
    EXPECT_EQ(table->value(1, table->fieldIndex("NAME")), text("Tom       "));
}

TEST_F(TableModelEditTest, DeleteRecordSetsTheFlagAndTheDeletedSet)
{
    TableModel model;
    openSample(model);
    int changedRow = -1;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                     [&](const QModelIndex& topLeft) { changedRow = topLeft.row(); });
    // deleteRecord takes a row, 2, and marks its record, 3. The flag reaches the file at once,
    // with no edit or post.
    model.deleteRecord(2);
    EXPECT_TRUE(model.FDeletedRecords().contains(3));
    EXPECT_TRUE(model.isDeletedRecord(3));
    EXPECT_EQ(changedRow, 2);
    auto table = dbf::Table::open(path);
    EXPECT_TRUE(table->isDeleted(3));
    EXPECT_FALSE(table->isDeleted(1));
}

TEST_F(TableModelEditTest, CloneCopiesEveryFieldButTheAutoincOne)
{
    TableModel model;
    openSample(model);
    for (const qint64 source : {0, 1}) { // a full record; one with NULL, blank dates and an empty blob
        // The copy becomes the last row. Its index is returned so the caller can go to it.
        const qint64 row = model.cloneRecord(source);
        EXPECT_EQ(row, model.rowCount() - 1);
        // The first copy is record 4 and the second is record 5.
        const uint32_t copy = model.recordNumber(row);
        auto table = dbf::Table::open(path);
        for (int fieldIdx : table->userFields()) {
            const std::string& name = table->fields()[static_cast<size_t>(fieldIdx)].name;
            // ID is the only field expected to differ from the source. It holds the copy's autoinc
            // value, which equals the copy's record number. Every other field, NULL and empty blob
            // included, matches source record source + 1.
            const Value expected =
                name == "ID" ? integer(copy) : table->value(static_cast<uint32_t>(source + 1), fieldIdx);
            EXPECT_EQ(table->value(copy, fieldIdx), expected) << "record " << source + 1 << " field " << name;
        }
    }
    // Three records plus two copies makes five.
    EXPECT_EQ(model.recordCount(), 5);
}

TEST_F(TableModelEditTest, SetDataEditsTheRowAndRefusesBadTextWithoutChangingAnything)
{
    TableModel model;
    openSample(model);
    const std::string before = dbfBytes();
    EXPECT_TRUE(model.flags(model.index(0, NAME)) & Qt::ItemIsEditable);
    // PIC holds binary data that no text can set, so its cell offers no editor.
    EXPECT_FALSE(model.flags(model.index(0, PIC)) & Qt::ItemIsEditable);

    // setData does not throw. It returns false, keeps the message in lastEditError, opens no edit
    // and writes nothing.
    EXPECT_FALSE(model.setData(model.index(0, AMOUNT), "12x"));
    EXPECT_EQ(model.lastEditError(), R"(field AMOUNT: "12x" is not a number)");
    EXPECT_FALSE(model.isEditing());
    EXPECT_TRUE(dbfBytes() == before) << "the table changed";

    // A good text opens the edit and does not post it; moving to another row does.
    EXPECT_TRUE(model.setData(model.index(0, AMOUNT), "7"));
    // A successful setData clears the previous error message.
    EXPECT_TRUE(model.lastEditError().isEmpty());
    EXPECT_EQ(model.editingRow(), 0);
    EXPECT_TRUE(dbfBytes() == before) << "the table changed";
    // Row 0's edit is still open. Writing to row 2 posts it first, then opens row 2's edit, so
    // record 1's AMOUNT is stored as 7.
    EXPECT_TRUE(model.setData(model.index(2, NAME), "Max"));
    EXPECT_EQ(model.editingRow(), 2);
    {
        // The handle is opened in its own block, so it is gone before the model goes on editing.
        auto table = dbf::Table::open(path);
        EXPECT_EQ(table->value(1, table->fieldIndex("AMOUNT")), number(7));
    }
    // A bad text on the row being edited keeps that edit and its changes.
    EXPECT_FALSE(model.setData(model.index(2, DAY), "soon"));
    EXPECT_EQ(model.editingRow(), 2);
    EXPECT_EQ(model.displayText(2, NAME), "Max");
}

TEST_F(TableModelEditTest, AReadOnlyTableRefusesEveryEdit)
{
    TableModel model;
    openSample(model, false);
    const std::string before = dbfBytes();
    EXPECT_FALSE(model.isEditable());
    EXPECT_FALSE(model.flags(model.index(0, NAME)) & Qt::ItemIsEditable);
    // Each write entry point throws logic_error on a read-only table. setData instead returns
    // false with the message below.
    EXPECT_THROW(model.edit(0), std::logic_error);
    EXPECT_THROW(model.beginAppend(), std::logic_error);
    EXPECT_THROW(model.deleteRecord(0), std::logic_error);
    EXPECT_FALSE(model.setData(model.index(0, NAME), "x"));
    EXPECT_EQ(model.lastEditError(), "'sample.dbf' is open read-only");
    model.reopen(); // keeps the mode
    EXPECT_FALSE(model.isEditable());
    EXPECT_TRUE(dbfBytes() == before) << "the table changed";
}

TEST_F(TableModelEditTest, AFailedPostKeepsTheEditOpenAndTheFilesUnchanged)
{
    TableModel model;
    openSample(model);
    const std::string dbf = dbfBytes();
    const std::string fpt = fptBytes();

    // A number too wide for N(3,0); a memo written before a bad value in the
    // next memo field, which the engine finds only after the first memo is out.
    const std::vector<std::pair<int, Value>> badValues[] = {
        {{NOTE, text("a memo")}, {QTY, integer(123456)}},
        {{NOTE, text("a memo")}, {PIC, integer(5)}},
    };
    // Each bad set runs twice, once as an edit of row 0 and once as an append. After the failed
    // post the edit stays open, an append keeps its extra row, and neither file has changed. That
    // holds even when a memo went out before the bad value was found.
    for (const auto& values : badValues) {
        for (const bool appending : {false, true}) {
            SCOPED_TRACE(std::string(appending ? "append, " : "edit, ") + "bad column "
                         + std::to_string(values.back().first));
            if (appending)
                model.beginAppend();
            else
                model.edit(0);
            for (const auto& [column, value] : values)
                model.setFieldValue(column, value);
            EXPECT_THROW(model.post(), dbf::DbfError);
            EXPECT_TRUE(model.isEditing());
            EXPECT_EQ(model.isAppending(), appending);
            EXPECT_EQ(model.rowCount(), appending ? 4 : 3);
            EXPECT_TRUE(dbfBytes() == dbf) << "the table changed";
            EXPECT_TRUE(fptBytes() == fpt) << "the memo file changed";
            // The edit is cancelled so that the next round starts with no edit open.
            model.cancel();
        }
    }

    model.beginAppend();
    model.setFieldText(NOTE, "another memo");
    // -1000 is five characters, wider than N(3,0). The append stays open after the failed post, so
    // the same buffer can be corrected and posted.
    model.setFieldValue(QTY, integer(-1000));
    EXPECT_THROW(model.post(), dbf::DbfError);
    model.setFieldText(QTY, "5");
    model.post();
    auto table = dbf::Table::open(path);
    ASSERT_EQ(table->recordCount(), 4u);
    EXPECT_EQ(table->value(4, table->fieldIndex("NOTE")), text("another memo"));
    EXPECT_EQ(table->value(4, table->fieldIndex("ID")), integer(4)); // failed appends used no number
}

} // namespace
} // namespace dorvak::model
