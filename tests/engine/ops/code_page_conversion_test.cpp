// code_page_conversion_test.cpp: converting a table's texts between code pages and
// to and from UTF-8: the stored bytes afterwards, the header mark, what is left
// alone, and the conversions that are refused with the file unchanged.
//
// Run with DORVAK_ANSI_CODEPAGE=1252: the system ANSI code page decides how a
// table without a code page mark is read.

#include "engine/ops/code_page_conversion.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/dbf_utils.h"
#include "ops_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dorvak::ops {
namespace {

using namespace ops::test;
using dorvak::test::readFile;

// Header byte that holds the code page mark.
constexpr size_t CodePageOffset = 29;

uint8_t codePageMark(const fs::path& file)
{
    return static_cast<uint8_t>(readFile(file)[CodePageOffset]);
}

// Opens the table anew on each call, so it returns the bytes as they now stand on disk, undecoded.
std::string rawField(const fs::path& file, uint32_t recNo, const std::string& name)
{
    std::unique_ptr<dbf::Table> table = dbf::Table::open(file);
    std::span<const uint8_t> bytes = table->rawField(recNo, table->fieldIndex(name));
    return std::string(bytes.begin(), bytes.end());
}

// The memo's stored bytes, likewise read fresh from disk and not decoded.
std::string memoBytes(const fs::path& file, uint32_t recNo, const std::string& name)
{
    std::unique_ptr<dbf::Table> table = dbf::Table::open(file);
    return table->memoBytes(recNo, table->fieldIndex(name));
}

// Character fields are stored blank-padded to their width; e.g. padded("ab", 4) gives "ab  ".
std::string padded(std::string bytes, size_t width)
{
    bytes.resize(width, ' ');
    return bytes;
}

TEST(ConvertCodePage, ACp866TableBecomesCp1251ByteForByte)
{
    dorvak::test::TempDir dir;
    const fs::path file = dir / "dos.dbf";
    // A binary (NOCPTRANS) field: its two bytes must pass through the conversion untouched.
    auto raw = fieldDef("RAW", 'C', 2);
    raw.binary = true;
    // FROM is a keyword of the dialect: the field must still be read as the field.
    createTable(file,
                definition({fieldDef("NAME", 'C', 12), fieldDef("NOTE", 'M'), fieldDef("FROM", 'C', 6),
                            fieldDef("N", 'N', 3), raw},
                           866),
                {{Value::fromText("Привет"), Value::fromText("Мир и жук"), Value::fromText("Ёлка"),
                  Value::fromInteger(1), Value::fromBinary("\x8F\xE0")},
                 {Value::fromText("Удалён"), Value::fromText("тоже"), Value::fromText("да"), Value::fromInteger(2),
                  Value::fromBinary("\xAE\xA1")}},
                {2});
    // 0x65 is the mark that createTable wrote for code page 866.
    ASSERT_EQ(codePageMark(file), 0x65);

    ConvertCodePage(file, "866", "1251");

    // After the conversion the mark names 1251.
    EXPECT_EQ(codePageMark(file), 0xC9);
    EXPECT_EQ(rawField(file, 1, "NAME"), padded(codepage::encode(1251, "Привет"), 12));
    EXPECT_EQ(rawField(file, 1, "FROM"), padded(codepage::encode(1251, "Ёлка"), 6));
    // Memo text is re-encoded as well as the fixed-width fields.
    EXPECT_EQ(memoBytes(file, 1, "NOTE"), codepage::encode(1251, "Мир и жук"));
    EXPECT_EQ(rawField(file, 1, "RAW"), "\x8F\xE0") << "a NOCPTRANS field keeps its bytes";
    // A deleted record is converted too: recalled later, it must read right.
    EXPECT_EQ(rawField(file, 2, "NAME"), padded(codepage::encode(1251, "Удалён"), 12));
    EXPECT_EQ(memoBytes(file, 2, "NOTE"), codepage::encode(1251, "тоже"));
    // RAW kept its 866 bytes, but the mark now says 1251, so its displayed text is those same
    // bytes read as 1251.
    EXPECT_EQ(dump(file), (std::vector<std::string>{"Привет|Мир и жук|Ёлка|1|" + codepage::decode(1251, "\x8F\xE0"),
                                                    "*Удалён|тоже|да|2|" + codepage::decode(1251, "\xAE\xA1")}));
}

TEST(ConvertCodePage, ATableWithoutTextFieldsOnlyChangesItsMark)
{
    dorvak::test::TempDir dir;
    const fs::path file = dir / "numbers.dbf";
    createTable(file, definition({fieldDef("N", 'N', 3)}, 1251), {{Value::fromInteger(7)}});
    std::string expected = readFile(file);
    // The expected result is the original bytes with only the mark changed to the one for 866.
    expected[CodePageOffset] = static_cast<char>(0x65);

    ConvertCodePage(file, "1251", "866");

    // Compared byte for byte, the header date included.
    EXPECT_TRUE(readFile(file) == expected);
}

TEST(ConvertCodePage, RefusalsLeaveTheFileAsItWas)
{
    dorvak::test::TempDir dir;
    const fs::path file = dir / "dos.dbf";
    createTable(file, definition({fieldDef("NAME", 'C', 12)}, 866), {{Value::fromText("Привет")}});

    // dBase II has no code page mark: byte 29 lies inside the second field's name,
    // and the engine cannot write the table, so the UPDATE fails after the mark
    // was cleared. The name must come back whole.
    std::string dBase2(521, '\0');
    // Type byte 2, a record count of 1 in bytes 1-2, and in byte 6 a record length equal to the
    // deletion flag plus the widths 8 and 5, i.e. 14.
    dBase2[0] = 0x02;
    dBase2[1] = 1;
    dBase2[6] = 1 + 8 + 5;
    // 16-byte descriptors start at byte 8: the name first, then the type at +11 and the width at
    // +12.
    std::memcpy(&dBase2[8], "NAME", 4);
    dBase2[8 + 11] = 'C';
    dBase2[8 + 12] = 8;
    // PAYMENT's descriptor starts at 24, so its name covers byte 29.
    std::memcpy(&dBase2[24], "PAYMENT", 7);
    dBase2[24 + 11] = 'N';
    dBase2[24 + 12] = 5;
    // The terminator follows the two descriptors; after the 521-byte header come one 14-byte
    // record and the end mark.
    dBase2[40] = 0x0D;
    dBase2 += " SMITH   12.50\x1A";
    const fs::path old = dir / "old.dbf";
    dorvak::test::writeFile(old, dBase2);

    // FROM can only be named through the table's alias, and "my data" is no alias.
    const fs::path spaced = dir / "my data.dbf";
    createTable(spaced, definition({fieldDef("FROM", 'C', 6)}, 866), {{Value::fromText("Ёлка")}});

    // Each case gives a file, both code pages and a part of the expected message; the spliced text
    // must be refused as a code page before it can reach any statement.
    const struct {
        const char* label;
        fs::path file;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"unknown target", file, "866", "65001", "\"65001\" is incorrect codepage"},
        {"text spliced into the statement", file, "866", "1251, NAME=('x'", "is incorrect codepage"},
        {"field that cannot be named", spaced, "866", "1251", "field FROM cannot be named in a statement"},
        {"update that fails", old, "866", "1251", "dBase II"},
    };
    // Each case snapshots its file, expects an exception whose message holds the text, then checks
    // that the file is byte-identical.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string before = readFile(c.file);
        try {
            ConvertCodePage(c.file, c.from, c.to);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            // Any std::exception counts here; only its message is checked.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_TRUE(readFile(c.file) == before);
    }
}

