// pack_test.cpp: pack and zap: which records and memos remain, what of the header
// survives, and real-world tables of each memo kind.

#include "engine/ops/pack.h"

#include "engine/dbf/byte_order.h"
#include "ops_test_support.h"

#include <gtest/gtest.h>

namespace dorvak::ops {
namespace {

using namespace ops::test;
using dorvak::test::readFile;

// An autoincrement ID with no autoincNext set; the dumps below show it numbering records from 1.
dbf::FieldSpec autoincId()
{
    dbf::FieldSpec id = fieldDef("ID", 'I');
    id.autoinc = true;
    return id;
}

// A Visual FoxPro table with an auto-increment key, a memo, a nullable number, a
// structural-index flag and a backlink: everything pack must carry over.
fs::path ordersTable(const fs::path& folder)
{
    const fs::path path = folder / "orders.dbf";
    // Records 2 and 3 (Bob and Cy) are deleted; Bob's 5000-byte memo makes the memo file shrink
    // measurably after pack, and Dan's QTY is null.
    createTable(
        path, definition({autoincId(), fieldDef("NAME", 'C', 10), fieldDef("NOTES", 'M'), fieldDef("QTY", 'N', 5, 0, true)}),
        {{Value::null(), Value::fromText("Ann"), Value::fromText("note one"), Value::fromInteger(5)},
         {Value::null(), Value::fromText("Bob"), Value::fromText(std::string(5000, 'b')), Value::fromInteger(6)},
         {Value::null(), Value::fromText("Cy"), Value::fromText("note three"), Value::fromInteger(7)},
         {Value::null(), Value::fromText("Dan"), Value::fromText("note four"), Value::null()}},
        {2, 3});
    std::string bytes = readFile(path);
    const dbf::Header header = dbf::Table::open(path)->header();
    // Sets the structural-index flag in byte 28 without creating any index file.
    bytes[28] = static_cast<char>(bytes[28] | dbf::TableFlag::StructuralIndex);
    // Writes the backlink name right after the header terminator, straight into the bytes, so only
    // pack's copying of the header can carry it over.
    bytes.replace(header.terminatorOffset + 1, 9, "sales.dbc");
    dorvak::test::writeFile(path, bytes);
    return path;
}

// The header alone, cut at the length in bytes 8-9, with bytes 1-7 (the update date and the record
// count) zeroed, since pack must change those.
std::string headerWithoutDateAndCount(const fs::path& path)
{
    std::string bytes = readFile(path);
    bytes.resize(dbf::readLe16(reinterpret_cast<const uint8_t*>(bytes.data()) + 8));
    bytes.replace(1, 7, 7, '\0');
    return bytes;
}

TEST(Pack, RemovesDeletedRecordsAndTheirMemosAndKeepsTheHeader)
{
    dorvak::test::TempDir dir;
    const fs::path path = ordersTable(dir.path());
    const std::string headerBefore = headerWithoutDateAndCount(path);
    const uintmax_t memoBefore = fs::file_size(dir / "orders.fpt");

    // Returns the number of records removed.
    EXPECT_EQ(pack(path), 2u);

    // IDs 1 and 4 are kept as they were, not renumbered.
    EXPECT_EQ(dump(path), (std::vector<std::string>{"1|Ann|note one|5", "4|Dan|note four|.NULL."}));
    EXPECT_EQ(headerWithoutDateAndCount(path), headerBefore) << "type, flags, mark, descriptors, next value, backlink";
    std::unique_ptr<dbf::Table> table = dbf::Table::open(path);
    const dbf::Header& header = table->header();
    // The header, two records and one end-of-file byte: nothing is left of the removed records.
    EXPECT_EQ(fs::file_size(path), header.headerLength + 2 * header.recordLength + 1);
    // The deleted records' memos, above all Bob's 5000 bytes, are gone from the .fpt.
    EXPECT_LT(fs::file_size(dir / "orders.fpt"), memoBefore - 4000);
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"orders.dbf", "orders.fpt"}));

    // The packed table goes on numbering and storing memos where it left off.
    table = dbf::Table::open(path, dbf::OpenOptions{.writable = true});
    table->appendRecord({{Value::null(), Value::fromText("Eve"), Value::fromText("note five"), Value::fromInteger(1)}});
    table.reset();
    EXPECT_EQ(dump(path).back(), "5|Eve|note five|1");
    // Dan's memo still reads after Eve's was stored, so the new memo did not overwrite a kept one.
    EXPECT_EQ(dump(path)[1], "4|Dan|note four|.NULL.");
}

