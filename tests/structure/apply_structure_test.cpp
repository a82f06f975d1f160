// apply_structure_test.cpp: carrying out structure changes on copies of real
// tables: all or nothing, reordering that keeps every value, memo, deletion flag
// and auto-increment counter, the index checked by an independent reader, and
// new tables of every type.

#include "structure/apply_structure.h"

#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/ops/ops_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace dorvak::structure {
namespace {

namespace fs = std::filesystem;
using dbf::Value;
using dorvak::ops::test::listing;
using dorvak::test::copyFixture;
using dorvak::test::readFile;
using dorvak::test::TempDir;

// Gives the path as a QString, because the structure functions take their table names in that
// form.
QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

/// Each field's values by name, with the deletion flags as the column "*".
std::map<std::string, std::vector<std::string>> columnsOf(const fs::path& path)
{
    // Records are numbered from 1, so the loop covers 1 through recordCount inclusive, and an
    // empty table gives an empty map. The map is keyed by field name, so a moved field still
    // compares equal, and only changed values or a changed deletion flag make two results differ.
    const std::unique_ptr<dbf::Table> table = dbf::Table::open(path);
    std::map<std::string, std::vector<std::string>> columns;
    for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
        columns["*"].push_back(table->isDeleted(recNo) ? "*" : "");
        // userFields yields indices into fields(). Values are compared through their display
        // strings, so two stored forms that display alike count as equal.
        for (int fieldIdx : table->userFields())
            columns[table->fields()[fieldIdx].name].push_back(table->value(recNo, fieldIdx).toDisplayString());
    }
    return columns;
}

// Keeps the order that rowsOfTable returns, so a slice of this list shows where the moved fields
// ended up.
QStringList fieldNames(const fs::path& path)
{
    QStringList names;
    for (const FieldRow& row : rowsOfTable(path))
        names.append(row.name);
    return names;
}

/// The edit of `table` with row `idx` moved by `delta`.
StructureEdit moved(const fs::path& table, int idx, int delta)
{
    // startChange must run before moveRow, because the edit moves rows among those read from the
    // table.
    StructureEdit edit;
    edit.startChange(q(table), rowsOfTable(table));
    edit.moveRow(idx, delta);
    return edit;
}

/// Compares `changed` with `original` as two independent readers see them
/// (python3-dbfread and python3-dbf), field by field by name, memos included;
/// `renames` maps an old name to its new one. Returns the differences, empty when none.
std::string peerDifferences(const fs::path& original, const fs::path& changed, const std::string& renames)
{
    // For each reader, the script renames the original's fields through the renames map and reads
    // the changed table. It then prints the fields that only one side has and the names whose
    // values differ. When the two agree it prints nothing. Values are right-trimmed, so widening
    // CAPTION from C(30) to C(60) changes no value.
    const std::string script = R"(
import sys
import dbf, dbfread
original, changed, renames = sys.argv[1], sys.argv[2], dict(p.split("=") for p in sys.argv[3].split(",") if p)
def by_dbfread(path):
    rows = {}
    for record in dbfread.DBF(path, load=True, char_decode_errors="replace"):
        for name, value in record.items():
            rows.setdefault(name, []).append(str(value).rstrip())
    return rows
def by_dbf(path):
    rows = {}
    with dbf.Table(path) as table:
        for record in table:
            for name in table.field_names:
                rows.setdefault(name.upper(), []).append(str(record[name]).rstrip())
    return rows
for reader in (by_dbfread, by_dbf):
    before = {renames.get(name, name): values for name, values in reader(original).items()}
    after = reader(changed)
    if sorted(before) != sorted(after):
        print(reader.__name__, "fields differ:", sorted(set(before) ^ set(after)))
    for name in sorted(set(before) & set(after)):
        if before[name] != after[name]:
            print(reader.__name__, name, "differs")
)";
    // The script and its output go next to the changed table and are removed before returning.
    const fs::path scriptFile = changed.parent_path() / "peers.py";
    dorvak::test::writeFile(scriptFile, script);
    const fs::path output = changed.parent_path() / "peers.out";
    // Each argument is wrapped in single quotes so that paths with spaces reach the script whole.
    // A rename such as "CAPTION=HEADLINE" travels as one comma-separated argument, and stderr goes
    // into the same output file.
    const std::string command = "/usr/bin/python3 '" + scriptFile.string() + "' '" + original.string() + "' '" +
                                changed.string() + "' '" + renames + "' > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::string text = readFile(output);
    fs::remove(scriptFile);
    fs::remove(output);
    // A nonzero exit status is turned into non-empty text, so an expectation of "" also fails when
    // the script cannot run, and it shows the script's output.
    return status == 0 ? text : "the readers failed: " + text;
}

