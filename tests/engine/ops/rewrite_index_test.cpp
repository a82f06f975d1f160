// rewrite_index_test.cpp: a rewrite (PACK) of a table whose index carries the
// "needs rebuild" mark. An index we can rebuild is rebuilt and loses the mark; one
// we cannot (a collation we do not know) is left with its mark, and the rewrite
// goes on, where without the mark it is refused. Opening such a table says so.

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/cdx_writer.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/structural_index.h"
#include "engine/dbf/table.h"
#include "engine/ops/pack.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace dorvak::ops {
namespace {

namespace fs = std::filesystem;
using namespace dorvak::test;

class StaleIndexRewrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        makeTable(m_dbf, {field("NAME", 'C', 10)}, {{text("b")}, {text("a")}, {text("c")}}, {2});
        {
            auto table = dbf::Table::open(m_dbf);
            dbf::CdxTagDef tag;
            tag.name = "NAME";
            tag.keyExpression = "NAME";
            dbf::writeStructuralIndex(*table, std::vector<dbf::CdxTagDef>{tag}, m_cdx);
        }
        std::fstream file(m_dbf, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(28);
        file.put(static_cast<char>(dbf::TableFlag::StructuralIndex));
    }
    /// Gives the tag a collation whose weights we do not know.
    void makeTagUnkeepable()
    {
        const uint32_t header = dbf::CdxFile::open(m_cdx)->tags().front().headerOffset;
        std::fstream file(m_cdx, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(header + 494);
        file.write("GENERAL", 7);
    }
    bool openingSaysStale() const
    {
        const auto table = dbf::Table::open(m_dbf);
        for (const dbf::Problem& problem : table->problems()) {
            if (problem.message.find("needs REINDEX") != std::string::npos)
                return true;
        }
        return false;
    }

    TempDir m_dir;
    fs::path m_dbf = m_dir / "t.dbf";
    fs::path m_cdx = m_dir / "t.cdx";
};

TEST_F(StaleIndexRewrite, aMarkedIndexWeCanBuildIsRebuiltAndLosesItsMark)
{
    EXPECT_FALSE(openingSaysStale());
    dbf::markStale(m_cdx, "a test");
    EXPECT_TRUE(openingSaysStale());
    EXPECT_EQ(pack(m_dbf), 1u) << "one deleted record removed";
    EXPECT_FALSE(fs::exists(dbf::staleMarkOf(m_cdx)));
    EXPECT_FALSE(openingSaysStale());
    uint32_t keys = 0;
    auto cdx = dbf::CdxFile::open(m_cdx);
    cdx->walkKeys(cdx->tags().front(), [&keys](std::string_view, uint32_t recNo) {
        EXPECT_LE(recNo, 2u);
        ++keys;
        return true;
    });
    EXPECT_EQ(keys, 2u);
}

TEST_F(StaleIndexRewrite, aMarkedIndexWeCannotBuildStaysMarkedAndThePackGoesOn)
{
    makeTagUnkeepable();
    const std::string index = readFile(m_cdx);
    EXPECT_THROW(pack(m_dbf), dbf::DbfError) << "an unmarked index is kept true or the pack refused";
    EXPECT_EQ(dbf::Table::open(m_dbf)->recordCount(), 3u);

    dbf::markStale(m_cdx, "a tag cannot be kept");
    EXPECT_EQ(pack(m_dbf), 1u) << "one deleted record removed";
    EXPECT_EQ(dbf::Table::open(m_dbf)->recordCount(), 2u);
    EXPECT_EQ(readFile(m_cdx), index) << "the old index stays as it was";
    EXPECT_TRUE(fs::exists(dbf::staleMarkOf(m_cdx)));
    EXPECT_TRUE(openingSaysStale());
}

} // namespace
} // namespace dorvak::ops
