// read_only_families_sql_test.cpp: dBase II, dBase 7 and field-less tables in
// SELECT, and copied by SELECT ... INTO TABLE and COPY TO into a family we write.
//
// No real dBase II or dBase 7 table is at hand: these are made by hand from the
// format facts (engine/dbf/hand_made_tables.h).

#include "engine/sql/connection.h"
#include "engine/sql/sql_error.h"

#include "engine/dbf/hand_made_tables.h"
#include "engine/dbf/table.h"
#include "engine/ops/copy_to.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::sql {
namespace {

using namespace dorvak::test;

TEST(ReadOnlyFamilies, SelectedAndCopiedIntoATableWeWrite)
{
    TempDir dir;
    writeBytes(dir / "two.dbf", dBase2Bytes({{"NAME", 'C', 8}, {"QTY", 'N', 4}}, {{"ab", "  12"}, {"cd", "   7"}}));
    writeBytes(dir / "seven.dbf", dBase7Bytes({{"ID", '+', 4}, {"NAME", 'C', 8}, {"PRICE", 'O', 8}},
                                              {{dBase7Long(1), "ab", dBase7Double(2.5)},
                                               {dBase7Long(2), "cd", dBase7Double(-1.25)}}));
    writeBytes(dir / "shapes.dbf", dBase3Bytes(0x57, {}, {{}, {}, {}}));

    Connection connection(dir.path());
    const QueryResult two = connection.query("SELECT name, qty FROM two WHERE qty > 10");
    ASSERT_EQ(two.rows.size(), 1u);
    EXPECT_EQ(two.value(0, "name").bytes.substr(0, 2), "ab");
    EXPECT_EQ(two.value(0, "qty").integer, 12);

    const QueryResult seven = connection.query("SELECT id, name, price FROM seven ORDER BY price");
    ASSERT_EQ(seven.rows.size(), 2u);
    EXPECT_EQ(seven.value(0, "id").integer, 2);
    EXPECT_EQ(seven.value(0, "price").number, -1.25);

    EXPECT_EQ(connection.query("SELECT COUNT(*) AS n FROM shapes").value(0, "n").integer, 3);
    try {
        connection.query("SELECT * FROM shapes");
        ADD_FAILURE() << "SELECT * over a table without fields gave columns";
    } catch (const SqlError& error) {
        EXPECT_STREQ(error.what(), "'shapes.dbf' has no fields, so * selects nothing; name what to select, such as "
                                   "COUNT(*) or RECNO()");
    }

    // Into a Visual FoxPro table, through SQL and through COPY TO.
    // The path is quoted: the temporary folder's random name may read as a number ("3e9l...").
    EXPECT_EQ(connection.execute("SELECT * FROM seven INTO TABLE \"" + (dir / "copy7.dbf").string() + "\""), 2);
    ops::copyTo(dir / "two.dbf", dir / "copy2.dbf");
    const auto copy7 = dbf::Table::open(dir / "copy7.dbf", dbf::OpenOptions{.writable = true});
    EXPECT_EQ(copy7->value(2, copy7->fieldIndex("PRICE")).number, -1.25);
    const auto copy2 = dbf::Table::open(dir / "copy2.dbf", dbf::OpenOptions{.writable = true});
    EXPECT_EQ(copy2->layout(), dbf::Layout::VisualFoxPro);
    EXPECT_EQ(copy2->value(1, copy2->fieldIndex("QTY")).integer, 12);
}

} // namespace
} // namespace dorvak::sql
