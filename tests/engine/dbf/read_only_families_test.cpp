// read_only_families_test.cpp: families read but not written here (dBase II,
// dBase 7, tables without fields), and what other tools leave in a header or
// after the records that readers still read.
//
// No real dBase II or dBase 7 table is at hand: those tables are made by hand
// from the format facts (hand_made_tables.h says how).

#include "engine/dbf/table.h"

#include "engine/dbf/date_time.h"
#include "engine/dbf/hand_made_tables.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::dbf {
namespace {

/// A Character value without the blanks that fill its field.
std::string trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

using namespace dorvak::test;

void expectReadOnly(const std::filesystem::path& path, const std::string& family)
{
    try {
        Table::open(path, OpenOptions{.writable = true});
        ADD_FAILURE() << family << " opened for writing";
    } catch (const DbfError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Unsupported);
        EXPECT_NE(std::string(error.what()).find("is " + family + "; it can be read but not changed here"),
                  std::string::npos)
            << error.what();
    }
}

// The first field's name "NAME" stands where a dBase III header keeps its header
// length (0x414E = 16718) and record length: with a file larger than that, it
// passed for a dBase III header and the table was called corrupted.
TEST(ReadOnlyFamilies, DBase2IsReadByItsOwnLayoutEvenWhenItsBytesPassForDBase3)
{
    TempDir dir;
    const std::vector<HandField> fields = {{"NAME", 'C', 120}, {"QTY", 'N', 6}, {"OK", 'L', 1}};
    std::vector<std::vector<std::string>> records;
    for (int idx = 1; idx <= 140; ++idx)
        records.push_back({"row " + std::to_string(idx), std::string(6 - std::to_string(idx).size(), ' ') +
                                                            std::to_string(idx), idx % 2 ? "T" : "F"});
    const auto path = writeBytes(dir / "two.dbf", dBase2Bytes(fields, records));
    ASSERT_GT(std::filesystem::file_size(path), 16718u);

    const auto table = Table::open(path);
    EXPECT_EQ(table->layout(), Layout::DBase2);
    EXPECT_TRUE(table->problems().empty());
    ASSERT_EQ(table->recordCount(), 140u);
    ASSERT_EQ(table->userFields().size(), 3u);
    EXPECT_EQ(trimmed(table->value(1, 0).bytes), "row 1");
    EXPECT_EQ(table->value(140, 1).integer, 140);
    EXPECT_TRUE(table->value(139, 2).logical);
    expectReadOnly(path, "a dBase II table");
}

TEST(ReadOnlyFamilies, DBase7FieldsAreReadInTheirBigEndianForms)
{
    TempDir dir;
    const std::vector<HandField> fields = {
        {"ID", '+', 4}, {"A_LONG_DBASE7_FIELD_NAME", 'C', 10}, {"QTY", 'I', 4}, {"PRICE", 'O', 8}, {"AT", '@', 8}};
    const int32_t day = julianDayOfValidDate({2024, 3, 5});
    const double at = day * 86400000.0 + (14 * 3600 + 7 * 60 + 9) * 1000.0;
    const std::vector<std::vector<std::string>> records = {
        {dBase7Long(1), "first", dBase7Long(-5), dBase7Double(2.5), dBase7Double(at)},
        {dBase7Long(2), "second", dBase7Long(70000), dBase7Double(-1.25), std::string(8, '\0')},
    };
    for (const uint8_t fileType : {uint8_t{0x04}, uint8_t{0x8C}}) {
        const auto path = writeBytes(dir / "seven.dbf", dBase7Bytes(fields, records, fileType));
        const auto table = Table::open(path);
        EXPECT_EQ(table->layout(), Layout::DBase7);
        EXPECT_EQ(table->header().languageDriver, "DB437US0");
        ASSERT_EQ(table->recordCount(), 2u);
        EXPECT_EQ(table->fields()[1].name, "A_LONG_DBASE7_FIELD_NAME");
        EXPECT_TRUE(table->fields()[0].isAutoinc());
        EXPECT_EQ(table->value(1, 0).integer, 1);
        EXPECT_EQ(table->value(2, 0).integer, 2);
        EXPECT_EQ(trimmed(table->value(2, 1).bytes), "second");
        EXPECT_EQ(table->value(1, 2).integer, -5);
        EXPECT_EQ(table->value(2, 2).integer, 70000);
        EXPECT_EQ(table->value(1, 3).number, 2.5);
        EXPECT_EQ(table->value(2, 3).number, -1.25);
        const Value stamp = table->value(1, 4);
        EXPECT_EQ(stamp.kind, Value::Kind::DateTime);
        EXPECT_EQ(stamp.julianDay, day);
        EXPECT_EQ(stamp.milliseconds, (14 * 3600 + 7 * 60 + 9) * 1000);
        EXPECT_TRUE(table->value(2, 4).blank);
        expectReadOnly(path, "a dBase 7 table");
    }
}

