// dbf_utils_test.cpp: the header readers and writers on DBF files assembled byte by
// byte, the fixed name tables, the code page helpers and the text helpers.
//
// Every file is built in a fresh temporary folder; the real-world fixture is only
// read in place and copied before it is changed.

#include "engine/codepage/system_code_page.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"

#include "dbf_image.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace dorvak::dbf {
namespace {

namespace fs = std::filesystem;

using test::DbfImage;
using test::dBaseTable;
using test::FieldDef;
using test::vfpTable;

// Each test gets a fresh temporary folder, and the helpers write byte images into it and read them
// back whole.
class DbfUtilsTest : public ::testing::Test {
protected:
    fs::path writeFile(const std::string& name, const std::string& bytes)
    {
        test::writeFile(m_dir / name, bytes);
        return m_dir / name;
    }

    fs::path writeTable(const std::string& name, const DbfImage& image) { return writeFile(name, image.bytes()); }

    static std::string contents(const fs::path& file) { return test::readFile(file); }

    static uint8_t byteAt(const fs::path& file, size_t offset)
    {
        std::string bytes = contents(file);
        // Offsets past the end give 0, the same as the readers under test use for short files.
        return offset < bytes.size() ? static_cast<uint8_t>(bytes[offset]) : 0;
    }

    /// A writable copy of a real-world fixture.
    fs::path copyFixture(const std::string& name)
    {
        fs::path target = m_dir / name;
        fs::copy_file(fs::path(DORVAK_FIXTURES) / "realworld" / name, target);
        // The copy gets owner read and write so it can be patched even when the fixture itself is
        // read-only.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        return target;
    }

    test::TempDir m_tempDir;
    // Members initialise in declaration order, so m_tempDir must be declared before the reference
    // bound to its path.
    const fs::path& m_dir = m_tempDir.path();
};

// Record length 1 + 4 + 20 = 25, so the short record strings used below are padded with blanks.
const std::vector<FieldDef> TwoFields = {{"RN", 'N', 4}, {"NAME", 'C', 20}};

// --- Fixed tables ----------------------------------------------------------------

TEST(FileTypeNames, EachKnownTypeByteHasItsNameAndAnyOtherIsUnknown)
{
    struct Case {
        uint8_t byte;
        const char* name;
    };
    // 0x02 and 0xFB share the FoxBASE name. Bytes outside the table, zero included, give
    // "<Unknown>".
    const Case cases[] = {
        {0x02, "FoxBASE"},
        {0x03, "dBase III plus, no memo"},
        {0x30, "Visual FoxPro"},
        {0x31, "Visual FoxPro, autoinc"},
        {0x32, "Visual FoxPro (Varchar, Varbinary, or Blob)"},
        {0x43, "dBase IV SQL table files, no memo"},
        {0x63, "dBase IV SQL system files, no memo"},
        {0x83, "dBase III plus, with memo"},
        {0x8B, "dBase IV with memo"},
        {0xCB, "dBase IV SQL table files, with memo"},
        {0xF5, "FoxPro 2.x (or earlier) with memo"},
        {0xFB, "FoxBASE"},
        {0x00, "<Unknown>"},
        {0x04, "<Unknown>"},
        {0x8C, "<Unknown>"},
        {0xFF, "<Unknown>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(FileTypeNameOf(c.byte), c.name);
    }
}

TEST(FileTypeNames, OnlyTheDBaseFamilyCountsAsDBaseType)
{
    // The check works on the type name, not on the byte. FoxPro, FoxBASE and unknown names do not
    // count.
    EXPECT_TRUE(IsDBaseType(FileTypeNameOf(0x03)));
    EXPECT_TRUE(IsDBaseType(FileTypeNameOf(0x83)));
    EXPECT_TRUE(IsDBaseType(FileTypeNameOf(0xCB)));
    EXPECT_FALSE(IsDBaseType(FileTypeNameOf(0x30)));
    EXPECT_FALSE(IsDBaseType(FileTypeNameOf(0xF5)));
    EXPECT_FALSE(IsDBaseType(FileTypeNameOf(0x02)));
    EXPECT_FALSE(IsDBaseType("<Unknown>"));
}

TEST(FieldTypeNames, EachLetterHasItsNameAndIntegerIsAutoincOnlyWithFlags0x0C)
{
    struct Case {
        char letter;
        uint8_t flags;
        const char* name;
    };
    // 'I' is "Integer autoinc" only with flags exactly 0x0C: 0x08 and 0x0E give plain "Integer",
    // so the whole byte is compared. Letters are case-sensitive, and flags do not matter to other
    // types.
    const Case cases[] = {
        {'B', 0, "Double"},      {'C', 0, "Character"},  {'D', 0, "Date"},
        {'F', 0, "Float"},       {'G', 0, "General"},    {'I', 0, "Integer"},
        {'I', 0x0C, "Integer autoinc"},                   {'I', 0x08, "Integer"},
        {'I', 0x0E, "Integer"},  {'L', 0, "Logical"},    {'M', 0, "Memo"},
        {'N', 0, "Numeric"},     {'P', 0, "Picture"},    {'Q', 0, "Varbinary"},
        {'T', 0, "DateTime"},    {'V', 0, "Varchar"},    {'W', 0, "Blob"},
        {'Y', 0, "Currency"},    {'C', 0x0C, "Character"}, {'X', 0, "<Unknown>"},
        {'c', 0, "<Unknown>"},   {'0', 0x05, "<Unknown>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " flags " + std::to_string(c.flags));
        EXPECT_EQ(FieldTypeNameOf(c.letter, c.flags), c.name);
    }
}

TEST(FieldTypeNames, TheTypeNameListPairsEachNameWithItsLetter)
{
    const std::vector<std::string> expected = {"Character", "Currency", "Date",    "DateTime", "Double",  "Float",
                                               "General",   "Integer",  "Integer autoinc",    "Logical", "Memo",
                                               "Numeric"};
    // The list holds both integer names, so 'I' appears twice in the letter string that runs
    // parallel to it.
    ASSERT_EQ(TypeNameList(), expected);
    const std::string letters = "CYDTBFGIILMN";
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(TypeLetterOfName(expected[i]), letters[i]);
    }
    // The name lookup ignores letter case, and a name missing from the list (even Varchar, which
    // FieldTypeNameOf knows) or an empty name gives '\0'.
    EXPECT_EQ(TypeLetterOfName("numeric"), 'N');
    EXPECT_EQ(TypeLetterOfName("Varchar"), '\0');
    EXPECT_EQ(TypeLetterOfName(""), '\0');
}

// --- Code page helpers -----------------------------------------------------------

TEST(CodePageHelpers, TheTableHas23LinesEndingWithTheUnknownRow)
{
    // 22 code page rows plus the "<Unknown>" row at index 22.
    std::vector<std::string> lines = CodePageLines();
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], "437 U.S. MS-DOS");
    EXPECT_EQ(lines[8], "866 Russian MS-DOS");
    EXPECT_EQ(lines[16], "1251 Russian Windows");
    EXPECT_EQ(lines[21], "1256 Arabic Windows");
    EXPECT_EQ(lines[22], "<Unknown>");
}

