// realworld_test.cpp: tables written by other programs, read with the record
// counts, field lists and values their own summaries record.

#include "engine/dbf/table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace dorvak::dbf {
namespace {

// Every table and summary is looked up under the realworld directory of DORVAK_FIXTURES; a
// Sample's file may add a subdirectory, as foxprodb/ does.
const std::filesystem::path RealWorld = std::filesystem::path(DORVAK_FIXTURES) / "realworld";

// What readSummary gathers from a summary file: the record count, whether a memo file is expected,
// and each field's name, one-letter type, width and decimals in the summary's order, which the
// test compares position by position with userFields().
struct Summary {
    uint32_t records = 0;
    bool memo = false;
    struct FieldLine {
        std::string name;
        char type;
        int width;
        int decimals;
    };
    std::vector<FieldLine> fields;
};

// The summaries list "Records: N", "Memo File: true" and one line per field.
Summary readSummary(const std::filesystem::path& path)
{
    Summary summary;
    std::ifstream in(path);
    std::string line;
    // A field line is four whitespace-separated columns with nothing after them: a name without
    // blanks, one upper-case type letter, the width and the decimals, for example "NAME C 25 0";
    // any other line is ignored.
    const std::regex fieldLine(R"(^(\S+)\s+([A-Z])\s+(\d+)\s+(\d+)\s*$)");
    std::smatch match;
    while (std::getline(in, line)) {
        // rfind at position 0 can only match at the start, so this is a starts-with test;
        // substr(8) drops the eight characters of "Records:" and stoul skips the blanks before the
        // number. A summary without this line leaves the count at 0.
        if (line.rfind("Records:", 0) == 0)
            summary.records = static_cast<uint32_t>(std::stoul(line.substr(8)));
        else if (line.rfind("Memo File:", 0) == 0)
            summary.memo = line.find("true") != std::string::npos;
        else if (std::regex_match(line, match, fieldLine))
            summary.fields.push_back({match[1], match[2].str()[0], std::stoi(match[3]), std::stoi(match[4])});
    }
    return summary;
}

class RealWorldSummary : public ::testing::TestWithParam<const char*> {};

TEST_P(RealWorldSummary, headerAndFieldsMatchTheSummary)
{
    const std::string name = GetParam();
    const Summary summary = readSummary(RealWorld / (name + "_summary.txt"));
    // Guards against a missing or unreadable summary, which would give zero field lines and so
    // nothing to compare the fields with.
    ASSERT_FALSE(summary.fields.empty());
    auto table = Table::open(RealWorld / (name + ".dbf"));
    EXPECT_EQ(table->recordCount(), summary.records);
    // memoFile() is null when the table has no memo file, so this compares its presence with the
    // summary's Memo File line.
    EXPECT_EQ(table->memoFile() != nullptr, summary.memo);
    // cp1251 is the one table here allowed to report problems; the streamed message is only
    // evaluated when the check fails, and then problems() is not empty.
    EXPECT_TRUE(table->problems().empty() || name == "cp1251") << table->problems()[0].message;
    ASSERT_EQ(table->userFields().size(), summary.fields.size());
    for (size_t pos = 0; pos < summary.fields.size(); ++pos) {
        // userFields() holds indices into fields(); a field left out of it, such as the _NullFlags
        // field the table tests create, is not compared with any summary line.
        const Field& field = table->fields()[table->userFields()[pos]];
        SCOPED_TRACE(summary.fields[pos].name);
        EXPECT_EQ(field.name, summary.fields[pos].name);
        EXPECT_EQ(field.type, summary.fields[pos].type);
        EXPECT_EQ(field.width, summary.fields[pos].width);
        EXPECT_EQ(field.decimals, summary.fields[pos].decimals);
    }
    // Every value of every record decodes.
    Value value;
    // Record numbers start at 1. read decodes into one reused Value; only an exception fails this
    // loop, since the values themselves are not compared.
    for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
        for (int fieldIdx : table->userFields())
            table->read(recNo, fieldIdx, value);
    }
}

// Each name stands for both name.dbf and name_summary.txt in the directory above.
INSTANTIATE_TEST_SUITE_P(Fixtures, RealWorldSummary,
                         ::testing::Values("cp1251", "dbase_03", "dbase_30", "dbase_83", "dbase_f5"));

struct Sample {
    const char* file;
    uint32_t recNo;
    const char* field;
    std::string display; // Value::toDisplayString with trailing blanks removed
};

// Only trailing spaces go, so the CR LF that ends the CLASSES memo below stays part of the
// expected text.
std::string trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