TEST(CheckConversion, OnlyMsDosToWindowsAndBackPass)
{
    dorvak::test::TempDir dir;
    // t.dbf does not exist during the loop, so these cases depend only on the two texts.
    const fs::path file = dir / "t.dbf";
    // An empty message means the conversion is allowed: DOS 866 or 437 to Windows 1251 or 1252 and
    // back, with blanks around a number ignored; two pages of the same kind, 0, utf-8 or an empty
    // target are refused.
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"866", "1251", ""},
        {"1251", "866", ""},
        {" 437 ", "1252", ""},
        {"1251", "1252", "Current file is a Windows-file already"},
        {"866", "437", "Current file is a MS-DOS-file already"},
        {"0", "1251", "Incorrect codepage"}, // a table whose mark is unknown
        {"1252", "utf-8", "Incorrect codepage"},
        {"1252", "", "Incorrect codepage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(CheckConversion(file, c.from, c.to), c.message);
    }

    // The number text of a table whose header byte names no code page is "0".
    createTable(file, definition({fieldDef("NAME", 'C', 5)}, 1251), {});
    dbf::WriteCodePage(file, 22);
    // The source text is read from the table's header rather than written out, so the case covers
    // a real unmarked table.
    EXPECT_EQ(CheckConversion(file, dbf::CodePageNumberText(file), "1251"), "Incorrect codepage");
}

