// companion_files_test.cpp: memo and index files beside a table, in any letter case.

#include "engine/dbf/companion_files.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::dbf {
namespace {

TEST(CompanionFiles, areFoundWhateverTheLetterCase)
{
    // The table name, the companion's name as it lies on disk, and the extension the lookup asks
    // for in lower case. The lookup must return the name as stored.
    struct Case {
        const char* table;
        const char* companion; // the file that exists
        const char* extension; // what is asked for
    };
    const std::vector<Case> cases = {
        {"table.dbf", "table.fpt", ".fpt"},
        {"table.dbf", "TABLE.FPT", ".fpt"},
        {"table.dbf", "table.Fpt", ".fpt"},
        {"ORDERS.DBF", "orders.dbt", ".dbt"},
        {"Orders.dbf", "ORDERS.CDX", ".cdx"},
        {"db.DBC", "DB.DCT", ".dct"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " with " + c.companion);
        test::TempDir dir;
        // One-byte contents are enough, because only the names and the existence of the files
        // matter.
        test::writeFile(dir / c.table, "t");
        test::writeFile(dir / c.companion, "m");
        const auto found = findCompanion(dir / c.table, c.extension);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->filename(), c.companion);
        // An extension with no file in any letter case gives no value.
        EXPECT_FALSE(findCompanion(dir / c.table, ".bak").has_value());
    }
}

// Both an upper-case and an exact-case companion exist, and the exact spelling must be returned
// whatever the directory order.
TEST(CompanionFiles, theExactNameWinsOverOtherCases)
{
    test::TempDir dir;
    test::writeFile(dir / "t.dbf", "t");
    test::writeFile(dir / "T.FPT", "upper");
    test::writeFile(dir / "t.fpt", "exact");
    EXPECT_EQ(findCompanion(dir / "t.dbf", ".fpt")->filename(), "t.fpt");
}

TEST(CompanionFiles, newCompanionsFollowTheCaseOfTheTablesExtension)
{
    // companionPath names a file that is not there yet and gives the extension the letter case of
    // the table's extension. Upper "DBF" gives "FPT", lower "dbf" gives "fpt", and mixed-case
    // "Dbf" gives upper "DBT".
    EXPECT_EQ(companionPath("/data/ORDERS.DBF", ".fpt"), "/data/ORDERS.FPT");
    EXPECT_EQ(companionPath("/data/orders.dbf", ".FPT"), "/data/orders.fpt");
    EXPECT_EQ(companionPath("/data/Orders.Dbf", ".dbt"), "/data/Orders.DBT");
}

} // namespace
} // namespace dorvak::dbf
