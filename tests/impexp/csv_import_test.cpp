// csv_import_test.cpp: the CSV import: the empty-file rule, tables made from the
// names and types rows, how lines split, the rows chosen, refused records,
// existing destinations, names from the file that cannot name a field, and
// progress.

#include "impexp/csv_import.h"

#include "engine/dbf/table.h"
#include "engine/ops/ops_test_support.h"
#include "impexp_test_support.h"

#include <gtest/gtest.h>

#include <QString>

namespace dorvak::impexp {
namespace {

namespace fs = std::filesystem;
using dbf::Value;
using dorvak::ops::test::dump;
using dorvak::test::RecordingProgress;
using dorvak::test::q;
using dorvak::test::structure;
using dorvak::test::TempDir;
using dorvak::test::writeFile;

/// Imports `csv` (written to data.csv) into out.dbf with the names row; the
/// types row when `types`; data from `startRow`.
QString importText(const TempDir& dir, const std::string& csv, bool types, int startRow,
                   Progress* progress = nullptr, int rowCount = 0, const QString& delimiter = ";")
{
    writeFile(dir / "data.csv", csv);
    return ImportCSV(startRow, rowCount, q(dir / "data.csv"), progress, types, true, delimiter, q(dir / "out.dbf"));
}

TEST(ImportCSV, AFileOfFewerThanTwoLinesIsEmptyAndCreatesNothing)
{
    for (const std::string csv : {"", "a;b;c\r\n", "a;b;c"}) {
        TempDir dir;
        EXPECT_EQ(importText(dir, csv, false, 2), "CSV file is empty!") << csv;
        EXPECT_FALSE(fs::exists(dir / "out.dbf"));
    }
}

TEST(ImportCSV, NamesAndTypesRowsMakeTheTable)
{
    TempDir dir;
    const std::string csv = "id;name;qty;price;note;extra\r\n"
                            "Integer autoinc(4,0);Character(10,0);Numeric(10,2);Double(8,2);Varchar(20,0)\r\n"
                            "99;Ann;12.5;3.25;n1;x\r\n"
                            "99;Bob;-1;0.5;n2;y\r\n";
    EXPECT_EQ(importText(dir, csv, true, 3), "");

    // Double(8,2) becomes B(2); a type outside the list and a missing type both
    // become Character(254,0); the auto-increment column ignores the file.
    EXPECT_EQ(structure(dir / "out.dbf"),
              (std::vector<std::string>{"ID I4 autoinc", "NAME C10", "QTY N10.2", "PRICE B8.2", "NOTE C254",
                                        "EXTRA C254"}));
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"0|Ann|12.5|3.25|n1|x", "1|Bob|-1|0.5|n2|y"}));
}

TEST(ImportCSV, WithoutANamesRowTheFieldsAreNumbered)
{
    TempDir dir;
    writeFile(dir / "data.csv", "1;2;3\r\n4;5;6\r\n");
    EXPECT_EQ(ImportCSV(1, 0, q(dir / "data.csv"), nullptr, true, false, ";", q(dir / "out.dbf")), "");
    EXPECT_EQ(structure(dir / "out.dbf"), (std::vector<std::string>{"FIELD1 C254", "FIELD2 C254", "FIELD3 C254"}));
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"1|2|3", "4|5|6"}));
}

struct SplitCase {
    const char* what;
    std::string line;
    std::vector<std::string> values; // a|b|c as stored (".NULL." never: every field is character)
};

void PrintTo(const SplitCase& test, std::ostream* out)
{
    *out << test.what;
}

class CsvSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplitting, ValuesArriveAsStored)
{
    TempDir dir;
    ASSERT_EQ(importText(dir, "a;b;c\r\n" + GetParam().line + "\r\n", false, 2), "");
    std::unique_ptr<dbf::Table> table = dbf::Table::open(dir / "out.dbf");
    ASSERT_EQ(table->recordCount(), 1u);
    for (int column = 0; column < 3; ++column) {
        std::string text = table->value(1, table->userFields()[column]).bytes;
        text.erase(text.find_last_not_of(' ') + 1);
        EXPECT_EQ(text, GetParam().values[column]) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ImportCSV, CsvSplitting,
    testing::Values(
        SplitCase{"plain values keep their blanks", " x ;y;z", {" x", "y", "z"}},
        SplitCase{"a quoted delimiter does not split", "\"1;2\";y;z", {"1;2", "y", "z"}},
        SplitCase{"a doubled quote stands for one", "\"say \"\"hi\"\"\";y;z", {"say \"hi\"", "y", "z"}},
        SplitCase{"a quote inside a plain value is kept", "ab\"c;y;z", {"ab\"c", "y", "z"}},
        SplitCase{"text after the closing quote stays with its value", "\"ab\"cd;y;z", {"abcd", "y", "z"}},
        SplitCase{"a trailing delimiter gives a last empty value", "x;y;", {"x", "y", ""}},
        SplitCase{"missing values are empty", "x", {"x", "", ""}},
        SplitCase{"a pilcrow becomes CR LF", "l1\xB6l2;y;z", {"l1\r\nl2", "y", "z"}},
        SplitCase{"a lone CR is dropped", "x\ry;y;z", {"xy", "y", "z"}},
        SplitCase{"bytes are read in the ANSI code page", "caf\xE9;\xC3\xA9;z", {"caf\xC3\xA9", "\xC3\x83\xC2\xA9", "z"}}),
    [](const testing::TestParamInfo<SplitCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(ImportCSV, OnlyTheFirstDelimiterCharacterSplitsValuesAndTabIsWrittenBackslashT)
{
    TempDir dir;
    EXPECT_EQ(importText(dir, "a;;b\r\nx;y\r\n", false, 2, nullptr, 0, ";;"), "");
    // The names row splits at ";;", the values at every ";".
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"x|y"}));
    // So a line written with ";;" has more values than fields, which stops the import.
    TempDir doubled;
    EXPECT_EQ(importText(doubled, "a;;b\r\nx;;y\r\n", false, 2, nullptr, 0, ";;"),
              "data.csv: line 2: more values (3) than fields (2)");

    TempDir tabs;
    EXPECT_EQ(importText(tabs, "a\tb\r\nx\ty\r\n", false, 2, nullptr, 0, "\\T"), "");
    EXPECT_EQ(dump(tabs / "out.dbf"), (std::vector<std::string>{"x|y"}));
}

TEST(ImportCSV, StartRowAndRowCountChooseTheLines)
{
    TempDir dir;
    std::string csv = "n\r\n";
    for (int line = 2; line <= 20; ++line)
        csv += "v" + std::to_string(line) + "\n"; // LF alone ends a line too
    EXPECT_EQ(importText(dir, csv, false, 2, nullptr, 10), "");
    std::vector<std::string> expected;
    for (int line = 2; line <= 11; ++line)
        expected.push_back("v" + std::to_string(line));
    EXPECT_EQ(dump(dir / "out.dbf"), expected);
}

TEST(ImportCSV, EmptyLinesAreSkipped)
{
    TempDir dir;
    EXPECT_EQ(importText(dir, "a\r\nx\r\n\r\n\r\ny\r\n", false, 2), "");
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"x", "y"}));
}

TEST(ImportCSV, ADestinationNamedWithoutExtensionIsItsDbfFile)
{
    // The second import must find out.dbf and append, not try to create it again.
    TempDir dir;
    writeFile(dir / "data.csv", "a\r\nx\r\n");
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(ImportCSV(2, 0, q(dir / "data.csv"), nullptr, false, true, ";", q(dir / "out")), "");
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"x", "x"}));
}