// A shapefile's attribute table may have no fields: records of their deletion flag alone.
TEST(ReadOnlyFamilies, ATableWithoutFieldsOpensWithItsRecords)
{
    TempDir dir;
    const auto path = writeBytes(dir / "shapes.dbf", dBase3Bytes(0x57, {}, {{}, {}, {}}));
    const auto table = Table::open(path);
    EXPECT_TRUE(table->userFields().empty());
    EXPECT_EQ(table->recordCount(), 3u);
    EXPECT_TRUE(table->problems().empty());
    expectReadOnly(path, "a table without fields");
}

TEST(ReadOnlyFamilies, ARecordLengthOneByteShortIsReadByTheDescriptorsWhenTheFileHoldsThem)
{
    TempDir dir;
    const std::vector<HandField> fields = {{"NAME", 'C', 5}, {"QTY", 'N', 3}};
    const std::vector<std::vector<std::string>> records = {{"ab", "  1"}, {"cd", " 22"}, {"ef", "333"}};
    {
        const auto path = writeBytes(dir / "short.dbf", dBase3Bytes(0x03, fields, records, 8));
        const auto table = Table::open(path);
        EXPECT_EQ(table->header().recordLength, 9u);
        EXPECT_EQ(table->header().statedRecordLength, 8u);
        ASSERT_EQ(table->recordCount(), 3u);
        EXPECT_EQ(trimmed(table->value(3, 0).bytes), "ef");
        EXPECT_EQ(table->value(3, 1).integer, 333);
        ASSERT_EQ(table->problems().size(), 1u);
        EXPECT_NE(table->problems()[0].message.find("record length 8 is one byte short of the 9"), std::string::npos)
            << table->problems()[0].message;
    }
    {
        // The file cut inside the last record's extra byte: the descriptors are not borne out.
        std::string bytes = dBase3Bytes(0x03, fields, records, 8);
        bytes.resize(bytes.size() - 3);
        const auto path = writeBytes(dir / "cut.dbf", bytes);
        EXPECT_THROW(Table::open(path), DbfError);
    }
}

TEST(ReadOnlyFamilies, BytesAfterTheLastRecordAreReportedAndTheRecordsRead)
{
    TempDir dir;
    const std::vector<HandField> fields = {{"NAME", 'C', 5}};
    const auto path = writeBytes(dir / "tail.dbf", dBase3Bytes(0x03, fields, {{"ab"}, {"cd"}}) + "xyz");
    const auto table = Table::open(path);
    ASSERT_EQ(table->recordCount(), 2u);
    EXPECT_EQ(trimmed(table->value(2, 0).bytes), "cd");
    ASSERT_EQ(table->problems().size(), 1u);
    EXPECT_NE(table->problems()[0].message.find("4 bytes follow the last of its 2 records"), std::string::npos)
        << table->problems()[0].message;
}

} // namespace
} // namespace dorvak::dbf
