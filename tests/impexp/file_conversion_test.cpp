// file_conversion_test.cpp: converting a table to the other file type with its
// memo and backups, saving a copy with its companions, and appending from a
// table by the fields both have.

#include "impexp/file_conversion.h"

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/ops/ops_test_support.h"
#include "engine/sql/sql_error.h"

#include "impexp_test_support.h"

#include <gtest/gtest.h>

#include <QString>

namespace dorvak::impexp {
namespace {

namespace fs = std::filesystem;
using dbf::Value;
using dorvak::ops::test::createTable;
using dorvak::ops::test::definition;
using dorvak::ops::test::dump;
using dorvak::ops::test::fieldDef;
using dorvak::ops::test::listing;
using dorvak::test::readFile;
using dorvak::test::q;
using dorvak::test::TempDir;
using dorvak::test::writeFile;

/// orders.dbf, a Visual FoxPro table with a memo file and one deleted record.
fs::path ordersTable(const fs::path& folder)
{
    // Record 2 ("Gone") is marked deleted. The third memo holds a CR LF, so the tests can see memo
    // text survive byte for byte.
    const fs::path path = folder / "orders.dbf";
    createTable(path, definition({fieldDef("NAME", 'C', 8), fieldDef("QTY", 'I'), fieldDef("NOTES", 'M')}),
                {{Value::fromText("Ann"), Value::fromInteger(3), Value::fromText("first note")},
                 {Value::fromText("Gone"), Value::fromInteger(0), Value::fromText("")},
                 {Value::fromText("Bob"), Value::fromInteger(-4), Value::fromText("second\r\nnote")}},
                {2});
    return path;
}

// Reads the whole file for one byte. at() throws std::out_of_range when the file is shorter than
// offset, which fails the test instead of reading past the end.
uint8_t byteAt(const fs::path& file, size_t offset)
{
    return static_cast<uint8_t>(readFile(file).at(offset));
}

TEST(ConvertFileType, ToDBaseWithBackupsLeavesTheTableItsMemoAndBothBackups)
{
    TempDir dir;
    const fs::path table = ordersTable(dir.path());
    // The bytes before conversion, kept to compare with the backups the call writes.
    const std::string oldTable = readFile(table);
    const std::string oldMemo = readFile(dir / "orders.fpt");

    // The first argument true converts to dBase; an empty code page is given, and the last true
    // asks for backups.
    ConvertFileType(true, q(table), "", true);

    // The Visual FoxPro memo .fpt is gone and a .dbt takes its place; .bak keeps the old table and
    // .tbk the old memo.
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"orders.dbf", "orders.dbt", "orders.bak", "orders.tbk"}));
    EXPECT_EQ(dbf::FileTypeName(table), "dBase III plus, with memo");
    EXPECT_EQ(dump(table), (std::vector<std::string>{"Ann|3|first note", "Bob|-4|second\r\nnote"}))
        << "memos come along; the deleted record does not";
    EXPECT_EQ(readFile(dir / "orders.bak"), oldTable);
    EXPECT_EQ(readFile(dir / "orders.tbk"), oldMemo);

    // And back, without backups: the .dbt gives way to an .fpt; the old backups stay.
    ConvertFileType(false, q(table), "", false);
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"orders.dbf", "orders.fpt", "orders.bak", "orders.tbk"}));
    // The type name read back shows the table is Visual FoxPro again, with the same two records
    // and memos.
    EXPECT_EQ(dbf::FileTypeName(table), "Visual FoxPro");
    EXPECT_EQ(dump(table), (std::vector<std::string>{"Ann|3|first note", "Bob|-4|second\r\nnote"}));
}

TEST(ConvertFileType, ACodePageIsMarkedAndTheOldMemoIsKeptWhenTheExtensionStays)
{
    TempDir dir;
    const fs::path table = ordersTable(dir.path());
    const std::string oldMemo = readFile(dir / "orders.fpt");

    // The file type stays Visual FoxPro, so the memo keeps the .fpt name and the file it replaces
    // goes to .tbk.
    ConvertFileType(false, q(table), "1251", true);

    // Byte 29 of the header is where the call marks the code page it was given.
    EXPECT_EQ(byteAt(table, 29), 0xC9) << "code page 1251";
    EXPECT_EQ(readFile(dir / "orders.tbk"), oldMemo) << "the replaced .fpt is the memo backup";
    EXPECT_EQ(dump(table), (std::vector<std::string>{"Ann|3|first note", "Bob|-4|second\r\nnote"}));
}