TEST(ImportCSV, AValueTheFieldCannotTakeIsNullAndARefusedRecordIsSkipped)
{
    TempDir dir;
    RecordingProgress progress;
    const std::string csv = "name;qty\r\nCharacter(5,0);Numeric(3,0)\r\n"
                            "a;1\r\n"
                            "b;many\r\n"  // not a number: NULL
                            "c;12345\r\n" // too wide: the record is refused
                            "d;4\r\n"
                            "e;99999\r\n";
    const QString error = importText(dir, csv, true, 3, &progress);

    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"a|1", "b|.NULL.", "d|4"}));
    ASSERT_EQ(progress.warnings.size(), 2u);
    EXPECT_TRUE(progress.warnings[0].startsWith("Error in row # 4:\r\n")) << progress.warnings[0].toStdString();
    EXPECT_TRUE(progress.warnings[0].contains("QTY")) << progress.warnings[0].toStdString();
    EXPECT_TRUE(progress.warnings[1].startsWith("Error in row # 6:\r\n"));
    EXPECT_EQ(error, progress.warnings[1]) << "the error holds the last refused record";
}

TEST(ImportCSV, ARefusedRecordAmongManyLeavesTheOthersInOrder)
{
    // Records are written in batches; a refused one must not take its batch along.
    TempDir dir;
    std::string csv = "qty\r\nNumeric(4,0)\r\n";
    std::vector<std::string> expected;
    for (int n = 0; n < 3000; ++n) {
        const bool refused = n == 1500;
        csv += (refused ? "123456" : std::to_string(n)) + "\r\n";
        if (!refused)
            expected.push_back(std::to_string(n));
    }
    EXPECT_TRUE(importText(dir, csv, true, 3).startsWith("Error in row # 1502:"));
    EXPECT_EQ(dump(dir / "out.dbf"), expected);
}

TEST(ImportCSV, AnExistingTableTakesTheColumnsByPosition)
{
    TempDir dir;
    using ops::test::fieldDef;
    auto id = fieldDef("ID", 'I');
    id.autoinc = true;
    ops::test::createTable(dir / "out.dbf",
                           ops::test::definition({id, fieldDef("NAME", 'C', 6), fieldDef("BORN", 'D'),
                                                  fieldDef("OK", 'L')}),
                           {{Value::null(), Value::fromText("old"), Value::blankOf(Value::Kind::Date),
                             Value::fromLogical(false)}});

    // Names from the file do not matter; the first column meets the
    // auto-increment field and is ignored; a date the field cannot take is NULL,
    // which a field that does not accept NULL stores blank.
    EXPECT_EQ(importText(dir, "x;y;z;w\r\n7;new;2024-03-05;True\r\n8;next;not a date;F\r\n", false, 2), "");
    EXPECT_EQ(dump(dir / "out.dbf"),
              (std::vector<std::string>{"1|old||.F.", "2|new|2024-03-05|.T.", "3|next||.F."}));
}

TEST(ImportCSV, NamesAndTypesThatCannotMakeAFieldAreRefusedBeforeAnyTableExists)
{
    struct Case {
        std::string names;
        std::string types;
        std::string message;
    };
    const Case cases[] = {
        {"a;b c", "", "'b c' is not a valid field name"},
        {"a;1st", "", "'1st' is not a valid field name"},
        {"a;abcdefghijk", "", "'abcdefghijk' is not a valid field name"},
        {"a;x] C(1), [y", "", "'x] C(1), [y' is not a valid field name"},
        {"\xEF\xBB\xBF" "a;b", "", "is not a valid field name"}, // a UTF-8 byte order mark read as ANSI
        {"a;b", "Character(10,0);Numeric(1x,2)", "field 'b': the type 'Numeric(1x,2)'"},
        {"a;b", "Character(10) C(1));Numeric(5,0)", "field 'a': the type 'Character(10) C(1))'"},
    };
    for (const Case& test : cases) {
        TempDir dir;
        const QString error = importText(dir, test.names + "\r\n" + test.types + "\r\nv;1\r\n", !test.types.empty(), 3);
        EXPECT_TRUE(error.contains(QString::fromStdString(test.message))) << error.toStdString();
        EXPECT_FALSE(fs::exists(dir / "out.dbf")) << test.names;
    }
}