/// Runs the independent index checker on `table`; true when every tag agrees.
bool indexIsValid(const fs::path& table)
{
    // The checker is looked for in a "peers" folder that sits beside the fixtures folder.
    const fs::path checker = fs::path(DORVAK_FIXTURES).parent_path() / "peers" / "cdx_check.py";
    const std::string command = "python3 '" + checker.string() + "' -q '" + table.string() + "'";
    // Only the exit status counts: 0 is taken to mean that every tag agrees.
    return std::system(command.c_str()) == 0;
}

// Valid edits are queued, and a drop of a field that does not exist is appended after them. The
// whole queue must then fail and report the failing statement, with a message that names NOSUCH
// and contains no "~". The table, memo and index files must keep every byte, and no file may be
// added.
TEST(ApplyStructure, AFailingQueueLeavesTheTableItsMemoAndIndexByteIdentical)
{
    TempDir folder;
    const fs::path table = copyFixture("realworld/foxprodb/contacts.dbf", folder.path());
    copyFixture("realworld/foxprodb/contacts.FPT", folder.path());
    copyFixture("realworld/foxprodb/contacts.CDX", folder.path());
    // The listing is taken before the change, so any file left over by the failed attempt shows up
    // in the last comparison.
    const std::set<std::string> files = listing(folder.path());
    const std::string dbfBytes = readFile(table), fptBytes = readFile(folder / "contacts.FPT"),
                      cdxBytes = readFile(folder / "contacts.CDX");

    StructureEdit edit;
    edit.startChange(q(table), rowsOfTable(table));
    FieldRow first = edit.row(1);
    first.width = 20; // runs: FIRST_NAME C(50) -> C(20)
    edit.postRow(1, first);
    edit.moveRow(2, -1);
    edit.deleteRow(3); // DEAR
    std::vector<QueuedAction> actions = edit.actions();
    // The unknown drop comes after the valid actions, so the byte comparisons below require that
    // none of their effects remain.
    actions.push_back({QueuedAction::Kind::Drop, "NOSUCH", "DROP [NOSUCH]"});

    const ApplyOutcome outcome = applyStructureChanges(q(table), actions, edit.finalFieldNames(), 0);
    EXPECT_FALSE(outcome.ok);
    // The reported statement is ALTER TABLE with the quoted path, followed by the failing action's
    // own text.
    EXPECT_EQ(outcome.statement, "ALTER TABLE \"" + q(table) + "\" DROP [NOSUCH]");
    EXPECT_TRUE(outcome.message.contains("NOSUCH")) << outcome.message.toStdString();
    EXPECT_FALSE(outcome.message.contains("~")) << outcome.message.toStdString();
    EXPECT_EQ(readFile(table), dbfBytes);
    EXPECT_EQ(readFile(folder / "contacts.FPT"), fptBytes);
    EXPECT_EQ(readFile(folder / "contacts.CDX"), cdxBytes);
    EXPECT_EQ(listing(folder.path()), files);
}

