// code_page_detection_test.cpp: the code page a table is read in: a .cpg file
// beside it, its mark, UTF-8 found in its bytes when the mark names no code page;
// and writes that keep UTF-8 characters whole.
//
// No real table with UTF-8 text and no mark is at hand: these tables are made by
// hand from the format facts (dBase III header of 32 bytes, 32-byte descriptors,
// 0x0D, records, 0x1A).

#include "engine/dbf/code_page_detection.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/table.h"

#include "engine/dbf/hand_made_tables.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace dorvak::dbf {
namespace {

/// A Character value without the blanks that fill its field.
std::string trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

using dorvak::test::TempDir;

/// A dBase III table of Character fields (name, width) and the code page mark `mark`.
std::filesystem::path handMade(const std::filesystem::path& path, uint8_t mark,
                               const std::vector<std::pair<std::string, int>>& fields,
                               const std::vector<std::vector<std::string>>& records)
{
    std::vector<test::HandField> described;
    for (const auto& [name, width] : fields)
        described.push_back({name, 'C', width});
    return test::writeBytes(path, test::dBase3Bytes(mark, described, records));
}

TEST(CodePageFromCpgText, NamesShapefileToolsWrite)
{
    const std::pair<const char*, int> cases[] = {
        {"UTF-8", 65001}, {"utf-8\r\n", 65001}, {"\xEF\xBB\xBFUTF8", 65001}, {"1251", 1251},
        {"CP1251", 1251}, {"cp1251", 1251},     {"ANSI 1251", 1251},         {"OEM 866", 866},
        {"oem 866\n", 866}, {"windows-1250", 1250}, {"ISO-8859-1", 0},       {"", 0},
        {"12345", 0},     {"CP", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(codePageFromCpgText(text), number) << text;
}

TEST(CodePageDetection, UnmarkedUtf8TextIsReadAsUtf8)
{
    TempDir dir;
    // "ИМЯ" as a field name, "Привет" and "Grüße" as values, all UTF-8.
    const auto path = handMade(dir / "u.dbf", 0x00, {{"\xD0\x98\xD0\x9C\xD0\xAF", 12}, {"CITY", 8}},
                               {{"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "Gr\xC3\xBC\xC3\x9F" "e"},
                                {"abc", "x"}});
    const auto table = Table::open(path);
    EXPECT_EQ(table->codePage(), codepage::Utf8CodePage);
    EXPECT_EQ(table->codePageSource(), CodePageSource::Detected);
    EXPECT_EQ(table->codec().decode(table->fields()[0].name), "ИМЯ");
    EXPECT_EQ(trimmed(table->value(1, 0).bytes), "Привет");
    EXPECT_EQ(trimmed(table->value(1, 1).bytes), "Grüße");
    EXPECT_EQ(describeCodePage(table->codePage(), table->codePageSource(), path),
              "65001 UTF-8 (detected: the header names no code page, the text is UTF-8)");
    EXPECT_EQ(effectiveCodePage(path).number, codepage::Utf8CodePage);
}

TEST(CodePageDetection, AMarkAnotherCodePageOrPlainAsciiIsNotTakenForUtf8)
{
    TempDir dir;
    const std::string utf8 = "\xD0\x9F\xD1\x80\xD0\xB8";
    struct Case {
        const char* what;
        uint8_t mark;
        std::string value;
        int number;
        CodePageSource source;
    };
    const Case cases[] = {
        {"UTF-8 bytes under a 1251 mark", 0xC9, utf8, 1251, CodePageSource::Mark},
        {"cp1251 bytes, no mark", 0x00, "\xCF\xF0\xE8\xE2\xE5\xF2", 0, CodePageSource::SystemDefault},
        {"ASCII only, no mark", 0x00, "plain", 0, CodePageSource::SystemDefault},
        {"UTF-8 cut inside its last character, no mark", 0x00, utf8 + "\xD0", codepage::Utf8CodePage,
         CodePageSource::Detected},
    };
    for (const Case& c : cases) {
        const auto path = handMade(dir / "t.dbf", c.mark, {{"NAME", 10}}, {{c.value}});
        const auto table = Table::open(path);
        EXPECT_EQ(table->codePageSource(), c.source) << c.what;
        if (c.number != 0)
            EXPECT_EQ(table->codePage(), c.number) << c.what;
        else
            EXPECT_NE(table->codePage(), codepage::Utf8CodePage) << c.what;
    }
}

TEST(CodePageDetection, ACpgFileBesideTheTableWinsOverTheMark)
{
    TempDir dir;
    // cp1251 bytes of "Привет" under a 1252 mark; the .cpg file (any letter case) says 1251.
    const auto path = handMade(dir / "t.dbf", 0x03, {{"NAME", 10}}, {{"\xCF\xF0\xE8\xE2\xE5\xF2"}});
    std::ofstream(dir / "T.CPG") << "ANSI 1251\r\n";
    const auto table = Table::open(path);
    EXPECT_EQ(table->codePage(), 1251);
    EXPECT_EQ(table->codePageSource(), CodePageSource::CpgFile);
    EXPECT_EQ(trimmed(table->value(1, 0).bytes), "Привет");
    EXPECT_EQ(describeCodePage(1251, CodePageSource::CpgFile, path), "1251 Russian Windows (from T.CPG)");
    // A code page given when opening wins over both.
    EXPECT_EQ(Table::open(path, OpenOptions{.codePage = 1252})->codePageSource(), CodePageSource::Given);
}

TEST(CodePageDetection, WritesToAUtf8TableKeepUtf8AndNeverCutACharacter)
{
    TempDir dir;
    const auto path = handMade(dir / "u.dbf", 0x00, {{"NAME", 5}}, {{"\xC3\xA9t\xC3\xA9"}});
    {
        const auto table = Table::open(path, OpenOptions{.writable = true});
        ASSERT_EQ(table->codePage(), codepage::Utf8CodePage);
        table->setValue(1, 0, Value::fromText("жжж")); // 6 bytes in a 5-byte field: two characters fit
        table->appendRecord(std::vector<Value>{Value::fromText("né")});
    }
    const auto table = Table::open(path);
    EXPECT_EQ(table->codePageSource(), CodePageSource::Detected);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(table->rawField(1, 0).data()), 5), "жж ");
    EXPECT_EQ(trimmed(table->value(1, 0).bytes), "жж");
    EXPECT_EQ(trimmed(table->value(2, 0).bytes), "né");
}

} // namespace
} // namespace dorvak::dbf
