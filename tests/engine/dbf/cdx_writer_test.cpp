// cdx_writer_test.cpp: compound indexes we build. A rebuild of each real FoxPro
// index from its own tag definitions gives back the same keys and record numbers
// in the same order; tags that need node splits, descending, unique, candidate
// and FOR tags read back as their definitions say; tags we cannot keep are
// refused by name and leave the old index untouched. The independent walk of
// these files is tests/peers/cdx_check.py.

#include "engine/dbf/cdx_file.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/cdx_writer.h"
#include "engine/dbf/dbc_field_names.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace dorvak::dbf {
namespace {

// Root of the real FoxPro tables and their .CDX files that the rebuild and byte-for-byte tests
// read in place.
const std::filesystem::path FoxproDb = std::filesystem::path(DORVAK_FIXTURES) / "realworld" / "foxprodb";

using Entries = std::vector<std::pair<std::string, uint32_t>>;

// Linear search whose name comparison is exact, so callers pass the name as the directory stores
// it, e.g. "PLAIN" for a tag defined as "plain"; a missing tag throws instead of returning a
// dangling reference.
const CdxTag& tagNamed(const CdxFile& cdx, const std::string& name)
{
    for (const CdxTag& tag : cdx.tags()) {
        if (tag.name == name)
            return tag;
    }
    throw std::runtime_error("no tag " + name);
}

// Collects a tag's (key, record number) pairs in the order the walk visits them. The callback
// always returns true, and `padByte` is handed through to the walk unchanged.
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

// One fixture pair: a table file and the compound index that belongs to it, both names relative to
// FoxproDb.
struct RealIndex {
    const char* table;
    const char* index;
};

class RealIndexRebuild : public ::testing::TestWithParam<RealIndex> {};

// Tags are compared by position, so the rebuilt directory must list them in the same order as the
// original. Besides the keys, each tag's name, expressions, key length and option byte must match.
TEST_P(RealIndexRebuild, givesTheSameKeysAndRecordsInTheSameOrder)
{
    const auto table = Table::open(FoxproDb / GetParam().table);
    const auto original = CdxFile::open(FoxproDb / GetParam().index);
    test::TempDir dir;
    CdxWriteOptions options;
    // The same long field names go to the writer and to TagKeys, so both evaluate key expressions
    // against the same field names.
    options.longFieldNames = longFieldNames(*table);
    const std::vector<CdxTagDef> tagDefs = tagDefsOf(*original);
    writeCdx(*table, tagDefs, dir / "rebuilt.cdx", options);

    const auto rebuilt = CdxFile::open(dir / "rebuilt.cdx");
    ASSERT_EQ(rebuilt->tags().size(), original->tags().size());
    for (size_t tagIdx = 0; tagIdx < tagDefs.size(); ++tagIdx) {
        const CdxTag& before = original->tags()[tagIdx];
        const CdxTag& after = rebuilt->tags()[tagIdx];
        SCOPED_TRACE(before.name);
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.keyExpression, before.keyExpression);
        EXPECT_EQ(after.forExpression, before.forExpression);
        EXPECT_EQ(after.keyLength, before.keyLength);
        EXPECT_EQ(after.options, before.options);
        // Used only for its pad byte, so both walks read keys with the same padding and
        // differences come from the stored entries alone.
        const TagKeys keys(tagDefs[tagIdx], *table, dir / "rebuilt.cdx", options.longFieldNames);
        const Entries expected = entriesOf(*original, before, keys.padByte());
        // Without this, two empty walks would compare equal and the test would pass on nothing.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(entriesOf(*rebuilt, after, keys.padByte()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(FoxPro, RealIndexRebuild,
                         ::testing::Values(RealIndex{"contacts.dbf", "contacts.CDX"}, RealIndex{"calls.dbf", "calls.CDX"},
                                           RealIndex{"setup.dbf", "setup.CDX"}, RealIndex{"types.dbf", "types.CDX"},
                                           RealIndex{"FOXPRO-DB-TEST.DBC", "FOXPRO-DB-TEST.DCX"}),
                         [](const auto& info) {
                             // GoogleTest parameter names allow only letters, digits and
                             // underscores, so "FOXPRO-DB-TEST.DBC" becomes "FOXPRODBTEST".
                             std::string name = std::filesystem::path(info.param.table).stem().string();
                             std::erase(name, '-');
                             return name;
                         });


// The bytes the owner of the format writes that no description explains: a tag
// header's bytes 16-27, bit 0x04 of a root leaf's attributes, and whatever stays
// in a leaf's free gap. Everything else of a rebuild must equal the original.
std::string withoutUnexplainedBytes(std::string bytes, const std::vector<uint32_t>& tagHeaders)
{
    // Zeroes bytes 16-27 of each tag header listed by the caller; other tag headers are left as
    // they are.
    for (const uint32_t header : tagHeaders)
        std::fill_n(bytes.begin() + header + 16, 12, '\0');
    // Steps through 512-byte pages from offset 1024. A tag header spans two pages, so a page is
    // skipped if it or the page before it starts a listed header; page is at least 1024, so page -
    // 512 cannot wrap.
    for (size_t page = 1024; page + 512 <= bytes.size(); page += 512) {
        auto* node = reinterpret_cast<uint8_t*>(bytes.data() + page);
        const bool tagHeader = std::find(tagHeaders.begin(), tagHeaders.end(), page) != tagHeaders.end() ||
                               std::find(tagHeaders.begin(), tagHeaders.end(), page - 512) != tagHeaders.end();
        // Bit 0x02 marks a leaf; interior nodes are compared whole.
        if (tagHeader || !(node[0] & 0x02))
            continue;
        // Keeps bits 0x01 and 0x02 and clears the rest, including 0x04.
        node[0] &= 0x03;
        // The gap starts after the entry area, whose entry count and bytes per entry are read from
        // node[2] and node[23]. Its length is the little-endian value in bytes 12-13. E.g. 10
        // entries of 6 bytes give a gap starting at 84.
        const size_t entriesEnd = 24 + size_t{node[2]} * node[23];
        std::fill_n(node + entriesEnd, node[12] | (node[13] << 8), 0);
    }
    return bytes;
}

TEST(CdxWriter, rebuildOfASingleTagIndexEqualsTheOriginalByteForByte)
{
    for (const char* name : {"types", "setup"}) {
        SCOPED_TRACE(name);
        const auto table = Table::open(FoxproDb / (std::string(name) + ".dbf"));
        const auto original = CdxFile::open(FoxproDb / (std::string(name) + ".CDX"));
        test::TempDir dir;
        CdxWriteOptions options;
        options.longFieldNames = longFieldNames(*table);
        writeCdx(*table, tagDefsOf(*original), dir / "rebuilt.cdx", options);
        // Only the single tag's header is masked; other bytes of each file are kept for the
        // comparison.
        const std::vector<uint32_t> headers = {original->tags()[0].headerOffset};
        EXPECT_EQ(withoutUnexplainedBytes(test::readFile(dir / "rebuilt.cdx"), headers),
                  withoutUnexplainedBytes(test::readFile(FoxproDb / (std::string(name) + ".CDX")), headers));
    }
}

// 4,000 records, 38 of them deleted. NAME holds 36 letters that repeat every
// 2,000 records, so every key has two records and the 40-byte keys, which
// compress little, need four levels. N is a signed number that repeats too.
class GeneratedIndex : public ::testing::Test {
protected:
    // code = recNo * 7919 mod 2000. Because 7919 and 2000 share no factor, each code occurs once
    // in records 1-2000 and again at recNo + 2000, e.g. records 3 and 2003 both get 1757.
    void SetUp() override
    {
        std::vector<std::vector<Value>> rows;
        std::set<uint32_t> deleted;
        for (uint32_t recNo = 1; recNo <= 4000; ++recNo) {
            const int64_t code = (recNo * 7919) % 2000;
            std::string name;
            // The name depends only on code: a 64-bit linear congruential step per letter, with
            // its bits from 33 up taken mod 26. Equal codes therefore give equal names.
            uint64_t state = static_cast<uint64_t>(code) * 2654435761u;
            for (int pos = 0; pos < 36; ++pos) {
                state = state * 6364136223846793005u + 1442695040888963407u;
                name += static_cast<char>('a' + (state >> 33) % 26);
            }
            // Every third record is negated, e.g. record 3 gets -1757, so the integer keys span
            // negative and positive values.
            const int64_t n = recNo % 3 == 0 ? -code : code;
            rows.push_back({test::text(name), test::integer(n)});
            // Multiples of 105 up to 4000 are 105 through 3990, which is 38 records. The smallest
            // N is tracked over live records only, because LIVE's FOR condition drops the deleted
            // ones.
            if (recNo % 105 == 0)
                deleted.insert(recNo);
            else
                m_smallestLiveN = std::min(m_smallestLiveN, n);
        }
        test::makeTable(m_dir / "t.dbf", {test::field("NAME", 'C', 40), test::field("N", 'I')}, rows, deleted);
        m_table = Table::open(m_dir / "t.dbf");
    }