TEST(CodePageHelpers, CodePageFromNameTakesTheNumberBeforeTheFirstBlankElseTheSystemAnsiCodePage)
{
    const int system = codepage::systemAnsiCodePage();
    struct Case {
        const char* line;
        int number;
    };
    // The number must start the line, be all digits, fit an int and be followed by a blank.
    // Anything else falls back to the system ANSI code page.
    const Case cases[] = {
        {"866 Russian MS-DOS", 866},
        {"1251 Russian Windows", 1251},
        {"437 ", 437},
        {"<Unknown>", system},
        {"1251", system}, // no blank
        {"", system},
        {" 866 Russian", system},
        {"12x5 Windows", system},
        {"99999999999 Too big", system},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CodePageFromName(c.line), c.number);
    }
}

TEST(CodePageHelpers, CodePageIndexNeedsAnExactNumber)
{
    struct Case {
        const char* text;
        int index;
    };
    // Only text equal to a row's number matches, "0" matching the unknown row 22. Partial numbers,
    // extra digits, blanks or empty text give -1.
    const Case cases[] = {
        {"437", 0}, {"866", 8},   {"1252", 17}, {"1256", 21}, {"0", 22}, // the unknown row's number text
        {"86", -1}, {"8666", -1}, {" 866", -1}, {"866 ", -1}, {"", -1},  {"<Unknown>", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CodePageIndex(c.text), c.index);
    }
}

TEST(CodePageHelpers, CodePagePlatformIsDecidedByTheFirstLineContainingTheNumber)
{
    struct Case {
        const char* text;
        const char* platform;
    };
    // Text is matched inside the lines, so "125" is found in the 1251 line and gives Windows.
    // Empty, blank or zero text gives "<Unknown>", and a number in no line gives an empty string.
    const Case cases[] = {
        {"866", "MS-DOS"},   {"437", "MS-DOS"},     {"1251", "Windows"},    {"874", "Windows"},
        {"125", "Windows"},  {"0", "<Unknown>"},    {"", "<Unknown>"},      {"  ", "<Unknown>"},
        {" 0 ", "<Unknown>"}, {"9999", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(CodePagePlatform(c.text), c.platform);
    }
}

TEST_F(DbfUtilsTest, CodePageNameAndNumberTextFollowTheCodePageByte)
{
    struct Case {
        uint8_t mark;
        const char* name;
        const char* number;
    };
    // The mark at byte 29 selects the row. 0 and a mark no row holds give "<Unknown>" with number
    // text "0".
    const Case cases[] = {
        {0x03, "1252 Windows ANSI", "1252"},   {0xC9, "1251 Russian Windows", "1251"},
        {0x65, "866 Russian MS-DOS", "866"},   {0x01, "437 U.S. MS-DOS", "437"},
        {0x00, "<Unknown>", "0"},              {0x57, "<Unknown>", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mark));
        DbfImage image = vfpTable(TwoFields);
        image.codePage = c.mark;
        fs::path file = writeTable("cp.dbf", image);
        EXPECT_EQ(CodePageName(file), c.name);
        EXPECT_EQ(CodePageNumberText(file), c.number);
    }
}

