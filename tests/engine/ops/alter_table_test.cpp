// alter_table_test.cpp: adding, dropping and renaming fields, and the names each refuses.

#include "engine/ops/alter_table.h"

#include "ops_test_support.h"

#include <gtest/gtest.h>

namespace dorvak::ops {
namespace {

using namespace ops::test;
using dorvak::test::readFile;

fs::path peopleTable(const fs::path& folder)
{
    const fs::path path = folder / "people.dbf";
    // Three records with record 2 (Bob) flagged deleted, so each test also checks that deleted
    // records keep their "*" flag; Cy's empty memo leaves NOTES blank.
    createTable(path, definition({fieldDef("NAME", 'C', 6), fieldDef("NOTES", 'M'), fieldDef("AGE", 'N', 3)}),
                {{Value::fromText("Ann"), Value::fromText("likes tea"), Value::fromInteger(31)},
                 {Value::fromText("Bob"), Value::fromText("likes coffee"), Value::fromInteger(42)},
                 {Value::fromText("Cy"), Value::fromText(""), Value::fromInteger(5)}},
                {2});
    return path;
}

TEST(AddColumn, ExistingRecordsGetBlankNullOrTheNextNumber)
{
    dorvak::test::TempDir dir;
    const fs::path path = peopleTable(dir.path());
    // An autoincrement field whose next value is 10: added to existing records, it numbers them
    // 10, 11, 12 in record order, deleted Bob included.
    dbf::FieldSpec id = fieldDef("ID", 'I');
    id.autoinc = true;
    id.autoincNext = 10;

    // CITY is nullable, so existing records get .NULL.; SCORE is not, and they read blank.
    addColumn(path, fieldDef("CITY", 'C', 8, 0, true));
    addColumn(path, fieldDef("SCORE", 'N', 4));
    addColumn(path, id);

    EXPECT_EQ(dump(path), (std::vector<std::string>{"Ann|likes tea|31|.NULL.||10", "*Bob|likes coffee|42|.NULL.||11",
                                                    "Cy||5|.NULL.||12"}));
    std::unique_ptr<dbf::Table> table = dbf::Table::open(path, dbf::OpenOptions{.writable = true});
    // A record appended with no values: CITY reads blank here, not .NULL., and ID takes 13.
    table->appendRecord();
    table.reset();
    EXPECT_EQ(dump(path).back(), "|||||13") << "the count goes on after the numbered records";
    // Only the table and its memo file are in the folder afterwards.
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"people.dbf", "people.fpt"}));
}

TEST(DropColumn, TheOtherFieldsStayAndTheMemoFileGoesWithTheLastMemoField)
{
    dorvak::test::TempDir dir;
    const fs::path path = peopleTable(dir.path());

    // Lower case finds AGE, because field names are matched regardless of case.
    dropColumn(path, "age");
    EXPECT_EQ(dump(path), (std::vector<std::string>{"Ann|likes tea", "*Bob|likes coffee", "Cy|"}));

    dropColumn(path, "NOTES");
    EXPECT_EQ(dump(path), (std::vector<std::string>{"Ann", "*Bob", "Cy"}));
    // Dropping NOTES, the last memo field, deletes people.fpt as well.
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"people.dbf"}));
    // Byte 28 holds the table flags, and the memo bit must be cleared once the memo file is gone.
    EXPECT_EQ(readFile(path)[28] & dbf::TableFlag::HasMemo, 0);

    // NAME is now the only field, and a table cannot lose its last one.
    expectError([&] { dropColumn(path, "NAME"); }, dbf::ErrorKind::BadArgument, {"people.dbf", "NAME", "only field"});
}