TEST(ImportCSV, QuotedNamesAreReadWithoutTheirQuotesAndThenChecked)
{
    // Issue 15: a quoted names row ("abc","b") was refused.
    TempDir dir;
    EXPECT_EQ(importText(dir, "\"abc\",\" b\"\r\nx,y\r\n", false, 2, nullptr, 0, ","), "");
    EXPECT_EQ(structure(dir / "out.dbf"), (std::vector<std::string>{"ABC C254", "B C254"}));
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"x|y"}));

    TempDir bad;
    EXPECT_TRUE(importText(bad, "\"a\";\"b c\"\r\nx;y\r\n", false, 2).contains("'b c' is not a valid field name"));
    EXPECT_FALSE(fs::exists(bad / "out.dbf"));
}

TEST(ImportCSV, NamesInMessagesAreShownAsTheFileHoldsThem)
{
    // Issue 15: a name saved as UTF-8 showed as several characters per letter.
    struct Case {
        std::string names;
        std::string shown;
    };
    const Case cases[] = {
        {"Gr\xC3\xB6\xC3\x9F" "e;b", "'Gr\xC3\xB6\xC3\x9F" "e'"}, // UTF-8 bytes
        {"Gr\xF6\xDF" "e;b", "'Gr\xC3\xB6\xC3\x9F" "e'"},            // the same name in ANSI
        {"\xEF\xBB\xBF" "a;b", "'\\uFEFFa'"},                          // an invisible byte order mark
    };
    for (const Case& test : cases) {
        TempDir dir;
        const QString error = importText(dir, test.names + "\r\nx;y\r\n", false, 2);
        EXPECT_TRUE(error.startsWith(QString::fromStdString(test.shown + " is not a valid field name")))
            << error.toStdString();
    }
}

// Issue 15: ragged rows, open quotes, binary input, an empty name and a table no
// column reaches were taken silently, half done, or with a garbled message. Each
// now fails naming the file and line, and leaves nothing: no new table, and an
// existing one as it was, also after whole batches of records were written.
struct FailureCase {
    const char* what;
    std::string csv; // names row, data from line 2
    std::string message;
    bool intoExistingTable; // out.dbf (ID autoinc, NAME C(10), QTY N(5)) exists with one record
};

void PrintTo(const FailureCase& test, std::ostream* out)
{
    *out << test.what;
}

class CsvFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(CsvFailure, ReportsTheLineAndLeavesNothing)
{
    const FailureCase& test = GetParam();
    TempDir dir;
    if (test.intoExistingTable) {
        using ops::test::fieldDef;
        auto id = fieldDef("ID", 'I');
        id.autoinc = true;
        ops::test::createTable(dir / "out.dbf",
                               ops::test::definition({id, fieldDef("NAME", 'C', 10), fieldDef("QTY", 'N', 5)}),
                               {{Value::null(), Value::fromText("old"), Value::fromInteger(1)}});
    }
    const std::string before = test.intoExistingTable ? dorvak::test::readFile(dir / "out.dbf") : std::string();

    EXPECT_EQ(importText(dir, test.csv, false, 2).toStdString(), test.message);
    if (test.intoExistingTable) {
        EXPECT_EQ(dorvak::test::readFile(dir / "out.dbf"), before);
    } else {
        EXPECT_FALSE(fs::exists(dir / "out.dbf"));
    }
}