TEST_F(DbfUtilsTest, AnUnknownCodePageByteLeadsToTheSystemAnsiCodePage)
{
    DbfImage image = vfpTable(TwoFields);
    image.codePage = 0x57;
    fs::path file = writeTable("ansi.dbf", image);
    // The fallbacks chain: the unknown name gives the system ANSI code page, and the number text
    // "0" gives index 22 and platform "<Unknown>".
    EXPECT_EQ(CodePageFromName(CodePageName(file)), codepage::systemAnsiCodePage());
    EXPECT_EQ(CodePageIndex(CodePageNumberText(file)), 22);
    EXPECT_EQ(CodePagePlatform(CodePageNumberText(file)), "<Unknown>");
}

TEST_F(DbfUtilsTest, WriteCodePageWritesTheRowByteAndZeroForTheUnknownRowOrAnIndexOutOfRange)
{
    struct Case {
        int index;
        uint8_t mark;
    };
    // Index 22 (the unknown row) and any index out of range write 0.
    const Case cases[] = {{0, 0x01}, {8, 0x65}, {16, 0xC9}, {17, 0x03}, {21, 0x7E}, {22, 0x00}, {23, 0x00}, {-1, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        DbfImage image = vfpTable(TwoFields, {" 1   Ann"});
        // 0xC8 is none of the expected marks, so every write shows in byte 29.
        image.codePage = 0xC8;
        fs::path file = writeTable("write_cp.dbf", image);
        std::string before = contents(file);
        WriteCodePage(file, c.index);
        std::string after = contents(file);
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(static_cast<uint8_t>(after[29]), c.mark);
        after[29] = before[29];
        // Size and every byte except 29 must match the file before the write.
        EXPECT_EQ(after, before) << "only the code page byte may change";
    }
}

// --- Field list and descriptors --------------------------------------------------

TEST_F(DbfUtilsTest, FieldNamesStopsAtTheTerminatorEvenWhenTheBacklinkHoldsALongPath)
{
    DbfImage image = vfpTable(TwoFields);
    // A backlink of well over 200 characters fits the 263 bytes. The name reader must stop at the
    // 0x0D terminator and not read the path as more descriptors.
    image.backlink = std::string("..\\..\\shared\\accounting\\2024\\quarter_reports\\") + std::string(200, 'x') +
                     "\\ledger.dbc";
    ASSERT_LE(image.backlink->size(), 263u);
    fs::path file = writeTable("long_link.dbf", image);
    EXPECT_EQ(FieldNames(file), "rn,name");
}

TEST_F(DbfUtilsTest, FieldNamesAreLowerCasedAndSkipTheNullFlagsSystemField)
{
    // Names are lower-cased, and the _NullFlags system field (type '0', flags 0x05) is left out.
    DbfImage image = vfpTable({{"CUSTOMERID", 'I', 4, 0, 0x0C}, {"Notes", 'M', 4}, {"_NullFlags", '0', 1, 0, 0x05}});
    fs::path file = writeTable("nullflags.dbf", image);
    EXPECT_EQ(FieldNames(file), "customerid,notes");
}

TEST_F(DbfUtilsTest, FieldNamesReadsTheNameBytesInTheSystemAnsiCodePage)
{
    // The name bytes are decoded through the system ANSI code page, so the expected UTF-8 holds
    // only when that page is 1252.
    ASSERT_EQ(codepage::systemAnsiCodePage(), 1252) << "run with DORVAK_ANSI_CODEPAGE=1252";
    fs::path file = writeTable("accents.dbf", dBaseTable(0x03, {{"CAF\xE9", 'C', 5}, {"ID", 'N', 3}}));
    EXPECT_EQ(FieldNames(file), "caf\xC3\xA9,id");
}

TEST_F(DbfUtilsTest, FieldNamesReadsNoMoreSlotsThanTheHeaderLengthAndTheFileHold)
{
    // The header length leaves room for one descriptor only.
    DbfImage shortHeader = dBaseTable(0x03, TwoFields);
    // A header length of 65 makes room for one descriptor, so the second descriptor in the file is
    // not read.
    shortHeader.headerLength = 32 + 32 + 1;
    EXPECT_EQ(FieldNames(writeTable("short_header.dbf", shortHeader)), "rn");

    // The file ends inside the second descriptor's name.
    std::string bytes = vfpTable(TwoFields).bytes().substr(0, 64 + 2);
    // 66 bytes are the 32-byte header, the first descriptor and 2 bytes of the second name, so
    // that name reads "na".
    EXPECT_EQ(FieldNames(writeFile("cut.dbf", bytes)), "rn,na");

    // A name filling all 11 bytes does not run into the type letter.
    EXPECT_EQ(FieldNames(writeTable("long_name.dbf", dBaseTable(0x03, {{"ABCDEFGHIJK", 'C', 1}}))), "abcdefghijk");
}

// Each type reads as its type name with width and decimals in brackets. Autoinc needs flags 0x0C,
// other flags leave DateTime as it is, and an unknown letter keeps its width.
TEST_F(DbfUtilsTest, FieldTypeTextGivesNameWidthAndDecimals)
{
    DbfImage image = vfpTable({{"NAME", 'C', 10},
                               {"PRICE", 'N', 8, 2},
                               {"ID", 'I', 4, 0, 0x0C, 78, 1},
                               {"COUNT", 'I', 4, 0, 0x00},
                               {"STAMP", 'T', 8, 0, 0x04},
                               {"ODD", 'Z', 3}});
    fs::path file = writeTable("types.dbf", image);
    const char* expected[] = {"Character(10,0)", "Numeric(8,2)", "Integer autoinc(4,0)",
                              "Integer(4,0)",    "DateTime(8,0)", "<Unknown>(3,0)"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FieldTypeText(file, i), expected[i]);
    }
    // Descriptor 500 lies far past the file's end, and its bytes read as zeros.
    EXPECT_EQ(FieldTypeText(file, 500), "<Unknown>(0,0)") << "beyond the end of the file reads zeros";
}