    test::TempDir m_dir;
    std::unique_ptr<Table> m_table;
    int64_t m_smallestLiveN = 0;
};

// FOR defaults to the empty string, which these tests use for a tag without a condition.
CdxTagDef tagDef(const char* name, const char* key, const char* forCondition = "")
{
    CdxTagDef tag;
    tag.name = name;
    tag.keyExpression = key;
    tag.forExpression = forCondition;
    return tag;
}

TEST_F(GeneratedIndex, tagsReadBackAsTheirDefinitionsSay)
{
    std::vector<CdxTagDef> tags = {tagDef("plain", "NAME"), tagDef("ONCE", "NAME"), tagDef("LIVE", "N", "!DELETED()"),
                                    tagDef("BACK", "N")};
    tags[1].unique = true;
    tags[3].descending = true;
    writeCdx(*m_table, tags, m_dir / "t.cdx");

    const auto cdx = CdxFile::open(m_dir / "t.cdx");
    std::vector<std::string> names;
    for (const CdxTag& tag : cdx->tags())
        names.push_back(tag.name);
    EXPECT_EQ(names, (std::vector<std::string>{"BACK", "LIVE", "ONCE", "PLAIN"})) << "the directory is alphabetical";
    // The first tag given is PLAIN, so its header lies at 1536 even though it comes last in the
    // directory.
    EXPECT_EQ(tagNamed(*cdx, "PLAIN").headerOffset, 1536u) << "tags lie in the order given, after the directory";
    EXPECT_EQ(tagNamed(*cdx, "PLAIN").options, 0x60);
    EXPECT_EQ(tagNamed(*cdx, "ONCE").options, 0x61);
    EXPECT_EQ(tagNamed(*cdx, "LIVE").options, 0x68);
    EXPECT_EQ(tagNamed(*cdx, "LIVE").forExpression, "!DELETED()");
    EXPECT_TRUE(tagNamed(*cdx, "BACK").descending);

    const Entries plain = entriesOf(*cdx, tagNamed(*cdx, "PLAIN"), ' ');
    ASSERT_EQ(plain.size(), 4000u) << "deleted records are in a tag without FOR";
    EXPECT_TRUE(std::is_sorted(plain.begin(), plain.end())) << "by key, equal keys by record number";
    EXPECT_EQ(plain[0].first, plain[1].first);
    // The first key's second record is 2000 further on, matching the repeat of code every 2000
    // records.
    EXPECT_EQ(plain[0].second + 2000, plain[1].second);

    const Entries once = entriesOf(*cdx, tagNamed(*cdx, "ONCE"), ' ');
    ASSERT_EQ(once.size(), 2000u);
    // Records 1-2000 already hold every code, so the first record of each key is at most 2000.
    for (const auto& [key, recNo] : once)
        EXPECT_LE(recNo, 2000u) << "a unique tag keeps the first record of each key";

    const Entries live = entriesOf(*cdx, tagNamed(*cdx, "LIVE"), 0);
    EXPECT_EQ(live.size(), 4000u - 38u);
    EXPECT_TRUE(std::none_of(live.begin(), live.end(), [](const auto& entry) { return entry.second % 105 == 0; }));
    EXPECT_TRUE(std::is_sorted(live.begin(), live.end()));
    // The expected key is the big-endian integer with its sign bit flipped, so byte order matches
    // numeric order. For example, -1 becomes 7F FF FF FF and 0 becomes 80 00 00 00.
    const uint32_t smallest = static_cast<uint32_t>(m_smallestLiveN) ^ 0x80000000u;
    EXPECT_EQ(live.front().first, std::string({static_cast<char>(smallest >> 24), static_cast<char>(smallest >> 16),
                                               static_cast<char>(smallest >> 8), static_cast<char>(smallest)}));

    // Only the count is checked here; the descending flag was checked on the tag above.
    EXPECT_EQ(entriesOf(*cdx, tagNamed(*cdx, "BACK"), 0).size(), 4000u);
}

TEST_F(GeneratedIndex, keysOfFortyBytesNeedSeveralInteriorLevels)
{
    writeCdx(*m_table, std::vector<CdxTagDef>{tagDef("NAME", "NAME")}, m_dir / "t.cdx");
    const std::string bytes = test::readFile(m_dir / "t.cdx");
    auto node = [&bytes](uint32_t offset) { return reinterpret_cast<const uint8_t*>(bytes.data() + offset); };
    // The tag header's first four bytes, little-endian, hold the root node's offset.
    uint32_t offset = readLe32(node(1536)); // the tag's root
    int levels = 1;
    while (!(node(offset)[0] & 0x02)) {
        const uint16_t keys = readLe16(node(offset) + 2);
        ASSERT_GE(keys, 1);
        // Interior entries of a 40-byte key take 48 bytes each, so no more than 500 / 48 = 10 fit
        // in a node.
        ASSERT_LE(keys, 500 / 48);
        // The first entry starts at byte 12; its child pointer follows the key and a 4-byte field,
        // and is big-endian.
        offset = readBe32(node(offset) + 12 + 40 + 4); // first child
        ++levels;
    }
    EXPECT_GE(levels, 4);
}

TEST_F(GeneratedIndex, anIndexThatCannotBeBuiltLeavesTheOldOneAsItWas)
{
    const std::string old = "the old index";
    test::writeFile(m_dir / "t.cdx", old);
    // Returns the error text, or "written" if writeCdx did not throw, so every message can be
    // compared whole.
    auto failure = [&](std::vector<CdxTagDef> tags) {
        try {
            writeCdx(*m_table, tags, m_dir / "t.cdx");
            return std::string("written");
        } catch (const DbfError& error) {
            return std::string(error.what());
        }
    };
    CdxTagDef candidate = tagDef("NAME", "NAME");
    candidate.candidate = true;
    const std::string repeated = failure({candidate});
    EXPECT_NE(repeated.find("tag 'NAME' of 't.cdx': records "), std::string::npos) << repeated;
    EXPECT_NE(repeated.find(" have the same key, and a candidate tag holds each key once"), std::string::npos);
    EXPECT_EQ(failure({tagDef("N", "N"), tagDef("BAD", "MYUDF(NAME)")}),
              "tag 'BAD' of 't.cdx': cannot evaluate 'MYUDF(NAME)': at column 1: unknown function 'MYUDF'");
    EXPECT_EQ(failure({tagDef("N", "N", "MYUDF()")}),
              "tag 'N' of 't.cdx': FOR condition: cannot evaluate 'MYUDF()': at column 1: unknown function 'MYUDF'");
    CdxTagDef general = tagDef("NAME", "NAME");
    general.collation = "GENERAL";
    EXPECT_EQ(failure({general}), "tag 'NAME' of 't.cdx': the keys of 'NAME' follow the collation 'GENERAL', whose "
                                  "weights we do not know; only MACHINE tags can be kept");
    // "N" and "n" collide, so tag names are compared without regard to letter case.
    EXPECT_EQ(failure({tagDef("N", "N"), tagDef("n", "NAME")}), "tag 'N' of 't.cdx': the index has two tags of that name");
    EXPECT_EQ(failure({tagDef("TOO_LONG_NAME", "N")}), "tag 'TOO_LONG_NAME' of 't.cdx': a tag name has 1 to 10 letters, "
                                                     "digits and underscores and starts with a letter");

    EXPECT_EQ(test::readFile(m_dir / "t.cdx"), old);
    // Only t.dbf and t.cdx may remain; a leftover temporary file from any refused build would
    // raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 2) << "no temporary file is left";
}

TEST(CdxWriter, anEmptyTableGetsEmptyRootLeaves)
{
    test::TempDir dir;
    test::makeTable(dir / "e.dbf", {test::field("NAME", 'C', 8)}, {});
    const auto table = Table::open(dir / "e.dbf");
    writeCdx(*table, std::vector<CdxTagDef>{tagDef("NAME", "NAME")}, dir / "e.cdx");
    const auto cdx = CdxFile::open(dir / "e.cdx");
    ASSERT_EQ(cdx->tags().size(), 1u);
    EXPECT_TRUE(entriesOf(*cdx, cdx->tags()[0], ' ').empty());
    // 3072 = 1536 for the first tag header's offset, plus the header's two 512-byte pages, plus
    // one 512-byte empty root leaf.
    EXPECT_EQ(std::filesystem::file_size(dir / "e.cdx"), 3072u);
}

} // namespace
} // namespace dorvak::dbf
