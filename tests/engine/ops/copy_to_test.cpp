// copy_to_test.cpp: copying to Visual FoxPro and dBase III plus tables, deleted
// records, code page conversion, replacing a target, and real-world tables.

#include "engine/ops/copy_to.h"

#include "ops_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace dorvak::ops {
namespace {

using namespace ops::test;
using dorvak::test::readFile;

// A Visual FoxPro table with every type dBase III plus lacks.
fs::path everyTypeTable(const fs::path& folder)
{
    const fs::path path = folder / "source.dbf";
    const dbf::CivilDate day{2024, 2, 29};
    // Record 2 (Bob) is deleted and holds zeros, blanks and empty memos; Ann's NICK is null, and
    // Cy's OK and AMOUNT are blank.
    createTable(path,
                definition({fieldDef("NAME", 'C', 8), fieldDef("QTY", 'I'), fieldDef("PRICE", 'Y'), fieldDef("RATE", 'B', 8, 3),
                            fieldDef("STAMP", 'T'), fieldDef("OK", 'L'), fieldDef("NOTES", 'M'), fieldDef("SHORT", 'V', 6),
                            fieldDef("PIC", 'G'), fieldDef("NICK", 'C', 5, 0, true), fieldDef("AMOUNT", 'N', 8, 2)}),
                {{Value::fromText("Ann"), Value::fromInteger(42), Value::fromCurrency(185000), Value::fromDouble(3.125),
                  Value::fromDateTime(day, 13, 35, 39), Value::fromLogical(true), Value::fromText("memo text"),
                  Value::fromText("ab"), Value::fromBinary("\x01\x02PNG"), Value::null(), Value::fromDouble(12.5)},
                 {Value::fromText("Bob"), Value::fromInteger(-1), Value::fromCurrency(0), Value::fromDouble(0),
                  Value::blankOf(Value::Kind::DateTime), Value::fromLogical(false), Value::fromText(""),
                  Value::fromText(""), Value::fromBinary(""), Value::fromText("bobby"), Value::fromDouble(-1)},
                 {Value::fromText("Cy"), Value::fromInteger(-2147483647), Value::fromCurrency(-12345678),
                  Value::fromDouble(-0.5), Value::fromDateTime(day, 0, 0, 0), Value::blankOf(Value::Kind::Logical),
                  Value::fromText("line 1\r\nline 2"), Value::fromText("abcdef"), Value::fromBinary(""),
                  Value::fromText("cy"), Value::blankOf(Value::Kind::Double)}},
                {2});
    return path;
}

// Describes each user field as its type letter and width, plus .decimals when nonzero; e.g. "C8
// N8.2".
std::string fieldList(const fs::path& path)
{
    std::string text;
    std::unique_ptr<dbf::Table> table = dbf::Table::open(path);
    for (int fieldIdx : table->userFields()) {
        const dbf::Field& field = table->fields()[fieldIdx];
        text += (text.empty() ? "" : " ") + std::string(1, field.type) + std::to_string(field.width);
        if (field.decimals)
            text += "." + std::to_string(field.decimals);
    }
    return text;
}

// Only Ann and Cy appear, since copyTo skips deleted records unless told not to. Currency shows
// four implied decimals (185000 as 18.5), the datetime keeps only its date, Ann's null NICK reads
// empty, and the general field's bytes come through as a memo.
const std::vector<std::string> FoxPlusRecords = {
    "Ann|42|18.5|3.125|2024-02-29|.T.|memo text|ab|\x01\x02PNG||12.5",
    "Cy|-2147483647|-1234.5678|-0.5|2024-02-29||line 1\r\nline 2|abcdef||cy|",
};

TEST(CopyTo, FoxPlusGivesADBase3TableWithADbtMemoAndConvertedTypes)
{
    dorvak::test::TempDir dir;
    const fs::path source = everyTypeTable(dir.path());

    copyTo(source, dir / "plain.dbf", CopyOptions{.foxplus = true});

    const std::string bytes = readFile(dir / "plain.dbf");
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), dbf::FileTypeByte::DBase3Memo);
    EXPECT_EQ(static_cast<uint8_t>(bytes[29]), 0x03) << "the code page mark is kept";
    EXPECT_EQ(fieldList(dir / "plain.dbf"), "C8 N11 N20.4 N20.3 D8 L1 M10 C6 M10 C5 N8.2");
    EXPECT_EQ(dump(dir / "plain.dbf"), FoxPlusRecords);
    // The copy gets a .dbt memo, and the source is left as it was.
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"plain.dbf", "plain.dbt", "source.dbf", "source.fpt"}));
}