TEST_F(DbfUtilsTest, FieldAcceptsNullOnlyForFlags2Or6)
{
    struct Case {
        uint8_t flags;
        const char* accepts;
    };
    // Flags 0x03 and 0x0E include the 0x02 bit yet give "False", so only the values 0x02 and 0x06
    // accept NULL. The answer is the text "True" or "False".
    const Case cases[] = {{0x00, "False"}, {0x02, "True"}, {0x06, "True"},
                          {0x04, "False"}, {0x03, "False"}, {0x0E, "False"}};
    std::vector<FieldDef> fields;
    for (const Case& c : cases)
        fields.push_back({"F" + std::to_string(fields.size()), 'I', 4, 0, c.flags});
    fs::path file = writeTable("nulls.dbf", vfpTable(fields));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].flags));
        EXPECT_EQ(FieldAcceptsNull(file, i), cases[i].accepts);
    }
}

TEST_F(DbfUtilsTest, AutoincValuesAreReadAsSignedNextValueAndUnsignedStep)
{
    fs::path file = writeTable("autoinc.dbf", vfpTable({{"NAME", 'C', 10},
                                                        {"ID", 'I', 4, 0, 0x0C, 78, 1},
                                                        {"DOWN", 'I', 4, 0, 0x0C, -2, 200}}));
    // The next value is read as signed 32 bits (-2 stays -2) and the step as an unsigned byte
    // (200, not -56). A field with no autoinc gives 0.
    EXPECT_EQ(AutoincNextValue(file, 1), 78);
    EXPECT_EQ(AutoincStep(file, 1), 1);
    EXPECT_EQ(AutoincNextValue(file, 2), -2);
    EXPECT_EQ(AutoincStep(file, 2), 200);
    EXPECT_EQ(AutoincNextValue(file, 0), 0);
}

TEST_F(DbfUtilsTest, CommonFieldsKeepsTheOrderOfTheFirstFile)
{
    fs::path first = writeTable("a.dbf", vfpTable({{"ID", 'N', 4}, {"NAME", 'C', 5}, {"CITY", 'C', 5}}));
    fs::path second = writeTable("b.dbf", dBaseTable(0x03, {{"city", 'C', 5}, {"ZIP", 'C', 5}, {"Id", 'N', 4}}));
    fs::path other = writeTable("c.dbf", dBaseTable(0x03, {{"NAMES", 'C', 5}}));
    // Names match ignoring case, the result is lower case in the first file's order, and a name
    // matches only a whole equal name.
    EXPECT_EQ(CommonFields(first, second), "id,city");
    EXPECT_EQ(CommonFields(second, first), "city,id");
    EXPECT_EQ(CommonFields(first, other), "") << "a name is not matched by a longer one";
}

// --- Memo flag -------------------------------------------------------------------

