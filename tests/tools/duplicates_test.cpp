// Delete duplicates over a small table that holds the awkward cases: texts that
// differ only in letter case or in trailing blanks, NULLs, and a record that was
// already marked deleted.
#include "tools/duplicates.h"

#include "engine/dbf/table.h"
#include "engine/sql/connection.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>

namespace dorvak::tools {
namespace {

using namespace dorvak::test;

// NAME V(10) nullable, QTY N(5) nullable:
//   1 "abc" 1 | 2 "ABC" 1 | 3 NULL 2 | 4 NULL 2 | 5 "abc  " 1 | 6 "abc" 1 (deleted) | 7 "xyz" NULL | 8 "xyz" NULL
std::filesystem::path makeSample(const TempDir& dir)
{
    // A default-constructed Value stands for NULL in the rows below.
    const dbf::Value null;
    return makeTable(dir / "dups.dbf", {field("NAME", 'V', 10, 0, true), field("QTY", 'N', 5, 0, true)},
                     {{text("abc"), integer(1)},
                      {text("ABC"), integer(1)},
                      {null, integer(2)},
                      {null, integer(2)},
                      {text("abc  "), integer(1)},
                      {text("abc"), integer(1)},
                      {text("xyz"), null},
                      {text("xyz"), null}},
                     {6});
}

// Reopens the file, so only deletions that reached the disk are counted.
std::set<uint32_t> deletedRecords(const std::filesystem::path& file)
{
    auto table = dbf::Table::open(file);
    std::set<uint32_t> out;
    for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo)
        if (table->isDeleted(recNo))
            out.insert(recNo);
    return out;
}

struct Case {
    const char* name;
    std::vector<DuplicateField> fields;
    bool caseSensitive;
    bool keepLast;
    // Records the run newly marks; record 6, already deleted, is not counted.
    int64_t marked;
    std::set<uint32_t> deleted; // afterwards, record 6 included
};

class DeleteDuplicates : public ::testing::TestWithParam<Case> {};

TEST_P(DeleteDuplicates, MarksAllButOneRecordOfEachGroup)
{
    const Case& c = GetParam();
    TempDir dir;
    const auto file = makeSample(dir);
    sql::Connection connection(dir.path());
    EXPECT_EQ(deleteDuplicates(connection, QString::fromStdString(file.string()), c.fields, c.caseSensitive, c.keepLast),
              c.marked);
    EXPECT_EQ(deletedRecords(file), c.deleted);
}

const std::vector<DuplicateField> BothFields = {{"NAME", 'V'}, {"QTY", 'N'}};

// In the first case the abc group is records 1, 2 and 5 (case and trailing blanks ignored, 6
// already deleted), keeping 1 marks 2 and 5, the NULL pair marks 4 and the xyz pair marks 8: four
// in all; with the case rule ABC stands alone, so only 4, 5 and 8 are marked.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteDuplicates,
    ::testing::Values(
        Case{"case_and_trailing_blanks_do_not_count_nulls_are_equal", BothFields, false, false, 4, {2, 4, 5, 6, 8}},
        Case{"keep_last_keeps_the_highest_record", BothFields, false, true, 4, {1, 2, 3, 6, 7}},
        Case{"with_the_case_rule_abc_and_ABC_differ", BothFields, true, false, 3, {4, 5, 6, 8}},
        Case{"one_field_only", {{"QTY", 'N'}}, false, false, 4, {2, 4, 5, 6, 8}},
        Case{"name_only_with_the_case_rule", {{"NAME", 'V'}}, true, false, 3, {4, 5, 6, 8}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Records marked by the first run no longer count, so the second run finds no group with more than
// one record and marks none.
TEST(DeleteDuplicatesRun, ASecondRunFindsNothingMore)
{
    TempDir dir;
    const auto file = makeSample(dir);
    sql::Connection connection(dir.path());
    const QString name = QString::fromStdString(file.string());
    EXPECT_EQ(deleteDuplicates(connection, name, BothFields, false, false), 4);
    EXPECT_EQ(deleteDuplicates(connection, name, BothFields, false, false), 0);
}

} // namespace
} // namespace dorvak::tools