TEST(RealWorldValues, sampleValuesReadAsTheirWritersStoredThem)
{
    // Expected texts are toDisplayString output: logical values as .T. and .F., dates as
    // YYYY-MM-DD, datetimes with the time after a blank, and a blank value as an empty string, as
    // ACQVALUE shows.
    const std::vector<Sample> samples = {
        // dbase_83: the first and the tenth record as their summary records them.
        {"dbase_83.dbf", 1, "ID", "87"},
        {"dbase_83.dbf", 1, "NAME", "Assorted Petits Fours"},
        {"dbase_83.dbf", 1, "THUMBNAIL", "graphics/00000001/t_1.jpg"},
        {"dbase_83.dbf", 1, "WEIGHT", "5.51"},
        {"dbase_83.dbf", 1, "TAXABLE", ".T."},
        {"dbase_83.dbf", 10, "CODE", "AB01"},
        {"dbase_83.dbf", 10, "PRICE", "37.95"},
        {"dbase_83.dbf", 10, "TAXABLE", ".F."},
        {"dbase_83.dbf", 10, "ACTIVE", ".T."},
        // Visual FoxPro with memo, date and datetime fields.
        {"dbase_30.dbf", 1, "ACCESSNO", "1999.1"},
        {"dbase_30.dbf", 1, "CATDATE", "1999-03-05"},
        {"dbase_30.dbf", 1, "CLASSES", "Domestic Life\r\nWeddings\r\n"},
        {"dbase_30.dbf", 1, "UPDATED", "2006-04-20 17:13:05"},
        {"dbase_30.dbf", 1, "INSVALUE", "1000000"},
        {"dbase_30.dbf", 1, "ACQVALUE", ""},
        {"dbase_30.dbf", 1, "WEBINCLUDE", ".F."},
        {"dbase_03.dbf", 1, "Point_ID", "0507121"},
        {"dbase_03.dbf", 1, "Date_Visit", "2005-07-12"},
        {"dbase_03.dbf", 1, "Max_PDOP", "5.2"},
        {"dbase_f5.dbf", 1, "NOM", "joan-ramon"},
        {"dbase_f5.dbf", 1, "DATN", "1951-01-13"},
        {"cp1251.dbf", 1, "NAME", "амбулаторно-поликлиническое"},
        {"cp1251.dbf", 3, "NAME", "НИИ"},
        // A database container's tables: memo file named in upper case (.FPT).
        {"foxprodb/calls.dbf", 1, "CALL_ID", "1"},
        {"foxprodb/calls.dbf", 1, "CALL_DATE", "1994-11-21 13:35:39"},
        {"foxprodb/calls.dbf", 1, "CALL_TIME", "1899-12-30 13:35:39"},
        {"foxprodb/calls.dbf", 1, "NOTES", "Nancy told me about their blends. Thinking about it. Should call back later."},
        {"foxprodb/contacts.dbf", 1, "ADDRESS", "507 - 20th Ave. E.\r\nApt. 2A"},
        {"foxprodb/setup.dbf", 2, "VALUE", "8"},
        {"foxprodb/FOXPRO-DB-TEST.DBC", 2, "OBJECTNAME", "TransactionLog"},
    };
    // Each sample opens its table anew; fieldIndex gives a negative index for a name it cannot
    // find, which stops that sample before value() is called.
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::string(s.file) + " record " + std::to_string(s.recNo) + " " + s.field);
        auto table = Table::open(RealWorld / s.file);
        const int fieldIdx = table->fieldIndex(s.field);
        ASSERT_GE(fieldIdx, 0);
        EXPECT_EQ(trimmed(table->value(s.recNo, fieldIdx).toDisplayString()), s.display);
    }
}

TEST(RealWorldValues, memoOfTheDBase3TableRunsToItsTerminator)
{
    auto table = Table::open(RealWorld / "dbase_83.dbf");
    // DESC is a memo field; checking its first and last sentences shows the read neither stops
    // early nor carries bytes past the memo's end.
    const std::string memo = table->value(1, table->fieldIndex("DESC")).bytes;
    EXPECT_EQ(memo.rfind("Our Original assortment...a little taste of heaven for everyone.", 0), 0u);
    const std::string end = "Plum Squares, Milk chocolate squares, and Raspberry Blanc.";
    ASSERT_GT(memo.size(), end.size());
    EXPECT_EQ(memo.substr(memo.size() - end.size()), end);
}

TEST(RealWorldValues, backlinksAreReadAndResolvedWithoutRegardToCase)
{
    // calls.dbf stores its backlink in lower case while the container file is named
    // FOXPRO-DB-TEST.DBC, and a strict open still succeeds.
    auto calls = Table::open(RealWorld / "foxprodb/calls.dbf", OpenOptions{.strict = true});
    EXPECT_EQ(calls->header().backlink, "foxpro-db-test.dbc");
    auto cp1251 = Table::open(RealWorld / "cp1251.dbf");
    EXPECT_EQ(cp1251->header().backlink, "odb.dbc");
    // The same cp1251 table opens by default but not strictly, so strict mode turns what is wrong
    // with this backlink into a DbfError.
    EXPECT_THROW(Table::open(RealWorld / "cp1251.dbf", OpenOptions{.strict = true}), DbfError);
}

} // namespace
} // namespace dorvak::dbf