TEST_F(DbfUtilsTest, HasMemoAndClearMemoFlagFollowTheFileFamily)
{
    struct Case {
        uint8_t type;
        uint8_t flags;
        bool hasMemo;
        uint8_t typeAfter;
        uint8_t flagsAfter;
    };
    // Non-VFP type bytes always become 0x03 on clearing, even 0x43 without a memo. For VFP types
    // the memo is told by table flags of exactly 2, 3, 6 or 7, which clearing sets to 0, while
    // other flags are left alone.
    const Case cases[] = {
        {0x83, 0x00, true, 0x03, 0x00},  // dBase III with memo loses its memo type
        {0x03, 0x00, false, 0x03, 0x00},
        {0x8B, 0x00, true, 0x03, 0x00},  // dBase IV with memo: the type byte says so
        {0xCB, 0x00, true, 0x03, 0x00},
        {0x43, 0x00, false, 0x03, 0x00}, // dBase IV SQL table without memo
        {0x30, 0x03, true, 0x30, 0x00},  // VFP memo + index flags
        {0x30, 0x02, true, 0x30, 0x00},
        {0x31, 0x06, true, 0x31, 0x00},
        {0x32, 0x07, true, 0x32, 0x00},
        {0x30, 0x0A, false, 0x30, 0x0A}, // not one of 2, 3, 6, 7
        {0x30, 0x01, false, 0x30, 0x01},
        {0xF5, 0x00, true, 0x03, 0x00},  // FoxPro 2 with memo keeps its flags at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.flags));
        DbfImage image = dBaseTable(c.type, TwoFields, {" 1   Ann"});
        image.tableFlags = c.flags;
        fs::path file = writeTable("memo.dbf", image);
        EXPECT_EQ(HasMemo(file), c.hasMemo);
        std::string before = contents(file);
        ClearMemoFlag(file);
        std::string after = contents(file);
        EXPECT_EQ(static_cast<uint8_t>(after[0]), c.typeAfter);
        EXPECT_EQ(static_cast<uint8_t>(after[28]), c.flagsAfter);
        EXPECT_FALSE(HasMemo(file));
        after[0] = before[0];
        after[28] = before[28];
        // Clearing touches only byte 0 and byte 28, and HasMemo must read false afterwards.
        EXPECT_EQ(after, before) << "only the type byte and the table flags may change";
    }
}

// --- File end and backlink -------------------------------------------------------

TEST_F(DbfUtilsTest, EndsWithCrLfLooksAtTheLastTwoBytesOnly)
{
    struct Case {
        std::string bytes;
        bool endsWithCrLf;
    };
    // Only a final CR followed by LF counts. LF then CR, a lone LF, an empty file or a byte after
    // the pair do not.
    const Case cases[] = {
        {"data\x1A\r\n", true}, {"\r\n", true},  {"data\n\r", false},
        {"data\n", false},      {"\n", false},   {"", false},
        {"\r\nx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(EndsWithCrLf(writeFile("end.dbf", c.bytes)), c.endsWithCrLf);
    }
}

TEST_F(DbfUtilsTest, TheBacklinkOfAVisualFoxProTableIsReadAndCleared)
{
    // Two fields end the header at 32 + 64, with the terminator at 96 and the 263-byte backlink
    // from 97.
    DbfImage image = vfpTable(TwoFields, {" 1   Ann", "*2   Bob"});
    image.backlink = "..\\data\\sales.dbc";
    fs::path file = writeTable("linked.dbf", image);
    EXPECT_EQ(ReadBacklink(file), "..\\data\\sales.dbc");

    std::string before = contents(file);
    ClearBacklink(file);
    std::string after = contents(file);
    EXPECT_EQ(ReadBacklink(file), "");
    ASSERT_EQ(after.size(), before.size());
    const size_t linkStart = 32 + 64 + 1;
    EXPECT_EQ(after.substr(0, linkStart), before.substr(0, linkStart)) << "header and terminator stay";
    // The whole backlink area turns to NULs, while header, terminator and records keep their
    // bytes.
    EXPECT_EQ(after.substr(linkStart, 263), std::string(263, '\0'));
    EXPECT_EQ(after.substr(image.computedHeaderLength()), before.substr(image.computedHeaderLength()))
        << "records stay";
}

TEST_F(DbfUtilsTest, ATableWithoutBacklinkReadsEmptyAndIsNotChangedByClearing)
{
    DbfImage withoutTerminator = dBaseTable(0x03, TwoFields, {" 1   Ann"});
    std::string noTerminator = withoutTerminator.bytes();
    // Offset 96 is where the terminator of a two-field header lies. A blank there leaves the
    // header with no terminator at all.
    noTerminator[32 + 64] = ' ';

    const std::pair<const char*, std::string> cases[] = {
        {"dBase header ending in the terminator", dBaseTable(0x03, TwoFields, {" 1   Ann"}).bytes()},
        {"VFP free table with an all-zero backlink", vfpTable(TwoFields, {" 1   Ann"}).bytes()},
        {"header without any terminator", noTerminator},
    };
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        fs::path file = writeFile("free.dbf", bytes);
        EXPECT_EQ(ReadBacklink(file), "");
        ClearBacklink(file);
        // With no backlink text, clearing must leave the file byte for byte as it was.
        EXPECT_EQ(contents(file), bytes);
    }
}