// Moves the memo field APPNOTES up by one. Values, memos, deletion flags, the backlink and the
// code page must all survive, and only the table and its memo file may remain in the folder.
TEST(ApplyStructure, MovingAFieldUpKeepsMemosDeletionFlagsAndValues)
{
    TempDir folder;
    const fs::path table = copyFixture("realworld/dbase_30.dbf", folder.path());
    copyFixture("realworld/dbase_30.fpt", folder.path());
    {
        // The inner block closes the writable table before anything is measured. Record 2 is
        // marked deleted so that the "*" column holds a mark to preserve.
        const std::unique_ptr<dbf::Table> opened = dbf::Table::open(table, {.writable = true});
        opened->setDeleted(2, true);
    }
    const auto before = columnsOf(table);
    const std::string backlink = dbf::ReadBacklink(table);
    const std::string codePage = dbf::CodePageName(table);
    const StructureEdit edit = moved(table, 2, -1); // APPNOTES (memo) above ACQVALUE

    const ApplyOutcome outcome = applyStructureChanges(q(table), edit.actions(), edit.finalFieldNames(), 0);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(fieldNames(table).mid(0, 3), (QStringList{"ACCESSNO", "APPNOTES", "ACQVALUE"}));
    EXPECT_EQ(columnsOf(table), before);
    EXPECT_EQ(dbf::ReadBacklink(table), backlink);
    EXPECT_EQ(dbf::CodePageName(table), codePage);
    // Only the table and its memo file remain in the folder.
    EXPECT_EQ(listing(folder.path()), (std::set<std::string>{"dbase_30.dbf", "dbase_30.fpt"}));
}

TEST(ApplyStructure, IndependentReadersSeeTheSameValuesAfterAMoveARenameAndAWiderField)
{
    TempDir folder;
    const fs::path table = copyFixture("realworld/dbase_30.dbf", folder.path());
    copyFixture("realworld/dbase_30.fpt", folder.path());
    // A second, untouched copy serves as the reference, because the change rewrites `table` in
    // place.
    TempDir originalFolder;
    const fs::path original = copyFixture("realworld/dbase_30.dbf", originalFolder.path());
    copyFixture("realworld/dbase_30.fpt", originalFolder.path());

    StructureEdit edit;
    edit.startChange(q(table), rowsOfTable(table));
    FieldRow caption = edit.row(5); // CAPTION C(30)
    ASSERT_EQ(caption.name, "CAPTION");
    caption.name = "HEADLINE";
    caption.width = 60;
    // postRow reports a NameProblem for the posted row, and HEADLINE must raise none.
    ASSERT_EQ(edit.postRow(5, caption).problem, NameProblem::None);
    // Worked order: the original fields are ACCESSNO, ACQVALUE, APPNOTES, APPRAISOR, CABINET,
    // CAPTION. Moving row 5 up puts HEADLINE at 4 and CABINET at 5. Moving row 2 up then puts
    // APPNOTES at 1, which gives the expected first six names.
    edit.moveRow(5, -1);
    edit.moveRow(2, -1); // APPNOTES (memo) above ACQVALUE
    const ApplyOutcome outcome = applyStructureChanges(q(table), edit.actions(), edit.finalFieldNames(), 0);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();

    // The rename map lets both readers compare the old CAPTION values with the new HEADLINE
    // column.
    EXPECT_EQ(peerDifferences(original, table, "CAPTION=HEADLINE"), "");
    EXPECT_EQ(fieldNames(table).mid(0, 6),
              (QStringList{"ACCESSNO", "APPNOTES", "ACQVALUE", "APPRAISOR", "HEADLINE", "CABINET"}));
}