TEST(Pack, ZapKeepsTheHeaderAndTheNextAutoincrementValue)
{
    dorvak::test::TempDir dir;
    const fs::path path = ordersTable(dir.path());
    const std::string headerBefore = headerWithoutDateAndCount(path);

    zap(path);

    EXPECT_EQ(headerWithoutDateAndCount(path), headerBefore);
    std::unique_ptr<dbf::Table> table = dbf::Table::open(path, dbf::OpenOptions{.writable = true});
    EXPECT_EQ(table->recordCount(), 0u);
    // Only the header and the end-of-file byte remain.
    EXPECT_EQ(fs::file_size(path), table->header().headerLength + 1);
    EXPECT_EQ(fs::file_size(dir / "orders.fpt"), 512u) << "the memo file keeps only its header";
    table->appendRecord({{Value::null(), Value::fromText("Eve"), Value::fromText("memo"), Value::fromInteger(1)}});
    table.reset();
    // Zap keeps the next autoincrement value, so the new record still gets 5.
    EXPECT_EQ(dump(path), (std::vector<std::string>{"5|Eve|memo|1"}));
}

TEST(Pack, AMissingMemoFileStopsPackBeforeAnythingIsWritten)
{
    dorvak::test::TempDir dir;
    const fs::path path = ordersTable(dir.path());
    fs::remove(dir / "orders.fpt");
    const std::string before = readFile(path);

    // The missing .fpt is found before any write, and the error names both files.
    expectError([&] { pack(path); }, dbf::ErrorKind::MissingMemo, {"orders.dbf", "orders.fpt"});

    EXPECT_EQ(readFile(path), before);
    // No other file appears in the folder either.
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"orders.dbf"}));
    EXPECT_NO_THROW(zap(path)) << "zap needs no memo to keep";
}

// One fixture pair: a suffix for the test name, and the table and memo fixtures.
struct RealWorldCase {
    const char* name;
    const char* table;
    const char* memo;
};

class PackRealWorld : public ::testing::TestWithParam<RealWorldCase> {};

TEST_P(PackRealWorld, KeptRecordsReadAsBeforeWithTheirMemos)
{
    dorvak::test::TempDir dir;
    const fs::path path = dorvak::test::copyFixture(std::string("realworld/") + GetParam().table, dir.path());
    const fs::path memo = dorvak::test::copyFixture(std::string("realworld/") + GetParam().memo, dir.path());
    const uint8_t typeBefore = static_cast<uint8_t>(readFile(path)[0]);
    const uintmax_t memoBefore = fs::file_size(memo);
    std::vector<std::string> expected;
    uint32_t countBefore = 0;
    {
        // Opened writable in its own scope, so the deletions reach the file before pack reopens
        // it.
        std::unique_ptr<dbf::Table> table = dbf::Table::open(path, dbf::OpenOptions{.writable = true});
        // Dumped before the deletions below; only the lines of records left undeleted go into
        // expected.
        const std::vector<std::string> lines = dump(path);
        countBefore = table->recordCount();
        for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
            // Deletes every third record, e.g. 3 and 6 of 7; records that the fixture had already
            // deleted are also left out of expected.
            if (recNo % 3 == 0)
                table->setDeleted(recNo, true);
            else if (!table->isDeleted(recNo))
                expected.push_back(lines[recNo - 1]);
        }
    }

    const uint32_t removed = pack(path);

    EXPECT_EQ(dump(path), expected);
    // The count covers both the newly deleted records and those the fixture had already deleted.
    EXPECT_EQ(removed, countBefore - expected.size());
    EXPECT_EQ(static_cast<uint8_t>(readFile(path)[0]), typeBefore);
    // Each fixture loses memo data along with the removed records.
    EXPECT_LT(fs::file_size(memo), memoBefore);
}

// One case per memo kind: a dBase III .dbt, and Visual FoxPro and FoxPro 2 .fpt files.
INSTANTIATE_TEST_SUITE_P(Fixtures, PackRealWorld,
                         ::testing::Values(RealWorldCase{"dBase3Dbt", "dbase_83.dbf", "dbase_83.dbt"},
                                           RealWorldCase{"VisualFoxPro", "dbase_30.dbf", "dbase_30.fpt"},
                                           RealWorldCase{"FoxPro2", "dbase_f5.dbf", "dbase_f5.fpt"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dorvak::ops