std::string manyLinesThen(const std::string& lastLine)
{
    std::string csv = "a;b;c\r\n";
    for (int line = 0; line < 3000; ++line)
        csv += "x;y;" + std::to_string(line) + "\r\n";
    return csv + lastLine + "\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    ImportCSV, CsvFailure,
    testing::Values(
        FailureCase{"more values than fields", "a;b\r\nx;y\r\nx;y;z\r\n",
                    "data.csv: line 3: more values (3) than fields (2)", false},
        FailureCase{"more values than the table has fields", "a;b;c\r\n1;x;2\r\n1;x;2;w\r\n",
                    "data.csv: line 3: more values (4) than fields (3)", true},
        FailureCase{"a quote left open", "a;b\r\nx;y\r\n\"x;y\r\n", "data.csv: line 3: a quoted value has no closing quote",
                    false},
        // A quoted value may span lines: the lines after it keep their numbers,
        // and a quote never closed is named by the line it opened on.
        FailureCase{"too many values after a value over two lines", "a;b\r\n\"x\r\ny\";z\r\n1;2;3\r\n",
                    "data.csv: line 4: more values (3) than fields (2)", false},
        FailureCase{"a quote never closed", "a;b\r\nx;y\r\n\"x;y\r\n1;2\r\n",
                    "data.csv: line 3: a quoted value has no closing quote", false},
        FailureCase{"a quote left open in the names", "\"a;b\r\nx;y\r\n",
                    "data.csv: line 1: a quoted value has no closing quote", false},
        FailureCase{"a quote left open after written batches", manyLinesThen("1;\"x;2"),
                    "data.csv: line 3002: a quoted value has no closing quote", true},
        FailureCase{"too many values after written batches", manyLinesThen("1;x;2;3"),
                    "data.csv: line 3002: more values (4) than fields (3)", true},
        FailureCase{"a NUL byte", std::string("a;b\r\nx;y\r\nx\0y;z\r\n", 16),
                    "data.csv: line 3: the file holds a NUL byte, so it is not a text file", false},
        FailureCase{"a NUL byte in a table's import", std::string("\x7F" "ELF\0\x01", 6) + "\n\n",
                    "data.csv: line 1: the file holds a NUL byte, so it is not a text file", true},
        FailureCase{"a column without a name", "a;;c\r\nx;y;z\r\n", "data.csv: line 1: column 2 has no field name",
                    false},
        FailureCase{"no column reaches a field", "id\r\n7\r\n8\r\n", "data.csv: no field in common with 'out.dbf'",
                    true}),
    [](const testing::TestParamInfo<FailureCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(ImportCSV, ProgressEveryTenLinesAndCancelKeepsWhatWasStored)
{
    TempDir dir;
    std::string csv = "n\r\n";
    for (int line = 1; line <= 25; ++line)
        csv += std::to_string(line) + "\r\n";

    RecordingProgress progress;
    EXPECT_EQ(importText(dir, csv, false, 2, &progress), "");
    EXPECT_EQ(progress.maximum, 24) << "lines 1 to 25 by index";
    EXPECT_EQ(progress.format, "Import data from \"data.csv\" \r\n(%1 of %2 records completed)");
    EXPECT_EQ(progress.updates, (std::vector<qint64>{10, 20}));
    EXPECT_EQ(progress.hidden, 1);

    TempDir cancelled;
    RecordingProgress cancelling(20);
    EXPECT_EQ(importText(cancelled, csv, false, 2, &cancelling), "");
    EXPECT_EQ(dump(cancelled / "out.dbf").size(), 20u) << "lines 1 to 20 (indexes 1 to 20) stay";
}

TEST(ImportCSV, DatesAsTheExportWritesThemAreRead)
{
    TempDir dir;
    EXPECT_EQ(importText(dir, "d;t\r\nDate(8,0);DateTime(8,0)\r\n2024-03-05;2024-03-05 14:07:09\r\n;\r\n", true, 3), "");
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"2024-03-05|2024-03-05 14:07:09", "|"}));
}

TEST(CountLines, CountsALastLineWithoutItsEnd)
{
    TempDir dir;
    for (const auto& [text, lines] : std::vector<std::pair<std::string, qint64>>{
             {"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"a\nb\n\n", 3}, {"a\rb\n", 1}}) {
        writeFile(dir / "c.csv", text);
        EXPECT_EQ(CountLines(q(dir / "c.csv")), lines) << text;
    }
    EXPECT_EQ(CountLines(q(dir / "missing.csv")), 0);
}

} // namespace
} // namespace dorvak::impexp