TEST(RenameColumn, OnlyTheNameBytesOfTheDescriptorChange)
{
    dorvak::test::TempDir dir;
    const fs::path path = peopleTable(dir.path());
    const std::string before = readFile(path);

    renameColumn(path, "notes", "Remarks_1");

    const std::string after = readFile(path);
    ASSERT_EQ(after.size(), before.size());
    // The second descriptor starts at byte 64 (a 32-byte header, then 32 bytes per field); its 11
    // name bytes hold the upper-cased name, zero-padded: 9 letters plus 2 NULs.
    EXPECT_EQ(after.substr(64, 11), std::string("REMARKS_1\0\0", 11));
    // Every other byte, the header date included, is the same as before.
    EXPECT_EQ(after.substr(0, 64) + after.substr(75), before.substr(0, 64) + before.substr(75));
    EXPECT_EQ(dbf::Table::open(path)->fieldIndex("remarks_1"), 1);

    // A new name that differs only in case is not refused as taken; the stored name stays upper
    // case.
    renameColumn(path, "REMARKS_1", "remarks_1");
    EXPECT_EQ(dbf::Table::open(path)->fields()[1].name, "REMARKS_1") << "a change of letter case only";
}

TEST(AlterTable, ADBase3TableKeepsItsTypeAndMemosThroughAddAndDrop)
{
    dorvak::test::TempDir dir;
    const fs::path path = dorvak::test::copyFixture("realworld/dbase_83.dbf", dir.path());
    dorvak::test::copyFixture("realworld/dbase_83.dbt", dir.path());
    const std::vector<std::string> before = dump(path);

    addColumn(path, fieldDef("EXTRA", 'C', 3));
    // The first record gains one empty field at its end.
    EXPECT_EQ(dump(path).front(), before.front() + "|");
    dropColumn(path, "EXTRA");

    EXPECT_EQ(dump(path), before);
    // Byte 0 still marks a dBase III table with memo, and no .fpt takes the place of the .dbt.
    EXPECT_EQ(static_cast<uint8_t>(readFile(path)[0]), dbf::FileTypeByte::DBase3Memo);
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"dbase_83.dbf", "dbase_83.dbt"}));
}

TEST(AlterTable, NamesAreCheckedAndErrorsNameTheFileAndTheField)
{
    dorvak::test::TempDir dir;
    const fs::path path = peopleTable(dir.path());
    const std::string before = readFile(path);
    const std::string invalid = "is not a valid field name";
    struct Case {
        const char* name;
        std::function<void()> action;
        std::vector<std::string> parts;
    };
    // Each refusal must raise BadArgument with the file or field quoted; 'age' collides with AGE
    // because names compare regardless of case, and a width of 300 is out of range for a C field.
    const Case cases[] = {
        {"add a taken name", [&] { addColumn(path, fieldDef("age", 'N', 2)); }, {"'people.dbf' already has a field 'AGE'"}},
        {"add a name with a blank", [&] { addColumn(path, fieldDef("MY AGE", 'N', 2)); }, {"'MY AGE'", invalid}},
        {"add a name of 11 letters", [&] { addColumn(path, fieldDef("ABCDEFGHIJK", 'N', 2)); }, {"'ABCDEFGHIJK'", invalid}},
        {"add a width out of range", [&] { addColumn(path, fieldDef("CODE", 'C', 300)); }, {"'people.dbf': field 'CODE'"}},
        {"drop an unknown field", [&] { dropColumn(path, "CITY"); }, {"'people.dbf' has no field 'CITY'"}},
        {"rename an unknown field", [&] { renameColumn(path, "CITY", "TOWN"); }, {"'people.dbf' has no field 'CITY'"}},
        {"rename to a taken name", [&] { renameColumn(path, "AGE", "Name"); }, {"already has a field 'NAME'"}},
        {"rename to a leading digit", [&] { renameColumn(path, "AGE", "1AGE"); }, {"'1AGE'", invalid}},
        {"rename to an empty name", [&] { renameColumn(path, "AGE", ""); }, {"''", invalid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectError(c.action, dbf::ErrorKind::BadArgument, c.parts);
    }
    // No refusal touched the file; the comparison is made as a bool, so a failure prints no dump
    // of binary bytes.
    EXPECT_TRUE(readFile(path) == before);
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"people.dbf", "people.fpt"}));
}

} // namespace
} // namespace dorvak::ops
