// memo_conversion_test.cpp: a dBase III table's .dbt becomes an .fpt; tables
// with nothing to convert are left alone.

#include "engine/ops/memo_conversion.h"

#include "engine/dbf/byte_order.h"
#include "ops_test_support.h"

#include <gtest/gtest.h>

namespace dorvak::ops {
namespace {

using namespace ops::test;
using dorvak::test::readFile;

TEST(ConvertMemoToFpt, ADBase3TableGetsAnFptAndKeepsEveryValue)
{
    dorvak::test::TempDir dir;
    const fs::path path = dorvak::test::copyFixture("realworld/dbase_83.dbf", dir.path());
    dorvak::test::copyFixture("realworld/dbase_83.dbt", dir.path());
    // Values before the conversion, to compare with the converted table.
    const std::vector<std::string> before = dump(path);

    // true means that a conversion was done.
    EXPECT_TRUE(convertMemoToFpt(path));

    const std::string converted = readFile(path);
    EXPECT_EQ(static_cast<uint8_t>(converted[0]), dbf::FileTypeByte::FoxPro2Memo);
    // The .dbt is gone, and an .fpt with the same stem replaces it.
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"dbase_83.dbf", "dbase_83.fpt"}));
    EXPECT_EQ(dump(path), before);
    std::unique_ptr<dbf::Table> table = dbf::Table::open(path);
    EXPECT_EQ(table->layout(), dbf::Layout::FoxPro2);
    // Field 1 starts at byte 20 of the record, and its descriptor (at byte 64) stores that
    // displacement in bytes 12-15.
    EXPECT_EQ(table->fields()[1].offset, 20u);
    EXPECT_EQ(dbf::readLe32(reinterpret_cast<const uint8_t*>(converted.data()) + 64 + 12), 20u)
        << "the displacement a FoxPro table carries";

    // A second call finds nothing to do, returns false and changes no byte.
    EXPECT_FALSE(convertMemoToFpt(path)) << "already an .fpt";
    EXPECT_TRUE(readFile(path) == converted);
}

TEST(ConvertMemoToFpt, TablesWithoutADbtAreLeftAlone)
{
    dorvak::test::TempDir dir;
    const fs::path plain = dir / "plain.dbf";
    createTable(plain, definition({fieldDef("NAME", 'C', 5)}, 0, dbf::Layout::DBase3), {{Value::fromText("a")}});
    const fs::path lost = dir / "lost.dbf";
    // lost has a memo field whose .dbt is then deleted; plain has no memo field at all.
    createTable(lost, definition({fieldDef("NOTES", 'M')}, 0, dbf::Layout::DBase3), {{Value::fromText("memo")}});
    fs::remove(dir / "lost.dbt");
    for (const fs::path& path : {plain, lost}) {
        const std::string before = readFile(path);
        EXPECT_FALSE(convertMemoToFpt(path)) << path;
        EXPECT_TRUE(readFile(path) == before);
    }
    // Neither call created an .fpt.
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"plain.dbf", "lost.dbf"}));
}

} // namespace
} // namespace dorvak::ops
