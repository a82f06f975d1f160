// table_snapshot_test.cpp: rewrites taken back through a snapshot leave the files
// as they were, memo file included, and no copies behind.

#include "engine/ops/table_snapshot.h"

#include "engine/ops/alter_table.h"
#include "ops_test_support.h"

namespace dorvak::ops::test {
namespace {

TEST(TableSnapshot, restoreUndoesRewritesThatChangedTheMemoFile)
{
    dorvak::test::TempDir dir;
    const fs::path table = dir / "t.dbf";
    {
        auto created = dbf::Table::create(table, definition({fieldDef("NAME", 'C', 10), fieldDef("NOTE", 'M')}));
        created->appendRecord(std::vector<Value>{Value::fromText("a"), Value::fromText("a memo")});
    }
    const std::string tableBytes = dorvak::test::readFile(table);
    const std::string memoBytes = dorvak::test::readFile(dir / "t.fpt");
    {
        TableSnapshot snapshot(table);
        dropColumn(table, "NOTE"); // the memo file goes
        addColumn(table, fieldDef("N", 'N', 5));
        EXPECT_FALSE(fs::exists(dir / "t.fpt"));
        snapshot.restore();
    }
    EXPECT_EQ(dorvak::test::readFile(table), tableBytes);
    EXPECT_EQ(dorvak::test::readFile(dir / "t.fpt"), memoBytes);
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"t.dbf", "t.fpt"}));

    {
        TableSnapshot kept(table);
        addColumn(table, fieldDef("N", 'N', 5));
    }
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"t.dbf", "t.fpt"}));
    EXPECT_NE(dorvak::test::readFile(table), tableBytes);
}

} // namespace
} // namespace dorvak::ops::test