TEST(ValidCodePage, AKnownNumberWithBlanksAroundItAtMost)
{
    // Accepted: a known number, with blanks around it at most. Refused: 0, empty or blank text,
    // letters, a leading zero or sign, 65001 and trailing words.
    const std::pair<const char*, bool> cases[] = {
        {"866", true},   {" 1251 ", true}, {"620", true},    {"1256", true},
        {"0", false},    {"", false},      {"  ", false},    {"12a", false},
        {"0866", false}, {"-866", false},  {"65001", false}, {"1251 Russian Windows", false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ValidCodePage(text), valid);
    }
}

TEST(ConvertUtf8, AnsiToUtf8AndBackRestoresTheBytesAndKeepsTheMark)
{
    dorvak::test::TempDir dir;
    const fs::path file = dir / "win.dbf";
    createTable(file, definition({fieldDef("NAME", 'C', 10), fieldDef("NOTE", 'M')}, 1252),
                {{Value::fromText("Café"), Value::fromText("à la crème")}});
    const std::string name = rawField(file, 1, "NAME");
    // Under 1252 each letter is one byte: four letters plus six blanks.
    ASSERT_EQ(name, padded("Caf\xE9", 10));

    // true converts to UTF-8, false converts back.
    ConvertUtf8(file, true);
    // 0x03 is the mark the table was created with, and the conversion leaves it.
    EXPECT_EQ(codePageMark(file), 0x03);
    // é is two bytes in UTF-8, so 5 bytes of text plus 5 blanks fill the 10-wide field.
    EXPECT_EQ(rawField(file, 1, "NAME"), padded("Café", 10)) << "é became two bytes";
    EXPECT_EQ(memoBytes(file, 1, "NOTE"), "à la crème");

    ConvertUtf8(file, false);
    EXPECT_EQ(codePageMark(file), 0x03);
    // Back from UTF-8, the stored bytes equal the snapshot taken before.
    EXPECT_EQ(rawField(file, 1, "NAME"), name);
    EXPECT_EQ(memoBytes(file, 1, "NOTE"), codepage::encode(1252, "à la crème"));
}

TEST(ConvertUtf8, AValueThatWouldBeCutStopsTheConversionBeforeAnyChange)
{
    dorvak::test::TempDir dir;
    const fs::path file = dir / "full.dbf";
    // NAME is 4 wide: record 1's Cafe still fits after conversion, but record 2's Café grows to 5
    // UTF-8 bytes.
    createTable(file, definition({fieldDef("NAME", 'C', 4), fieldDef("NOTE", 'M')}, 1252),
                {{Value::fromText("Cafe"), Value::fromText("é")}, {Value::fromText("Café"), Value::fromText("é")}});
    const std::string table = readFile(file);
    const std::string memo = readFile(dir / "full.fpt");

    // Record 1 would convert cleanly, yet the checks below show that neither the table nor the
    // memo file changed.
    expectError([&] { ConvertUtf8(file, true); }, dbf::ErrorKind::BadValue, {"record 2", "NAME", "5 bytes"});

    EXPECT_TRUE(readFile(file) == table);
    EXPECT_TRUE(readFile(dir / "full.fpt") == memo);
}

} // namespace
} // namespace dorvak::ops