// --- Deleted records -------------------------------------------------------------

TEST_F(DbfUtilsTest, ScanDeletedRecordsListsTheDeletedRecordNumbersInOrder)
{
    const std::vector<std::string> live = {" 1", " 2", " 3"};
    // Record numbers start at 1 and are listed where the flag byte is '*'. A table with no deleted
    // record or no records gives an empty list.
    EXPECT_TRUE(ScanDeletedRecords(writeTable("none.dbf", vfpTable(TwoFields, live))).empty());

    fs::path some = writeTable("some.dbf", vfpTable(TwoFields, {" 1", "*2", " 3", " 4", "*5", " 6"}));
    EXPECT_EQ(ScanDeletedRecords(some), (std::vector<uint32_t>{2, 5}));

    EXPECT_TRUE(ScanDeletedRecords(writeTable("empty.dbf", vfpTable(TwoFields))).empty());
}

TEST_F(DbfUtilsTest, ScanDeletedRecordsTakesTheCountFromTheHeaderButStopsAtTheEndOfTheFile)
{
    DbfImage longer = dBaseTable(0x03, TwoFields, {" 1", " 2", "*3"});
    // The header promises a million records, but scanning stops at the last whole record in the
    // file.
    longer.headerCount = 1'000'000;
    EXPECT_EQ(ScanDeletedRecords(writeTable("promises_more.dbf", longer)), (std::vector<uint32_t>{3}));

    DbfImage shorter = dBaseTable(0x03, TwoFields, {"*1", " 2", "*3", "*4"});
    // With the header counting 2, records 3 and 4 are not examined even though they are deleted.
    shorter.headerCount = 2;
    EXPECT_EQ(ScanDeletedRecords(writeTable("promises_less.dbf", shorter)), (std::vector<uint32_t>{1}));
}

TEST_F(DbfUtilsTest, ScanDeletedRecordsFindsFlagsAcrossReadChunks)
{
    // 3000-byte records do not divide the read buffer, 2000 of them span several reads.
    DbfImage image = dBaseTable(0x03, {{"A", 'C', 250}, {"B", 'C', 250}, {"C", 'C', 250}, {"D", 'C', 250},
                                       {"E", 'C', 250}, {"F", 'C', 250}, {"G", 'C', 250}, {"H", 'C', 250},
                                       {"I", 'C', 250}, {"J", 'C', 250}, {"K", 'C', 250}, {"L", 'C', 249}});
    // Eleven 250-byte fields, one of 249 and the flag make 3000 bytes, so 2000 records are
    // 6,000,000 bytes. The deleted numbers sit at the first, the last and a run of consecutive
    // records.
    ASSERT_EQ(image.recordLength(), 3000);
    const int recordCount = 2000;
    const std::vector<uint32_t> deleted = {1, 349, 350, 351, 1024, 1999, 2000};
    for (int n = 1; n <= recordCount; ++n) {
        bool isDeleted = std::find(deleted.begin(), deleted.end(), static_cast<uint32_t>(n)) != deleted.end();
        image.records.push_back(std::string(isDeleted ? "*" : " ") + std::string(50, '*'));
    }
    EXPECT_EQ(ScanDeletedRecords(writeTable("big.dbf", image)), deleted);
}

TEST_F(DbfUtilsTest, MemoFieldNamesListsTheMemoFieldsAsStored)
{
    // General fields keep their data in the memo file too, but are no memo fields.
    DbfImage image = vfpTable({{"name", 'C', 10}, {"Notes", 'M', 4}, {"PIC", 'G', 4}, {"MORE", 'M', 4}});
    // Only 'M' fields count, in file order with their stored letter case. 'G' fields are skipped.
    EXPECT_EQ(MemoFieldNames(writeTable("notes.dbf", image)), (std::vector<std::string>{"Notes", "MORE"}));
    EXPECT_TRUE(MemoFieldNames(writeTable("plain.dbf", vfpTable(TwoFields))).empty());
}

// --- Truncation ------------------------------------------------------------------

TEST_F(DbfUtilsTest, TruncateFileShortensTheFileAndKeepsABackupWhenAsked)
{
    fs::path file = writeFile("crlf.dbf", "records\x1A\r\n");
    // The second argument is the number of bytes cut from the end. With a backup, the old contents
    // go first to the same name with .bak.
    TruncateFile(file, 2, true);
    EXPECT_EQ(contents(file), "records\x1A");
    EXPECT_EQ(contents(m_dir / "crlf.bak"), "records\x1A\r\n");

    fs::path other = writeFile("stray.dbf", "records\x1Ax");
    TruncateFile(other, 1, false);
    EXPECT_EQ(contents(other), "records\x1A");
    EXPECT_FALSE(fs::exists(m_dir / "stray.bak"));

    fs::path tiny = writeFile("tiny.dbf", "x");
    // Cutting more bytes than the file holds leaves it empty.
    TruncateFile(tiny, 2, false);
    EXPECT_EQ(fs::file_size(tiny), 0u);
}

