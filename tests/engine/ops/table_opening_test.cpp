// table_opening_test.cpp: the checks after a failed open, each with its damaged
// table: refused without yes-to-all (the file as it was), repaired with it (the
// table opens and keeps its records); the order of the checks and the user's
// "No"; completing a file name; clearing the scratch tables.

#include "engine/ops/table_opening.h"

#include "engine/dbf/backup.h"
#include "engine/dbf/dbf_utils.h"
#include "ops_test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <map>

namespace dorvak::ops {
namespace {

using namespace ops::test;
using dbf::backupPath;
using dorvak::test::readFile;
using dorvak::test::writeFile;

// Appended to a corruption question only when backups are on; the cases that build their expected
// question with it receive createBackups from the test.
const std::string BakNote = " (*.bak-copy will be created)";

/// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    // Keyed by file name alone, so comparing two snapshots catches any top-level file that was
    // added, removed or changed.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = readFile(entry.path());
    return files;
}

// Overwrites bytes in place, so the file length stays the same. For example, patch(file, 4,
// le32(5)) rewrites the four bytes from offset 4. The offset must not pass the file's end, or
// std::string::replace throws std::out_of_range.
void patch(const fs::path& file, size_t offset, const std::string& bytes)
{
    std::string contents = readFile(file);
    contents.replace(offset, bytes.size(), bytes);
    writeFile(file, contents);
}

// Little-endian encoding with the low byte first: le32(5) yields 05 00 00 00. The cases use it for
// the record count at offset 4.
std::string le32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// Any DbfError counts as a failed open; other exceptions propagate out of the test.
bool opensStrictly(const fs::path& file)
{
    try {
        dbf::OpenOptions options;
        options.strict = true;
        dbf::Table::open(file, options);
        return true;
    } catch (const dbf::DbfError&) {
        return false;
    }
}

/// Three records of a Visual FoxPro table with a character and a memo field.
fs::path memoTable(const fs::path& folder, const std::string& name)
{
    const fs::path file = folder / name;
    // Writing memo values leaves a memo file beside the table; the cases delete it afterwards to
    // simulate its loss.
    createTable(file, definition({fieldDef("NAME", 'C', 4), fieldDef("NOTE", 'M')}),
                {{Value::fromText("ab"), Value::fromText("first")},
                 {Value::fromText("cd"), Value::fromText("second")},
                 {Value::fromText("ef"), Value::fromText("third")}});
    return file;
}

fs::path plainTable(const fs::path& folder, const std::string& name)
{
    const fs::path file = folder / name;
    createTable(file, definition({fieldDef("NAME", 'C', 4)}),
                {{Value::fromText("ab")}, {Value::fromText("cd")}, {Value::fromText("ef")}});
    return file;
}

/// Writes a backlink to a database container that does not exist.
void linkToLostDatabase(const fs::path& file)
{
    // Places "shop.dbc" and its terminating zero just past the header terminator, where
    // ReadBacklink later finds it, as a later test shows.
    patch(file, dbf::Table::open(file)->header().terminatorOffset + 1, std::string("shop.dbc\0", 9));
}

// One damage scenario: the label names the generated test, make builds the damage and the expected
// question, repair is the OpenRepair the check must propose, and verify runs only when backups are
// on.
struct DamageCase {
    const char* label;
    /// Makes the damaged table in a folder; returns it and the question expected.
    std::function<std::pair<fs::path, std::string>(const fs::path& folder, bool createBackups)> make;
    OpenRepair repair;
    /// What must hold after the repair, beyond the table opening.
    std::function<void(const fs::path& file, const std::string& before)> verify;
};

const DamageCase DamageCases[] = {
    {"a Visual FoxPro table whose database container is gone",
     [](const fs::path& folder, bool) {
         // The fixture's own backlink names odb.dbc, which is not copied along, so the container
         // is absent in the fresh folder.
         const fs::path file = dorvak::test::copyFixture("realworld/cp1251.dbf", folder);
         return std::make_pair(file, std::string("The database file \"odb.dbc\" was not found. "
                                                 "Remove the link and free the table?"));
     },
     OpenRepair::ClearBacklink,
     [](const fs::path& file, const std::string& before) {
         EXPECT_EQ(dbf::ReadBacklink(file), "");
         // Only bytes before offset 360 may change; from there on the file must match its earlier
         // bytes.
         EXPECT_EQ(readFile(file).substr(360), before.substr(360)) << "records stay";
         EXPECT_FALSE(fs::exists(backupPath(file))) << "clearing the link makes no backup";
     }},
    {"a table whose memo file is gone",
     [](const fs::path& folder, bool) {
         const fs::path file = memoTable(folder, "notes.dbf");
         // The table still declares memo fields after this, so opening it looks for the deleted
         // file.
         fs::remove(folder / "notes.fpt");
         return std::make_pair(file, "Memo file \"" + (folder / "notes.fpt").string() +
                                         "\" is missing. Convert to file without Memo?");
     },
     OpenRepair::RemoveMemoFields,
     [](const fs::path& file, const std::string& before) {
         EXPECT_EQ(dbf::FieldTypeText(file, 1), "Character(254,0)");
         EXPECT_FALSE(dbf::HasMemo(file));
         // The memo texts are lost with their file, and the converted nullable field reads .NULL.
         // for every record.
         EXPECT_EQ(dump(file), (std::vector<std::string>{"ab|.NULL.", "cd|.NULL.", "ef|.NULL."}));
         EXPECT_TRUE(readFile(backupPath(file)) == before);
     }},
    {"a dBase III table whose dbt memo file is gone",
     [](const fs::path& folder, bool) {
         // Issue 15: the flag was cleared but the memo fields stayed, so the table never opened again.
         const fs::path file = folder / "old.dbf";
         // The DBase3 layout keeps its memos in a .dbt file rather than an .fpt file, which is why
         // that file is removed below.
         createTable(file, definition({fieldDef("NAME", 'C', 4), fieldDef("NOTE", 'M')}, 1252, dbf::Layout::DBase3),
                     {{Value::fromText("ab"), Value::fromText("first")}, {Value::fromText("cd"), Value::fromText("x")}});
         fs::remove(folder / "old.dbt");
         return std::make_pair(file, "Memo file \"" + (folder / "old.dbt").string() +
                                         "\" is missing. Convert to file without Memo?");
     },
     OpenRepair::RemoveMemoFields,
     [](const fs::path& file, const std::string& before) {
         EXPECT_EQ(dbf::FieldTypeText(file, 1), "Character(254,0)");
         EXPECT_EQ(dbf::FileTypeName(file), "dBase III plus, no memo");
         // Here the converted field reads as empty text rather than .NULL., unlike the Visual
         // FoxPro case above.
         EXPECT_EQ(dump(file), (std::vector<std::string>{"ab|", "cd|"}));
         EXPECT_TRUE(readFile(backupPath(file)) == before);
     }},
    {"a table with a line break after its records",
     [](const fs::path& folder, bool createBackups) {
         const fs::path file = plainTable(folder, "crlf.dbf");
         // The CR LF goes after the file's last existing byte.
         writeFile(file, readFile(file) + "\r\n");
         return std::make_pair(file, "The file has become corrupted. Try to repair?" +
                                         (createBackups ? BakNote : std::string()));
     },
     OpenRepair::TruncateLineBreak,
     [](const fs::path& file, const std::string& before) {
         // Only the line break goes: no further byte is cut for the "corrupted" message it caused.
         EXPECT_TRUE(readFile(file) == before.substr(0, before.size() - 2));
         // The repair removes exactly the two appended bytes, as the substr on the line above
         // requires.
         EXPECT_TRUE(readFile(backupPath(file)) == before);
     }},
    {"a header that counts more records than the file holds",
     [](const fs::path& folder, bool createBackups) {
         const fs::path file = plainTable(folder, "count.dbf");
         // The header now counts 5 records while 3 are stored, and the question quotes both
         // numbers.
         patch(file, 4, le32(5));
         return std::make_pair(file, "'count.dbf' has become corrupted. The table will need to be repaired before "
                                     "using again (the header counts 5 records, the file holds 3). Try to repair?" +
                                         (createBackups ? BakNote : std::string()));
     },
     OpenRepair::RepairCorrupted,
     [](const fs::path& file, const std::string& before) {
         std::string expected = before;
         // Only the count is rewritten back to 3, and the file length stays the same.
         expected.replace(4, 4, le32(3));
         EXPECT_TRUE(readFile(file) == expected) << "the count is mended, no byte is cut";
         EXPECT_EQ(dump(file), (std::vector<std::string>{"ab", "cd", "ef"}));
         EXPECT_TRUE(readFile(backupPath(file)) == before);
     }},
    {"a header that counts fewer records than the file holds",
     [](const fs::path& folder, bool createBackups) {
         const fs::path file = plainTable(folder, "few.dbf");
         // The 11 bytes are the two uncounted records, each 5 bytes (a flag byte plus NAME(4)),
         // plus the one byte that already follows the records, as the stray case's count of 2
         // confirms.
         patch(file, 4, le32(1));
         return std::make_pair(file, "'few.dbf' has become corrupted. The table will need to be repaired before "
                                     "using again (11 bytes follow the last of its 1 records). Try to repair?" +
                                         (createBackups ? BakNote : std::string()));
     },
     OpenRepair::RepairCorrupted,
     [](const fs::path& file, const std::string& before) {
         // Issue 15: the records past the count were cut a byte a run.
         std::string expected = before;
         // The repair raises the count to match the stored records instead of cutting the records
         // past the old count.
         expected.replace(4, 4, le32(3));
         EXPECT_TRUE(readFile(file) == expected) << "the count is mended, no byte is cut";
         EXPECT_TRUE(readFile(backupPath(file)) == before);
     }},
    {"a table with a stray byte after its end marker",
     [](const fs::path& folder, bool createBackups) {
         const fs::path file = plainTable(folder, "stray.dbf");
         // With the byte that already follows the records, this makes 2 trailing bytes, and only
         // the added byte must go.
         writeFile(file, readFile(file) + "x");
         return std::make_pair(file, "'stray.dbf' has become corrupted. The table will need to be repaired before "
                                     "using again (2 bytes follow the last of its 3 records). Try to repair?" +
                                         (createBackups ? BakNote : std::string()));
     },
     OpenRepair::RepairCorrupted,
     [](const fs::path& file, const std::string& before) {
         EXPECT_TRUE(readFile(file) == before.substr(0, before.size() - 1));
         EXPECT_TRUE(readFile(backupPath(file)) == before);
     }},
};

// gtest calls this to print a parameter, so failure messages show the label rather than the raw
// bytes of the struct.
void PrintTo(const DamageCase& damage, std::ostream* out)
{
    *out << damage.label;
}

class DamagedTable : public ::testing::TestWithParam<DamageCase> {};

// With yes-to-all off, the check must throw an OpenCheckError that carries the question, the
// planned repair, a non-empty engine message and the file, and it must change nothing.
TEST_P(DamagedTable, WithoutYesToAllTheQuestionIsRaisedAndNothingChanges)
{
    dorvak::test::TempDir dir;
    const auto [file, question] = GetParam().make(dir.path(), true);
    const auto before = snapshot(dir.path());
    try {
        prepareTableForOpening(file, false, true);
        ADD_FAILURE() << "no error";
    } catch (const OpenCheckError& error) {
        EXPECT_EQ(error.what(), question);
        EXPECT_EQ(error.check().repair, GetParam().repair);
        EXPECT_FALSE(error.check().engineMessage.empty());
        EXPECT_EQ(error.file(), file);
    }
    // The whole folder is compared, so even a backup file created by mistake fails the test.
    EXPECT_TRUE(snapshot(dir.path()) == before);
}

TEST_P(DamagedTable, YesToAllRepairsItAndTheTableOpens)
{
    // Both settings run, because make puts BakNote into the expected question only when backups
    // are on.
    for (bool createBackups : {true, false}) {
        SCOPED_TRACE(createBackups ? "with backups" : "without backups");
        dorvak::test::TempDir dir;
        const auto [file, question] = GetParam().make(dir.path(), createBackups);
        const std::string before = readFile(file);

        // Returns the checks that were applied, in order; each case expects exactly one.
        const std::vector<OpenCheck> repaired = prepareTableForOpening(file, true, createBackups);

        ASSERT_EQ(repaired.size(), 1u);
        EXPECT_EQ(repaired[0].repair, GetParam().repair);
        EXPECT_EQ(repaired[0].question, question);
        EXPECT_TRUE(opensStrictly(file));
        // verify also checks the backup, so it runs only with backups on; otherwise no .bak file
        // may appear.
        if (createBackups)
            GetParam().verify(file, before);
        else
            EXPECT_FALSE(fs::exists(backupPath(file)));
    }
}

// gtest accepts only alphanumerics and underscores in parameter names, so every other character of
// the label is dropped; the labels must stay distinct after stripping.
INSTANTIATE_TEST_SUITE_P(Checks, DamagedTable, ::testing::ValuesIn(DamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

TEST(PrepareTableForOpening, ASoundTableIsLeftAloneAndAMissingOneIsReported)
{
    dorvak::test::TempDir dir;
    const fs::path file = plainTable(dir.path(), "sound.dbf");
    const auto before = snapshot(dir.path());
    // A sound table yields no checks and no file changes, even with yes-to-all and backups on.
    EXPECT_TRUE(prepareTableForOpening(file, true, true).empty());
    EXPECT_TRUE(snapshot(dir.path()) == before);

    const fs::path missing = dir / "missing.dbf";
    // A missing file raises an Io error rather than an OpenCheckError with a question.
    expectError([&] { prepareTableForOpening(missing, true, true); }, dbf::ErrorKind::Io,
                {"File \"" + missing.string() + "\" does not exist"});
}

TEST(PrepareTableForOpening, SeveralDamagesAreRepairedInOrder)
{
    dorvak::test::TempDir dir;
    const fs::path file = memoTable(dir.path(), "both.dbf");
    linkToLostDatabase(file);
    // Two damages at once: a backlink to a missing container and a lost memo file.
    fs::remove(dir / "both.fpt");

    // Backups are off, so only the order and the outcome are checked here.
    const std::vector<OpenCheck> repaired = prepareTableForOpening(file, true, false);

    // The backlink is cleared before the memo fields are converted.
    ASSERT_EQ(repaired.size(), 2u);
    EXPECT_EQ(repaired[0].repair, OpenRepair::ClearBacklink);
    EXPECT_EQ(repaired[1].repair, OpenRepair::RemoveMemoFields);
    EXPECT_TRUE(opensStrictly(file));
    EXPECT_EQ(dump(file), (std::vector<std::string>{"ab|.NULL.", "cd|.NULL.", "ef|.NULL."}));
}

TEST(PrepareTableForOpening, ARepairRunsOnceAndKeepsEveryEarlierBackup)
{
    // Issue 15: each run cut one more byte and replaced the backup with the damaged state.
    dorvak::test::TempDir dir;
    const fs::path file = plainTable(dir.path(), "t.dbf");
    const std::string sound = readFile(file);
    // A t.bak that already exists must stay untouched, so each repair backup takes the next free
    // number: t.1.bak, then t.2.bak.
    writeFile(dir / "t.bak", "the user's own backup");
    // Two tails of different bytes; each is removed whole in one run, and the end marker stays.
    for (const std::string& tail : {std::string("xyz"), std::string(7, '\0')}) {
        SCOPED_TRACE(tail.size());
        writeFile(file, sound + tail);
        EXPECT_EQ(prepareTableForOpening(file, true, true).size(), 1u);
        EXPECT_TRUE(readFile(file) == sound) << "the stray bytes go at once, the end marker stays";
        // A second run on the repaired file finds nothing, so it neither cuts more bytes nor
        // writes a third backup.
        EXPECT_TRUE(prepareTableForOpening(file, true, true).empty()) << "a second run finds nothing";
        EXPECT_TRUE(readFile(file) == sound);
    }
    EXPECT_EQ(readFile(dir / "t.bak"), "the user's own backup");
    // Each numbered backup holds the damaged state that its own repair replaced.
    EXPECT_TRUE(readFile(dir / "t.1.bak") == sound + "xyz");
    EXPECT_TRUE(readFile(dir / "t.2.bak") == sound + std::string(7, '\0'));
    EXPECT_FALSE(fs::exists(dir / "t.3.bak"));
}

// A last record whose own bytes end in CR LF is data, not a stray line break:
// mending the count must not cut it.
TEST(PrepareTableForOpening, ARecordEndingInALineBreakIsNotCut)
{
    dorvak::test::TempDir dir;
    const fs::path file = dir / "lines.dbf";
    createTable(file, definition({fieldDef("NAME", 'C', 3)}, 1252, dbf::Layout::DBase3),
                {{Value::fromText("ab")}, {Value::fromText("c\r\n")}});
    std::string bytes = readFile(file);
    ASSERT_EQ(bytes.back(), '\x1A');
    // With the end marker gone, the file ends in the second record's own "c\r\n", and a count of 3
    // against 2 stored records makes the check fire.
    bytes.pop_back(); // no end marker: the file ends with the record's CR LF
    bytes.replace(4, 4, le32(3));
    writeFile(file, bytes);
    ASSERT_TRUE(dbf::EndsWithCrLf(file));

    const std::vector<OpenCheck> repaired = prepareTableForOpening(file, true, false);

    ASSERT_EQ(repaired.size(), 1u);
    EXPECT_EQ(repaired[0].repair, OpenRepair::RepairCorrupted);
    // The length stays the same because the CR LF belongs to a record; only the count is mended.
    EXPECT_EQ(readFile(file).size(), bytes.size());
    EXPECT_EQ(dump(file), (std::vector<std::string>{"ab", "c\r\n"}));
}

TEST(PrepareTableForOpening, AFileOfARestrictedDatabaseIsNeverRepaired)
{
    dorvak::test::TempDir dir;
    const fs::path file = dir / "locked.dbf";
    // Forty bytes that form no table. Because a .key file with the same stem sits beside it, the
    // check reports a restricted database instead.
    writeFile(file, std::string(40, '\x7F'));
    writeFile(dir / "locked.key", "key");
    const auto before = snapshot(dir.path());
    // Both answers give the same refusal with repair None, so yes-to-all never touches such a
    // file.
    for (bool yesToAll : {false, true}) {
        try {
            prepareTableForOpening(file, yesToAll, true);
            ADD_FAILURE() << "no error";
        } catch (const OpenCheckError& error) {
            EXPECT_EQ(error.what(), "Perhaps, " + file.string() +
                                        " belongs to a database that restricts access to it. To open the file, "
                                        "please try to copy it to an empty directory");
            EXPECT_EQ(error.check().repair, OpenRepair::None);
            EXPECT_EQ(error.kind(), dbf::ErrorKind::NotATable);
        }
    }
    // Neither attempt may change the table or the .key file.
    EXPECT_TRUE(snapshot(dir.path()) == before);

    // Alone in its folder, the same file is simply not a table.
    fs::remove(dir / "locked.key");
    expectError([&] { prepareTableForOpening(file, true, true); }, dbf::ErrorKind::NotATable, {"is not a table"});
}

TEST(PrepareTableForOpening, ANoGoesOnToTheNextCheckExceptForACorruptedTable)
{
    dorvak::test::TempDir dir;
    const fs::path file = memoTable(dir.path(), "asked.dbf");
    linkToLostDatabase(file);
    fs::remove(dir / "asked.fpt");

    std::vector<OpenRepair> asked;
    // Accepts every check except the backlink clear, recording each proposed repair in the order
    // it was asked.
    auto noToTheLink = [&](const OpenCheck& check) {
        asked.push_back(check.repair);
        return check.repair != OpenRepair::ClearBacklink;
    };
    // The memo file is converted; the link stays, so the table still does not open.
    expectError([&] { prepareTableForOpeningAsking(file, false, noToTheLink); }, dbf::ErrorKind::Backlink,
                {"Cannot resolve backlink"});
    EXPECT_EQ(asked, (std::vector<OpenRepair>{OpenRepair::ClearBacklink, OpenRepair::RemoveMemoFields}));
    EXPECT_FALSE(dbf::HasMemo(file));
    EXPECT_EQ(dbf::ReadBacklink(file), "shop.dbc");

    const fs::path counted = plainTable(dir.path(), "counted.dbf");
    // The header counts 9 records while the file stores 3.
    patch(counted, 4, le32(9));
    const std::string before = readFile(counted);
    // Declining a corruption repair stops at once with OpenCheckError and leaves every byte as it
    // was, unlike a "No" to the backlink.
    EXPECT_THROW(prepareTableForOpeningAsking(counted, false, [](const OpenCheck&) { return false; }), OpenCheckError);
    EXPECT_TRUE(readFile(counted) == before);
}

TEST(FullFilename, ARelativeNameIsTakenAgainstTheCurrentFolder)
{
    const fs::path current = fs::current_path();
    // An empty name stays empty and an absolute name is kept as is. Relative names are joined to
    // the current folder and normalised, so "./sub/../orders.dbf" becomes current/orders.dbf.
    const std::pair<std::string, fs::path> cases[] = {
        {"", ""},
        {"/data/orders.dbf", "/data/orders.dbf"},
        {"orders.dbf", current / "orders.dbf"},
        {"sub/orders.dbf", current / "sub" / "orders.dbf"},
        {"./sub/../orders.dbf", current / "orders.dbf"},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FullFilename(name), expected);
    }
}

TEST(DeleteCursors, OnlyTheScratchTablesGo)
{
    dorvak::test::TempDir dir;
    // Scratch names: the Query, QueryDeleted, Struct_, Sort_, Stat_ and Statistics_ tables with
    // their memo and backup companions in any case. Also c1.dbf, passed in as an extra name,
    // together with its c1.fpt.
    const std::set<std::string> scratch = {
        "Query.dbf",          "Query.fpt",         "QueryDeleted.dbf", "QUERYDELETED.BAK",
        "Struct_NewFile.dbf", "struct_orders.FPT", "Sort_1.dbf",       "Sort_1.tbk",
        "Stat_orders.dbf",    "Statistics_x.dbt",  "c1.dbf",           "c1.fpt",
    };
    // Near misses that must stay: another extension (Query.txt), prefixes that merely start alike
    // (Queryx, Structure, Stat), an index (Sort_1.cdx), and c10.dbf, which is not the listed
    // c1.dbf.
    const std::set<std::string> kept = {
        "orders.dbf", "Dorvak0.log", "Query.txt", "Queryx.dbf", "Structure.dbf", "Stat.dbf", "Sort_1.cdx", "c10.dbf",
    };
    for (const std::set<std::string>* names : {&scratch, &kept})
        for (const std::string& name : *names)
            writeFile(dir / name, "x");
    // A folder named like a scratch table is not removed.
    fs::create_directory(dir / "Query.dbf.d");

    // Returns the number of removed files, 12 here, one for each scratch name.
    EXPECT_EQ(DeleteCursors(dir.path(), {"c1.dbf"}), static_cast<int>(scratch.size()));

    std::set<std::string> expected = kept;
    expected.insert("Query.dbf.d");
    EXPECT_EQ(listing(dir.path()), expected);
    // A folder that does not exist gives 0 rather than an error.
    EXPECT_EQ(DeleteCursors(dir / "absent"), 0);
}

} // namespace
} // namespace dorvak::ops
