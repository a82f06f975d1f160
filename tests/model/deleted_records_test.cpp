// The deleted-record set in its two forms, and the scan of the deletion flags.

#include "model/deleted_records.h"

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

namespace dorvak::model {
namespace {

using namespace dorvak::test;

// One parameter set: a test name, ascending record numbers, and which form should hold them.
struct SetCase {
    const char* name;
    std::vector<uint32_t> numbers;
    bool bitmap; // the smaller form is the bitmap
};

// Returns step, 2·step, …, count·step; everyNth(16, 1000) gives 16, 32, …, 16000.
std::vector<uint32_t> everyNth(uint32_t step, uint32_t count)
{
    std::vector<uint32_t> numbers(count);
    for (uint32_t i = 0; i < count; ++i)
        numbers[i] = (i + 1) * step;
    return numbers;
}

class DeletedSetForms : public ::testing::TestWithParam<SetCase> {};

// A list costs 4 bytes a number, and a bitmap costs one 8-byte word for each 64 records up to the
// highest. For everyNth(32, 1000) both are 4000 bytes, and the tie stays a list. For everyNth(16,
// 1000) the list is 4000 bytes against a 2000-byte bitmap, so the bitmap wins.
TEST_P(DeletedSetForms, KeepTheNumbersInTheSmallerForm)
{
    const SetCase& c = GetParam();
    DeletedRecords set;
    set.assign(c.numbers);
    EXPECT_EQ(set.size(), static_cast<qint64>(c.numbers.size()));
    EXPECT_EQ(set.isEmpty(), c.numbers.empty());
    EXPECT_EQ(set.numbers(), c.numbers);
    for (const uint32_t n : c.numbers) {
        EXPECT_TRUE(set.contains(n)) << n;
        // Checks the following number only when it is absent, which catches a bit set one place
        // off at word edges.
        if (!std::binary_search(c.numbers.begin(), c.numbers.end(), n + 1)) {
            EXPECT_FALSE(set.contains(n + 1)) << n + 1;
        }
    }
    // Record numbers start at 1, so 0 is never in the set.
    EXPECT_FALSE(set.contains(0));

    const size_t listBytes = c.numbers.size() * sizeof(uint32_t);
    const size_t bitmapBytes = c.numbers.empty() ? 0 : (c.numbers.back() + 63) / 64 * sizeof(uint64_t);
    EXPECT_EQ(set.memoryBytes(), c.bitmap ? bitmapBytes : listBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeletedSetForms,
    ::testing::Values(SetCase{"NoRecordIsDeleted", {}, false},
                      SetCase{"AFewRecordsOfABigTableStayAList", {3, 500000, 9999999}, false},
                      // Four bytes a number against one bit a record: even at one in 32.
                      SetCase{"OneRecordIn32StaysAList", everyNth(32, 1000), false},
                      SetCase{"OneRecordIn16BecomesABitmap", everyNth(16, 1000), true},
                      SetCase{"ARunAcrossWordEdgesBecomesABitmap", [] {
                                  std::vector<uint32_t> run(200);
                                  // 200 numbers as a list take 800 bytes, against 5 words or 40
                                  // bytes as a bitmap.
                                  std::iota(run.begin(), run.end(), 60u); // 60..259: records 64/65, 128/129 ...
                                  return run;
                              }(),
                              true}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

TEST(DeletedSet, InsertAndRemoveKeepTheOrderAndTheCountInBothForms)
{
    // Every even number from 2 to 200 makes a bitmap: 400 bytes as a list against 32 as words. The
    // pair {10, 20} stays a list, so every step below runs in both forms.
    for (const bool dense : {false, true}) {
        SCOPED_TRACE(dense ? "bitmap" : "list");
        DeletedRecords set;
        set.assign(dense ? everyNth(2, 100) : std::vector<uint32_t>{10, 20});
        const qint64 before = set.size();
        set.insert(0); // no record 0
        set.insert(dense ? 4 : 10); // already there
        EXPECT_EQ(set.size(), before);
        set.insert(5);
        set.insert(1000); // past the end of the bitmap: it grows
        EXPECT_TRUE(set.contains(5));
        EXPECT_TRUE(set.contains(1000));
        EXPECT_EQ(set.size(), before + 2);
        // Removing an absent number leaves the count unchanged, as the next check shows.
        set.remove(999); // not there
        set.remove(5);
        EXPECT_FALSE(set.contains(5));
        EXPECT_EQ(set.size(), before + 1);
        const std::vector<uint32_t> numbers = set.numbers();
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
        EXPECT_EQ(numbers.back(), 1000u);
        set.clear();
        EXPECT_TRUE(set.isEmpty());
        EXPECT_FALSE(set.contains(1000));
    }
}

// These files have no real header. The scan relies only on the layout it is given, reading the
// first byte of each record as the flag.
class DeletionFlagScan : public ::testing::Test {
protected:
    /// A file of `count` records of `length` bytes after a header of 16, flagged "*" where listed.
    std::filesystem::path rawTable(uint32_t count, uint32_t length, const std::vector<uint32_t>& deleted)
    {
        // Spaces everywhere, with record n's flag at 16 + (n−1)·length; rawTable(3, 10) puts
        // record 3's flag at byte 36.
        std::string bytes(16 + size_t{count} * length, ' ');
        for (const uint32_t n : deleted)
            bytes[16 + size_t{n - 1} * length] = '*';
        const auto path = dir / "raw.dbf";
        writeFile(path, bytes);
        return path;
    }

    TempDir dir;
};

TEST_F(DeletionFlagScan, FindsWhatTheEnginesScanFinds)
{
    const auto file = makeTable(dir / "t.dbf", {field("NAME", 'C', 10)},
                                {{text("a")}, {text("b")}, {text("c")}, {text("d")}, {text("e")}, {text("f")}}, {2, 5});
    const dbf::Header header = dbf::Table::open(file)->header();
    // The layout holds header length, record length and record count, in that order.
    const RecordLayout layout{header.headerLength, header.recordLength, header.recordCount};
    EXPECT_EQ(scanDeletionFlags(file, layout), (std::vector<uint32_t>{2, 5}));
    // The scan must agree with the engine's own scan of the same file.
    EXPECT_EQ(scanDeletionFlags(file, layout), dbf::ScanDeletedRecords(file));
}

TEST_F(DeletionFlagScan, ReadsAcrossChunksAndStopsAtTheEndOfTheFile)
{
    // 1 MB chunks hold 149796 records of 7 bytes: flags on both sides of the first edge.
    const std::vector<uint32_t> deleted{1, 149796, 149797, 400000};
    const auto file = rawTable(400000, 7, deleted);
    // 1 048 576 / 7 = 149 796.6, so record 149 797 starts at byte 1 048 588 and lies wholly in the
    // second chunk, while 149 796 ends in the first.
    EXPECT_EQ(scanDeletionFlags(file, {16, 7, 400000}), deleted);
    // A header promising more records than the file holds is read as far as the file goes.
    EXPECT_EQ(scanDeletionFlags(file, {16, 7, 500000}), deleted);
}

TEST_F(DeletionFlagScan, ACutLastRecordCountsWhenItsFlagIsInTheFile)
{
    auto file = rawTable(3, 10, {1, 3});
    // The 37-byte file ends with byte 36, which is record 3's flag.
    std::filesystem::resize_file(file, 16 + 2 * 10 + 1); // record 3 keeps its flag byte only
    EXPECT_EQ(scanDeletionFlags(file, {16, 10, 3}), (std::vector<uint32_t>{1, 3}));
    // At 36 bytes record 3's flag is gone, so only record 1 is found.
    std::filesystem::resize_file(file, 16 + 2 * 10);
    EXPECT_EQ(scanDeletionFlags(file, {16, 10, 3}), (std::vector<uint32_t>{1}));
}

TEST_F(DeletionFlagScan, StopsWhenCancelledAndNamesAMissingFile)
{
    const auto file = rawTable(10, 5, {2});
    const std::atomic<bool> cancelled{true};
    // A flag already set before the scan starts yields an empty result.
    EXPECT_TRUE(scanDeletionFlags(file, {16, 5, 10}, &cancelled).empty());
    EXPECT_TRUE(scanDeletionFlags(file, {16, 0, 10}).empty()) << "a record length of 0 reads nothing";
    try {
        scanDeletionFlags(dir / "gone.dbf", {16, 5, 10});
        FAIL() << "no error for a missing file";
    } catch (const dbf::DbfError& error) {
        // A missing file raises an Io error whose message contains the file name.
        EXPECT_EQ(error.kind(), dbf::ErrorKind::Io);
        EXPECT_NE(std::string(error.what()).find("gone.dbf"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace dorvak::model