// An independent reader of dBase III tables agrees with ours, when it is installed.
TEST(CopyTo, FoxPlusTableReadsTheSameInPythonDbfread)
{
    const char* python = "/usr/bin/python3";
    // Probes for the dbfread module; the test is skipped without it.
    if (std::system((std::string(python) + " -c 'import dbfread' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "python3-dbfread is not installed";
    dorvak::test::TempDir dir;
    copyTo(everyTypeTable(dir.path()), dir / "plain.dbf", CopyOptions{.foxplus = true});

    // Prints the repr of six fields per record, joined by '|', reading text as cp1252.
    const std::string script = "import dbfread,sys\n"
                               "for r in dbfread.DBF(sys.argv[1], encoding='cp1252'):\n"
                               "    print('|'.join(repr(r[k]) for k in ('NAME','QTY','PRICE','STAMP','OK','NOTES')))\n";
    dorvak::test::writeFile(dir / "read.py", script);
    const std::string command =
        std::string(python) + " " + (dir / "read.py").string() + " " + (dir / "plain.dbf").string();
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    // Reads the script's whole output until the end of the stream.
    while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, got);
    // A zero status means the script ran without error.
    EXPECT_EQ(::pclose(pipe), 0);
    // dbfread sees the number types, the date without its time, Cy's blank logical as None and the
    // memo's CRLF intact.
    EXPECT_EQ(output, "'Ann'|42|18.5|datetime.date(2024, 2, 29)|True|'memo text'\n"
                      "'Cy'|-2147483647|-1234.5678|datetime.date(2024, 2, 29)|None|'line 1\\r\\nline 2'\n");
}

TEST(CopyTo, DeletedRecordsAreLeftOutOrCopiedWithTheirFlag)
{
    dorvak::test::TempDir dir;
    const fs::path source = everyTypeTable(dir.path());

    // skipDeleted = false copies Bob with his deleted flag; the default leaves him out.
    copyTo(source, dir / "all.dbf", CopyOptions{.skipDeleted = false});
    copyTo(source, dir / "live.dbf");

    EXPECT_EQ(dump(dir / "all.dbf"), dump(source));
    EXPECT_EQ(dump(dir / "live.dbf"), (std::vector<std::string>{dump(source)[0], dump(source)[2]}));
    EXPECT_EQ(fieldList(dir / "all.dbf"), fieldList(source));
    // NICK, field 9, is still nullable in a Visual FoxPro copy.
    EXPECT_TRUE(dbf::Table::open(dir / "all.dbf")->fields()[9].acceptsNull());
}

TEST(CopyTo, ACodePageConvertsTextAndMemosButNotBinaryFields)
{
    // Runs once for a Visual FoxPro target and once for a dBase III plus target.
    for (const bool foxplus : {false, true}) {
        SCOPED_TRACE(foxplus ? "dBase III plus" : "Visual FoxPro");
        dorvak::test::TempDir dir;
        const fs::path source = dir / "cyr.dbf";
        dbf::FieldSpec raw = fieldDef("RAW", 'C', 2);
        raw.binary = true;
        // The source is marked 866, and RAW is binary, so it holds Пр as its 866 bytes.
        createTable(
            source, definition({fieldDef("NAME", 'C', 8), fieldDef("NOTES", 'M'), fieldDef("SHORT", 'V', 4), raw}, 866),
            {{Value::fromText("Привет"), Value::fromText("Ёжик ╬"), Value::fromText("Да"), Value::fromText("Пр")}});

        copyTo(source, dir / "win.dbf", CopyOptions{.foxplus = foxplus, .codePage = 1251});

        std::unique_ptr<dbf::Table> table = dbf::Table::open(dir / "win.dbf");
        // The target's mark names 1251.
        EXPECT_EQ(table->header().codePageMark, 0xC9);
        const std::span<const uint8_t> name = table->rawField(1, 0);
        // Six letters, one byte each in 1251, plus two blanks fill the 8-wide field.
        EXPECT_EQ(std::string(name.begin(), name.end()), "\xCF\xF0\xE8\xE2\xE5\xF2  ");
        EXPECT_EQ(table->memoBytes(1, 1), "\xA8\xE6\xE8\xEA ?") << "a character 1251 lacks becomes '?'";
        EXPECT_EQ(table->value(1, 2).bytes.substr(0, 4), "Да") << "varchar text is converted too";
        const std::span<const uint8_t> binary = table->rawField(1, 3);
        EXPECT_EQ(std::string(binary.begin(), binary.end()), "\x8F\xE0") << "binary bytes stay as in code page 866";
    }
}

TEST(CopyTo, AnExistingTargetIsReplacedWithItsMemoFile)
{
    dorvak::test::TempDir dir;
    const fs::path source = everyTypeTable(dir.path());
    // A first Visual FoxPro copy leaves out.dbf and out.fpt.
    copyTo(source, dir / "out.dbf");
    // A file that shares the target's stem but is neither a table nor a memo file.
    dorvak::test::writeFile(dir / "out.cdx", "an index of the old target");

    copyTo(source, dir / "out.dbf", CopyOptions{.foxplus = true});

    EXPECT_EQ(dump(dir / "out.dbf"), FoxPlusRecords);
    // The replacement swaps out.fpt for out.dbt and leaves out.cdx alone.
    EXPECT_EQ(listing(dir.path()),
              (std::set<std::string>{"out.dbf", "out.dbt", "out.cdx", "source.dbf", "source.fpt"}));
    // Copying a table onto itself is refused.
    expectError([&] { copyTo(source, source); }, dbf::ErrorKind::BadArgument, {"'source.dbf'", "overwrite"});
    // An unknown code page is refused, with the target named in the message.
    expectError([&] { copyTo(source, dir / "x.dbf", CopyOptions{.codePage = 12345}); }, dbf::ErrorKind::BadArgument,
                {"'x.dbf'", "code page 12345"});
}

// One fixture pair: a suffix for the test name, the table and memo fixtures, the target format and
// the type byte expected in the copy.
struct RealWorldCase {
    const char* name;
    const char* table;
    const char* memo;
    bool foxplus;
    uint8_t fileType;
};

class CopyToRealWorld : public ::testing::TestWithParam<RealWorldCase> {};

TEST_P(CopyToRealWorld, EveryValueAndMemoReadsTheSameInTheCopy)
{
    const RealWorldCase& c = GetParam();
    dorvak::test::TempDir dir;
    const fs::path source = dorvak::test::copyFixture(std::string("realworld/") + c.table, dir.path());
    dorvak::test::copyFixture(std::string("realworld/") + c.memo, dir.path());

    // Deleted records are copied too, so both dumps list the same records with the same flags.
    copyTo(source, dir / "copy.dbf", CopyOptions{.foxplus = c.foxplus, .skipDeleted = false});

    EXPECT_EQ(static_cast<uint8_t>(readFile(dir / "copy.dbf")[0]), c.fileType);
    EXPECT_EQ(dump(dir / "copy.dbf"), dump(source));
}

// Both Visual FoxPro copies expect one type byte and the FoxPlus copy expects another; the lambda
// turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CopyToRealWorld,
    ::testing::Values(RealWorldCase{"DBase3ToVisualFoxPro", "dbase_83.dbf", "dbase_83.dbt", false, 0x30},
                      RealWorldCase{"VisualFoxProToVisualFoxPro", "dbase_30.dbf", "dbase_30.fpt", false, 0x30},
                      RealWorldCase{"FoxPro2ToFoxPlus", "dbase_f5.dbf", "dbase_f5.fpt", true, 0x83}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dorvak::ops