// --- Short and missing files -----------------------------------------------------

TEST_F(DbfUtilsTest, AHeaderShorterThanTheOffsetsReadGivesZeros)
{
    // A 3-byte file gives every reader zeros past its end. The type byte 0x30 still names Visual
    // FoxPro, and the rest reads as unknown or empty.
    fs::path file = writeFile("stub.dbf", std::string("\x30\x01\x02", 3));
    EXPECT_EQ(FileTypeName(file), "Visual FoxPro");
    EXPECT_EQ(CodePageName(file), "<Unknown>");
    EXPECT_EQ(CodePageNumberText(file), "0");
    EXPECT_EQ(FieldNames(file), "");
    EXPECT_EQ(FieldTypeText(file, 0), "<Unknown>(0,0)");
    EXPECT_EQ(FieldAcceptsNull(file, 0), "False");
    EXPECT_EQ(AutoincNextValue(file, 0), 0);
    EXPECT_EQ(AutoincStep(file, 0), 0);
    EXPECT_FALSE(HasMemo(file));
    EXPECT_EQ(ReadBacklink(file), "");
    EXPECT_TRUE(ScanDeletedRecords(file).empty());

    // Each writer must skip offsets past the end rather than extend the file.
    WriteCodePage(file, 16);
    ClearBacklink(file);
    ClearMemoFlag(file);
    EXPECT_EQ(contents(file), std::string("\x30\x01\x02", 3)) << "patches never lengthen a short file";
}

TEST_F(DbfUtilsTest, AFileThatCannotBeOpenedRaisesAnIoErrorNamingIt)
{
    const fs::path missing = m_dir / "missing.dbf";
    // Each reader and writer, both TruncateFile forms included, must raise an Io DbfError naming
    // the file.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"FileTypeName", [&] { FileTypeName(missing); }},
        {"CodePageName", [&] { CodePageName(missing); }},
        {"FieldNames", [&] { FieldNames(missing); }},
        {"FieldTypeText", [&] { FieldTypeText(missing, 0); }},
        {"HasMemo", [&] { HasMemo(missing); }},
        {"EndsWithCrLf", [&] { EndsWithCrLf(missing); }},
        {"ReadBacklink", [&] { ReadBacklink(missing); }},
        {"ScanDeletedRecords", [&] { ScanDeletedRecords(missing); }},
        {"CommonFields", [&] { CommonFields(missing, missing); }},
        {"WriteCodePage", [&] { WriteCodePage(missing, 0); }},
        {"ClearBacklink", [&] { ClearBacklink(missing); }},
        {"ClearMemoFlag", [&] { ClearMemoFlag(missing); }},
        {"TruncateFile without backup", [&] { TruncateFile(missing, 1, false); }},
        {"TruncateFile with backup", [&] { TruncateFile(missing, 1, true); }},
    };
    for (const auto& [label, call] : calls) {
        SCOPED_TRACE(label);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const DbfError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Io);
            EXPECT_NE(std::string(error.what()).find("missing.dbf"), std::string::npos) << error.what();
        }
        // The file must still not exist after the call.
        EXPECT_FALSE(fs::exists(missing)) << "a writer must not create the file";
    }
}

// --- The real-world table --------------------------------------------------------

TEST_F(DbfUtilsTest, TheRealCyrillicTableReadsAsVisualFoxProInCodePage1251)
{
    // The real fixture is only read in place here, never written.
    const fs::path file = fs::path(DORVAK_FIXTURES) / "realworld" / "cp1251.dbf";
    EXPECT_EQ(FileTypeName(file), "Visual FoxPro");
    EXPECT_EQ(CodePageName(file), "1251 Russian Windows");
    EXPECT_EQ(CodePageNumberText(file), "1251");
    EXPECT_EQ(FieldNames(file), "rn,name");
    EXPECT_EQ(FieldTypeText(file, 0), "Numeric(4,0)");
    EXPECT_EQ(FieldTypeText(file, 1), "Character(100,0)");
    EXPECT_FALSE(HasMemo(file));
    std::string link = ReadBacklink(file);
    EXPECT_FALSE(link.empty());
    EXPECT_NE(link.find(".dbc"), std::string::npos) << link;
}