// Changes a table that belongs to a database container: an indexed field becomes auto-increment, a
// field is renamed, and a field is moved. The values, the backlink and the set of files must stay,
// and the index must pass the independent checker.
TEST(ApplyStructure, ATableInADatabaseKeepsItsValuesAndAValidIndex)
{
    TempDir folder;
    const fs::path table = copyFixture("realworld/foxprodb/contacts.dbf", folder.path());
    copyFixture("realworld/foxprodb/contacts.FPT", folder.path());
    copyFixture("realworld/foxprodb/contacts.CDX", folder.path());
    // The database container gives the index its long field names.
    for (const char* extension : {"DBC", "DCT", "DCX"})
        copyFixture(std::string("realworld/foxprodb/FOXPRO-DB-TEST.") + extension, folder.path());
    const std::set<std::string> files = listing(folder.path());
    const std::string backlink = dbf::ReadBacklink(table);
    const auto before = columnsOf(table);

    // CONTACT_ID (indexed) becomes an auto-increment field, LAST_NAME is renamed and
    // ADDRESS moves above DEAR.
    StructureEdit edit;
    edit.startChange(q(table), rowsOfTable(table));
    // Row 0 is CONTACT_ID.
    FieldRow counter = edit.row(0);
    counter.type = "Integer autoinc";
    counter.nextValue = 50;
    counter.step = 2;
    edit.postRow(0, counter);
    FieldRow renamedRow = edit.row(2);
    renamedRow.name = "SURNAME";
    edit.postRow(2, renamedRow);
    // Row 4, ADDRESS, moves above DEAR at row 3, so positions 2 to 4 read SURNAME, ADDRESS, DEAR.
    edit.moveRow(4, -1);
    const ApplyOutcome outcome = applyStructureChanges(q(table), edit.actions(), edit.finalFieldNames(), 0);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();

    const std::vector<FieldRow> rowsAfter = rowsOfTable(table);
    EXPECT_TRUE(rowsAfter[0].isAutoinc());
    EXPECT_EQ(rowsAfter[0].nextValue, 50);
    EXPECT_EQ(rowsAfter[0].step, 2);
    EXPECT_EQ(fieldNames(table).mid(2, 3), (QStringList{"SURNAME", "ADDRESS", "DEAR"}));
    // columnsOf keys values by name, so the expected map only moves LAST_NAME's values to the key
    // SURNAME.
    auto expected = before;
    expected["SURNAME"] = expected["LAST_NAME"];
    expected.erase("LAST_NAME");
    EXPECT_EQ(columnsOf(table), expected);
    EXPECT_EQ(dbf::ReadBacklink(table), backlink);
    EXPECT_EQ(listing(folder.path()), files);
    EXPECT_TRUE(indexIsValid(table));
}

TEST(ApplyStructure, MovingAnAutoincrementFieldUpKeepsItsCounter)
{
    TempDir folder;
    const fs::path table = folder / "seq.dbf";
    dbf::FieldSpec id = dorvak::test::field("ID", 'I');
    id.autoinc = true;
    id.autoincNext = 10;
    id.autoincStep = 5;
    // The ID values are left empty and the auto-increment fills them. The last argument marks
    // record 2 as deleted, and the dump below shows it as "*15". With next value 10 and step 5,
    // the three records receive 10, 15 and 20.
    dorvak::ops::test::createTable(
        table,
        dorvak::ops::test::definition({dorvak::test::field("NAME", 'C', 8), dorvak::test::field("NOTES", 'M'), id}),
        {{Value::fromText("a"), Value::fromText("first memo"), Value()},
         {Value::fromText("b"), Value::fromText("second memo"), Value()},
         {Value::fromText("c"), Value::fromText(""), Value()}},
        {2});
    const auto before = columnsOf(table);
    // Worked order: NAME, NOTES, ID becomes NAME, ID, NOTES after moving row 2 up, and then ID,
    // NAME, NOTES after moving row 1 up.
    StructureEdit edit = moved(table, 2, -1);
    edit.moveRow(1, -1);
    const ApplyOutcome outcome = applyStructureChanges(q(table), edit.actions(), edit.finalFieldNames(), 0);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(fieldNames(table), (QStringList{"ID", "NAME", "NOTES"}));
    // The three records used 10, 15 and 20, so the counter must still stand at 25 after the
    // reorder.
    EXPECT_EQ(rowsOfTable(table)[0].nextValue, 25);
    EXPECT_EQ(rowsOfTable(table)[0].step, 5);
    EXPECT_EQ(columnsOf(table), before);
    EXPECT_EQ(dorvak::ops::test::dump(table),
              (std::vector<std::string>{"10|a|first memo", "*15|b|second memo", "20|c|"}));
}