TEST(ConvertFileType, AFailedCopyMovesNoFile)
{
    // Both strings make the call throw DbfError. Each gets its own folder, so leftovers of one
    // case cannot affect the next.
    for (const QString& codePage : {QString("12a"), QString("99999")}) {
        TempDir dir;
        const fs::path table = ordersTable(dir.path());
        const std::string oldTable = readFile(table);

        EXPECT_THROW(ConvertFileType(true, q(table), codePage, true), dbf::DbfError) << codePage.toStdString();
        // Backups were asked for, yet neither .bak nor .tbk exists: the failure comes before any
        // file is moved.
        EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"orders.dbf", "orders.fpt"}));
        EXPECT_EQ(readFile(table), oldTable);
    }
}

// Issue 15: the copy was made as orders~.dbf, so a user's own file of that name
// (and its memo) beside the table was replaced and then moved into place.
TEST(ConvertFileType, AUsersFilesNamedLikeTheOldCopyStayUntouched)
{
    // Both directions, without backups, with the user's three files written beside the table
    // before the call.
    for (const bool toDBase : {true, false}) {
        TempDir dir;
        const fs::path table = ordersTable(dir.path());
        for (const char* name : {"orders~.dbf", "orders~.dbt", "orders~.fpt"})
            writeFile(dir / name, std::string("mine: ") + name);

        ConvertFileType(toDBase, q(table), "", false);

        for (const char* name : {"orders~.dbf", "orders~.dbt", "orders~.fpt"})
            EXPECT_EQ(readFile(dir / name), std::string("mine: ") + name);
        EXPECT_EQ(dump(table), (std::vector<std::string>{"Ann|3|first note", "Bob|-4|second\r\nnote"}));
        // Five entries: orders.dbf, its memo under the extension of the new type, and the three
        // orders~ files.
        EXPECT_EQ(listing(dir.path()).size(), 5u) << "the table, its memo and the three files of the user";
    }
}

// Issue 15: a table of mode 444 was replaced by a new, writable file. The mode
// bits decide, so the refusal holds when the tests run as root too.
TEST(ConvertFileType, AReadOnlyTableOrMemoIsRefusedAndStaysAsItWas)
{
    // The file made read-only and the exact message expected for it. The message names the table
    // even when the memo is the file refused.
    struct Case {
        const char* readOnlyFile;
        const char* message;
    };
    for (const Case& test : {Case{"orders.dbf", "cannot convert 'orders.dbf': the file is read-only"},
                             Case{"orders.fpt", "cannot convert 'orders.dbf': its memo file 'orders.fpt' is read-only"}}) {
        for (const bool toDBase : {true, false}) {
            SCOPED_TRACE(std::string(test.readOnlyFile) + (toDBase ? " to dBase" : " to Visual FoxPro"));
            TempDir dir;
            const fs::path table = ordersTable(dir.path());
            const std::string oldTable = readFile(table);
            const std::string oldMemo = readFile(dir / "orders.fpt");
            // Mode 444: read permission for everyone and no write bit.
            fs::permissions(dir / test.readOnlyFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

            // try/catch is used instead of EXPECT_THROW so the message text can be compared.
            // ADD_FAILURE, unlike FAIL, does not return, so the checks below still run.
            try {
                ConvertFileType(toDBase, q(table), "", true);
                ADD_FAILURE() << "no error";
            } catch (const dbf::DbfError& error) {
                EXPECT_EQ(std::string(error.what()), test.message);
            }
            // No backup appears although backups were asked for, and both files keep their bytes.
            EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"orders.dbf", "orders.fpt"}));
            EXPECT_EQ(readFile(table), oldTable);
            EXPECT_EQ(readFile(dir / "orders.fpt"), oldMemo);
            // The refused file's mode is unchanged by the call.
            EXPECT_EQ(fs::status(dir / test.readOnlyFile).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
    }
}