TEST_F(DbfUtilsTest, TheRealCyrillicTableCanBeFreedAndRelabelledOnACopy)
{
    fs::path file = copyFixture("cp1251.dbf");
    std::string before = contents(file);
    ClearBacklink(file);
    // CodePageIndex("1252") gives row 17, whose mark WriteCodePage writes.
    WriteCodePage(file, CodePageIndex("1252"));
    EXPECT_EQ(ReadBacklink(file), "");
    EXPECT_EQ(CodePageName(file), "1252 Windows ANSI");
    EXPECT_EQ(FieldNames(file), "rn,name");
    std::string after = contents(file);
    // Records start at 32 + 2 × 32 + 1 + 263 = 360, and clearing the backlink and relabelling must
    // leave them as they were.
    EXPECT_EQ(after.substr(360), before.substr(360)) << "records stay";
}

// --- Text helpers ----------------------------------------------------------------

TEST(TextHelpers, StripTagsRemovesUpToCountTagsAndGivesUpAtAnUnclosedOne)
{
    struct Case {
        const char* text;
        int count;
        const char* result;
    };
    // A tag runs from '<' to the next '>', and at most count tags go. A '<' with no later '>' ends
    // the stripping. A stray '<' followed by a tag swallows everything up to that tag's '>'.
    const Case cases[] = {
        {"<b>bold</b> text", 1, "bold</b> text"},
        {"<b>bold</b> text", 2, "bold text"},
        {"<b>bold</b> text", 9, "bold text"},
        {"<b>bold</b> text", 0, "<b>bold</b> text"},
        {"a < b", 3, "a < b"},
        {"<i>x</i> 1 < 2", 10, "x 1 < 2"},
        {"<i>x</i> 1 < 2 <b>", 10, "x 1 "}, // a stray "<" runs to the next ">"
        {"x < y <b>z</b>", 1, "x z</b>"},
        {"a > b <c>d", 1, "a > b d"},
        {"<<x>>", 5, ">"},
        {"", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " x" + std::to_string(c.count));
        EXPECT_EQ(StripTags(c.text, c.count), c.result);
    }
}

TEST(TextHelpers, FirstTagRunsFromTheFirstOpeningBracketToTheNextClosingOne)
{
    // A '>' before the first '<' is ignored, and an unclosed '<' gives an empty string.
    EXPECT_EQ(FirstTag("text <a href=\"x\">link</a>"), "<a href=\"x\">");
    EXPECT_EQ(FirstTag("a > b <c>"), "<c>");
    EXPECT_EQ(FirstTag("no tags"), "");
    EXPECT_EQ(FirstTag("a < b"), "");
}

TEST(TextHelpers, CountOccurrencesCountsNonOverlappingMatchesFromTheLeft)
{
    EXPECT_EQ(CountOccurrences("line one\r\nline two\r\n", "\r"), 2);
    // Matching resumes after each match, so "aa" is found twice in "aaaa" but once in "aaa". An
    // empty needle counts 0.
    EXPECT_EQ(CountOccurrences("aaaa", "aa"), 2);
    EXPECT_EQ(CountOccurrences("aaa", "aa"), 1);
    EXPECT_EQ(CountOccurrences("abc", "abcd"), 0);
    EXPECT_EQ(CountOccurrences("abc", ""), 0);
    EXPECT_EQ(CountOccurrences("", "a"), 0);
}

TEST(TextHelpers, HtmlDecodeReplacesEachEntityOnceIgnoringCase)
{
    struct Case {
        const char* text;
        const char* result;
    };
    // Each entity is replaced once, ignoring case, and &quot; is handled before &amp;. So
    // "&amp;quot;" yields "&quot;", not a quote, an entity without its semicolon stays, and &nbsp;
    // becomes a plain space.
    const Case cases[] = {
        {"&AMP;lt;", "&lt;"},
        {"&amp;amp;", "&amp;"},
        {"&amp;quot;", "&quot;"}, // quotes are replaced before ampersands
        {"&quot;x&QUOT;", "\"x\""},
        {"a &Gt; b &lT; c", "a > b < c"},
        {"it&apos;s&nbsp;here", "it's here"},
        {"\xD0\x9C\xD0\xB8\xD1\x80 &amp; \xC3\xA9t\xC3\xA9", "\xD0\x9C\xD0\xB8\xD1\x80 & \xC3\xA9t\xC3\xA9"},
        {"&amp", "&amp"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HtmlDecode(c.text), c.result);
    }
}

TEST(TextHelpers, XmlEscapeEscapesTheFiveMarkupCharacters)
{
    // The ampersand is escaped too, so an existing entity is escaped again. UTF-8 bytes pass
    // through, and HtmlDecode reverses the escape.
    EXPECT_EQ(XmlEscape("a<b & \"c\" 'd'>"), "a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt;");
    EXPECT_EQ(XmlEscape("&amp;"), "&amp;amp;");
    EXPECT_EQ(XmlEscape("\xD0\x9C\xD0\xB8\xD1\x80"), "\xD0\x9C\xD0\xB8\xD1\x80");
    EXPECT_EQ(HtmlDecode(XmlEscape("<a href='x'>\"&\"</a>")), "<a href='x'>\"&\"</a>");
}

} // namespace
} // namespace dorvak::dbf