// Widens AMOUNT from N(6,1) to N(10,2) without NULL support and turns the character field CODE
// into N(8,2). The stored numbers must keep their values, and only text that reads as a number may
// survive.
TEST(ApplyStructure, AnAlteredNumericFieldHasTheWidthShownAndCharacterValuesConvert)
{
    TempDir folder;
    const fs::path table = folder / "t.dbf";
    dorvak::ops::test::createTable(
        table,
        dorvak::ops::test::definition({dorvak::test::field("AMOUNT", 'N', 6, 1), dorvak::test::field("CODE", 'C', 6)}),
        {{Value::fromDouble(12.5), Value::fromText("42.75")}, {Value::fromDouble(3), Value::fromText("none")}});
    StructureEdit edit;
    edit.startChange(q(table), rowsOfTable(table));
    FieldRow amount = edit.row(0);
    amount.width = 10;
    amount.decimals = 2;
    amount.acceptsNull = false;
    edit.postRow(0, amount);
    FieldRow code = edit.row(1);
    // "42.75" reads as a number and is kept. "none" does not, and it shows as an empty value in
    // the dump.
    code.type = "Numeric";
    code.width = 8;
    code.decimals = 2;
    edit.postRow(1, code);

    const ApplyOutcome outcome = applyStructureChanges(q(table), edit.actions(), edit.finalFieldNames(), 0);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    const std::vector<FieldRow> rows = rowsOfTable(table);
    EXPECT_EQ(rows[0].width, 10);
    EXPECT_EQ(rows[0].decimals, 2);
    EXPECT_FALSE(rows[0].acceptsNull);
    EXPECT_EQ(rows[1].type, "Numeric");
    EXPECT_EQ(dorvak::ops::test::dump(table), (std::vector<std::string>{"12.5|42.75", "3|"}));
}

// Creates a table with one field for every type in typeNames(), checks the definitions that were
// written, then fails a create on purpose and finally replaces the table with a dBase III plus
// table.
TEST(NewTables, EveryTypeOfTheListIsCreatedAndAnExistingTableReplacedOnlyOnSuccess)
{
    TempDir folder;
    std::vector<FieldRow> rows;
    int number = 0;
    for (const QString& type : typeNames()) {
        FieldRow row;
        row.name = QStringLiteral("F%1").arg(++number);
        row.type = type;
        row.width = 12;
        row.decimals = 2;
        row.step = 1;
        // applyRowRules adjusts width and decimals to what each type allows. The rows are compared
        // after this call, so the expected values are the adjusted ones.
        applyRowRules(row);
        rows.push_back(row);
    }
    const fs::path target = folder / "all.dbf";
    // The last argument is false here. The call with true further down produces a dBase III plus
    // table.
    ApplyOutcome outcome = createNewTable(q(target), rows, 1251, false);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    const std::vector<FieldRow> made = rowsOfTable(target);
    ASSERT_EQ(made.size(), rows.size());
    for (size_t idx = 0; idx < rows.size(); ++idx) {
        EXPECT_EQ(made[idx].type, rows[idx].type);
        EXPECT_EQ(made[idx].width, rows[idx].width) << rows[idx].type.toStdString();
        EXPECT_EQ(made[idx].decimals, rows[idx].decimals) << rows[idx].type.toStdString();
    }
    EXPECT_EQ(dbf::CodePageNumberText(target), "1251");
    // A memo type in the list makes the create write an .fpt file next to the table.
    EXPECT_TRUE(fs::exists(folder / "all.fpt"));

    // A bad name fails with the engine's message; the table of that name stays.
    const std::string bytes = readFile(target);
    // Two rows both named F1 make the create fail. The existing table must keep its bytes, and no
    // other file may appear.
    outcome = createNewTable(q(target), {rows[0], rows[0]}, 1252, false);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.statement.startsWith("CREATE TABLE \"" + q(target) + "\" ([F1]"));
    EXPECT_TRUE(outcome.message.contains("F1")) << outcome.message.toStdString();
    EXPECT_EQ(readFile(target), bytes);
    EXPECT_EQ(listing(folder.path()), (std::set<std::string>{"all.dbf", "all.fpt"}));

    // Replaced by a dBase III plus table, whose memo file is a .dbt.
    FieldRow memo;
    memo.name = "NOTES";
    memo.type = "Memo";
    memo.acceptsNull = false;
    applyRowRules(memo);
    // With true, the memo file becomes all.dbt, and the old all.fpt is gone from the listing.
    outcome = createNewTable(q(target), {memo}, 1252, true);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_NE(dbf::FileTypeName(target).find("dBase III plus"), std::string::npos) << dbf::FileTypeName(target);
    EXPECT_EQ(listing(folder.path()), (std::set<std::string>{"all.dbf", "all.dbt"}));
}

} // namespace
} // namespace dorvak::structure