TEST(SaveAsCopy, CopiesTheTableWithItsMemoAndBackupsOverAnyOldCopy)
{
    TempDir dir;
    const fs::path table = dir / "plain.dbf";
    // A dBase III layout with 1252 as its code page, so its memo is a .dbt; plain.fpt is a stray
    // file that belongs to no table here.
    createTable(table, definition({fieldDef("NOTE", 'M')}, 1252, dbf::Layout::DBase3), {{Value::fromText("memo")}});
    writeFile(dir / "plain.bak", "backup");
    writeFile(dir / "plain.tbk", "memo backup");
    writeFile(dir / "plain.fpt", "not the memo of a dBase III table");
    // An earlier copy.dbf that the call must overwrite.
    writeFile(dir / "copy.dbf", "old copy");

    SaveAsCopy(q(table), q(dir / "copy.dbf"));

    EXPECT_EQ(readFile(dir / "copy.dbf"), readFile(table));
    EXPECT_EQ(readFile(dir / "copy.dbt"), readFile(dir / "plain.dbt"));
    // The backups are copied under the new base name too. The stray .fpt is not carried over,
    // since this table's memo is the .dbt.
    EXPECT_EQ(readFile(dir / "copy.bak"), "backup");
    EXPECT_EQ(readFile(dir / "copy.tbk"), "memo backup");
    EXPECT_FALSE(fs::exists(dir / "copy.fpt"));
    EXPECT_EQ(dump(dir / "copy.dbf"), std::vector<std::string>{"memo"});

    // Copying a table onto itself throws and leaves the table readable with its memo.
    EXPECT_THROW(SaveAsCopy(q(table), q(table)), dbf::DbfError);
    EXPECT_EQ(dump(table), std::vector<std::string>{"memo"});
}

TEST(AppendFrom, FillsTheFieldsBothTablesHave)
{
    TempDir dir;
    // Fields are matched by name, not by position: b holds D, C, B while a holds A, B, C.
    createTable(dir / "a.dbf", definition({fieldDef("A", 'C', 4), fieldDef("B", 'N', 4), fieldDef("C", 'C', 6)}),
                {{Value::fromText("keep"), Value::fromInteger(1), Value::fromText("one")}});
    createTable(dir / "b.dbf", definition({fieldDef("D", 'C', 4), fieldDef("C", 'C', 6), fieldDef("B", 'N', 4)}),
                {{Value::fromText("x"), Value::fromText("two"), Value::fromInteger(2)},
                 {Value::fromText("y"), Value::fromText("three"), Value::fromInteger(3)}});
    createTable(dir / "other.dbf", definition({fieldDef("Z", 'C', 4)}), {{Value::fromText("z")}});

    // Returns the number of records appended, here b's two. Field A, missing from b, stays empty,
    // and D is dropped.
    EXPECT_EQ(AppendFrom(q(dir / "a.dbf"), q(dir / "b.dbf")), 2);
    EXPECT_EQ(dump(dir / "a.dbf"), (std::vector<std::string>{"keep|1|one", "|2|two", "|3|three"}));

    // other.dbf shares no field with a.dbf, so nothing is appended and no empty records are added.
    EXPECT_EQ(AppendFrom(q(dir / "a.dbf"), q(dir / "other.dbf")), 0);
    EXPECT_EQ(dump(dir / "a.dbf").size(), 3u);
}

TEST(AppendFrom, FieldNamesThatAreKeywordsStillAppend)
{
    TempDir dir;
    // FROM and ORDER are SQL keywords, and b lists them in the opposite order.
    createTable(dir / "a.dbf", definition({fieldDef("FROM", 'C', 4), fieldDef("ORDER", 'N', 4)}), {});
    createTable(dir / "b.dbf", definition({fieldDef("ORDER", 'N', 4), fieldDef("FROM", 'C', 4)}),
                {{Value::fromInteger(7), Value::fromText("here")}});
    EXPECT_EQ(AppendFrom(q(dir / "a.dbf"), q(dir / "b.dbf")), 1);
    // Both values land in the fields of their names: "here" in FROM and 7 in ORDER.
    EXPECT_EQ(dump(dir / "a.dbf"), std::vector<std::string>{"here|7"});
}

} // namespace
} // namespace dorvak::impexp
