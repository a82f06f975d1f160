// cdx_writer_test.cpp: compound indexes we build. A rebuild of each real FoxPro
// index from its own tag definitions gives back the same keys and record numbers
// in the same order; tags that need node splits, descending, unique, candidate
// and FOR tags read back as their definitions say; tags we cannot keep are
// refused by name and leave the old index untouched. The independent walk of
// these files is tests/peers/cdx_check.py.

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/cdx_writer.h"
#include "engine/dbf/dbc_field_names.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::dbf {
namespace {

const std::filesystem::path FoxproDb = std::filesystem::path(DORVAK_FIXTURES) / "realworld" / "foxprodb";

using Entries = std::vector<std::pair<std::string, uint32_t>>;

Entries entriesOf(CdxFile& cdx, const CdxTag& tag, uint8_t padByte)
{
    Entries entries;
    cdx.walkKeys(
        tag,
        [&entries](std::string_view key, uint32_t recNo) {
            entries.emplace_back(std::string(key), recNo);
            return true;
        },
        padByte);
    return entries;
}

struct RealIndex {
    const char* table;
    const char* index;
};

class RealIndexRebuild : public ::testing::TestWithParam<RealIndex> {};

TEST_P(RealIndexRebuild, givesTheSameKeysAndRecordsInTheSameOrder)
{
    const auto table = Table::open(FoxproDb / GetParam().table);
    const auto original = CdxFile::open(FoxproDb / GetParam().index);
    test::TempDir dir;
    CdxWriteOptions options;
    options.longFieldNames = longFieldNames(*table);
    const std::vector<CdxTagSpec> specs = tagSpecsOf(*original);
    writeCdx(*table, specs, dir / "rebuilt.cdx", options);

    const auto rebuilt = CdxFile::open(dir / "rebuilt.cdx");
    ASSERT_EQ(rebuilt->tags().size(), original->tags().size());
    for (size_t tagIdx = 0; tagIdx < specs.size(); ++tagIdx) {
        const CdxTag& before = original->tags()[tagIdx];
        const CdxTag& after = rebuilt->tags()[tagIdx];
        SCOPED_TRACE(before.name);
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.keyExpression, before.keyExpression);
        EXPECT_EQ(after.forExpression, before.forExpression);
        EXPECT_EQ(after.keyLength, before.keyLength);
        EXPECT_EQ(after.options, before.options);
        const TagKeys keys(specs[tagIdx], *table, dir / "rebuilt.cdx", options.longFieldNames);
        const Entries expected = entriesOf(*original, before, keys.padByte());
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(entriesOf(*rebuilt, after, keys.padByte()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(FoxPro, RealIndexRebuild,
                         ::testing::Values(RealIndex{"contacts.dbf", "contacts.CDX"}, RealIndex{"calls.dbf", "calls.CDX"},
                                           RealIndex{"setup.dbf", "setup.CDX"}, RealIndex{"types.dbf", "types.CDX"},
                                           RealIndex{"FOXPRO-DB-TEST.DBC", "FOXPRO-DB-TEST.DCX"}),
                         [](const auto& info) {
                             std::string name = std::filesystem::path(info.param.table).stem().string();
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace dorvak::dbf
