// What the import wizard reads before it imports: the head of a CSV file cut at
// whole records, the field types inferred from a column's values, and the
// refusal of XML documents that declare external entities (both XML importers).
#include "impexp/csv_import.h"
#include "impexp/import_preview.h"
#include "impexp/xml_import.h"
#include "impexp/xml_map_import.h"

#include "impexp/impexp_test_support.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::impexp {
namespace {

using dorvak::test::q;
using dorvak::test::TempDir;
using dorvak::test::writeFile;

TEST(CsvHead, CutsAtWholeRecordsAndKeepsQuotedLineBreaksInside)
{
    TempDir dir;
    writeFile(dir / "a.csv", "name;note\n"
                             "a;\"two\nlines\"\n"
                             "b;\"say \"\"hi\"\"\"\n"
                             "c;\"three\n\nlines\"\n"
                             "d;plain\n");
    const QString file = q(dir / "a.csv");
    // One record is the names line alone; two records add "a", whose quoted value spans two lines.
    EXPECT_EQ(CsvHead(file, 1), QByteArray("name;note\n"));
    EXPECT_EQ(CsvHead(file, 2), QByteArray("name;note\na;\"two\nlines\"\n"));
    EXPECT_EQ(CsvHead(file, 4),
              QByteArray("name;note\na;\"two\nlines\"\nb;\"say \"\"hi\"\"\"\nc;\"three\n\nlines\"\n"));
    // Asking for more records than exist returns the whole file: 1 + 2 + 1 + 3 + 1 = 8 line breaks
    // across the five records.
    EXPECT_EQ(CsvHead(file, 99).count('\n'), 8);
    // A limit in bytes keeps whole lines only: the head of a huge single line is empty.
    EXPECT_EQ(CsvHead(file, 5, 12), QByteArray("name;note\n"));
}

TEST(LooksLikeUtf8, OnlyValidMultiByteTextOrAByteOrderMark)
{
    struct Case {
        const char* what;
        QByteArray head;
        bool utf8;
    };
    // Plain ASCII gives no evidence of UTF-8, so it counts as not UTF-8. A single invalid
    // sequence, such as the overlong two-byte form, rules UTF-8 out.
    const Case cases[] = {
        {"plain ASCII could be either, so it stays ANSI", "id;name\n1;Ann\n", false},
        {"umlauts in UTF-8", "1;Zo\xC3\xAB M\xC3\xBCller\n", true},
        {"a byte order mark", "\xEF\xBB\xBFid\n", true},
        {"umlauts in 1252", "1;M\xFCller\n", false},
        {"an overlong form is not UTF-8", "\xC0\xAF", false},
        {"a sequence cut by the end of the head still counts", "\xC3\xBC;\xE2\x82", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LooksLikeUtf8(c.head), c.utf8) << c.what;
}

TEST(ImportCsvAsUtf8, TheByteOrderMarkIsNotPartOfTheFirstName)
{
    TempDir dir;
    // The file starts with the UTF-8 byte order mark.
    writeFile(dir / "bom.csv", "\xEF\xBB\xBFid;name\n1;J\xC3\xBCrgen\n");
    CsvImportOptions options;
    // 65001 is the Windows code page number for UTF-8.
    options.codePage = 65001;
    // The import must return an empty text; the table it wrote is then read back.
    EXPECT_EQ(ImportCSV(2, 0, q(dir / "bom.csv"), nullptr, false, true, ";", q(dir / "bom.dbf"), options), "");
    const PreviewRows rows = ReadPreviewRows(q(dir / "bom.dbf"), 5);
    // Had the mark not been stripped, the first name would begin with its three bytes instead of
    // being ID. The names come back upper-cased.
    EXPECT_EQ(rows.names, (QStringList{"ID", "NAME"}));
    ASSERT_EQ(rows.rows.size(), 1u);
    // value_or turns a value the preview could not read into an empty text, which then fails the
    // comparison.
    EXPECT_EQ(rows.rows[0][1].value_or(QString()), QStringLiteral("J\u00FCrgen"));
}

TEST(InferFieldType, TakesTheNarrowestTypeThatHoldsEveryValue)
{
    struct Case {
        const char* what;
        QStringList values;
        const char* type;
    };
    // "-120.25" needs 7 characters: the sign, three integer digits, the point and two decimals,
    // which gives Numeric(7,2). "12345678901" has 11 digits and goes past the 32-bit range, which
    // gives Numeric(11,0).
    const Case cases[] = {
        {"whole numbers", {"1", "-42", "", "300"}, "Integer(4,0)"},
        {"numbers beyond 32 bits", {"1", "12345678901"}, "Numeric(11,0)"},
        {"decimals widen to the longest integer part and the most decimals", {"1.5", "-120.25", "3"}, "Numeric(7,2)"},
        {"ISO dates", {"2024-03-01", "1999-12-31"}, "Date(8,0)"},
        {"dates in the display format", {"01.03.2024", "2024-02-29"}, "Date(8,0)"},
        {"an impossible date is text", {"2024-02-30"}, "Character(10,0)"},
        {"logicals in any case", {"T", "false", ".F.", "y"}, "Logical(1,0)"},
        {"0 and 1 stay numbers", {"0", "1"}, "Integer(4,0)"},
        {"one text makes the column text, as wide as its longest value", {"12", "abc", "7.5 kg"}, "Character(6,0)"},
        {"long texts become memos", {QString(254, u'x')}, "Memo(4,0)"},
        {"a column without values", {"", " "}, "Character(1,0)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InferFieldType(c.values, QStringLiteral("dd.MM.yyyy")), QLatin1String(c.type)) << c.what;
}

TEST(InferCsvColumns, NamesFromTheNamesRowTypesFromTheValuesReadAsTheImportReadsThem)
{
    TempDir dir;
    writeFile(dir / "a.csv", "id;price;born;note\n"
                             "1;2.50;2020-01-31;\"x;y\"\n"
                             "2;10;2021-06-01;\"two\nlines\"\n");
    const std::vector<ImportColumn> columns =
        InferCsvColumns(q(dir / "a.csv"), QStringLiteral(";"), true, 2, 0, q(dir.path()));
    std::vector<std::string> seen;
    for (const ImportColumn& column : columns)
        seen.push_back((column.name + ' ' + column.type).toStdString());
    // PRICE gets Numeric(5,2) from "10" and "2.50": two integer digits, the point and two
    // decimals. NOTE is 9 wide from "two\nlines", so the quoted semicolon and line break were read
    // inside one value.
    EXPECT_EQ(seen, (std::vector<std::string>{"ID Integer(4,0)", "PRICE Numeric(5,2)", "BORN Date(8,0)",
                                              "NOTE Character(9,0)"}));
    // The scratch files are gone again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A document that declares an external entity would have the entity's text
// dropped (the reader never fetches it); both importers refuse it and store
// nothing.
TEST(XmlImports, RefuseADocumentThatDeclaresAnExternalEntity)
{
    TempDir dir;
    writeFile(dir / "evil.xml", "<?xml version=\"1.0\"?>\n"
                                "<!DOCTYPE root [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]>\n"
                                "<root><items><item><title>&secret;</title></item></items></root>\n");
    qint64 count = 0;
    // ImportXML returns an error text naming the entity, and plain.dbf is never created.
    const QString plain = ImportXML(q(dir / "evil.xml"), q(dir / "plain.dbf"), count, nullptr);
    EXPECT_TRUE(plain.contains(QLatin1String("external entity 'secret'"))) << plain.toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir / "plain.dbf"));

    // The mapped importer needs a map table with these fields before it reads the document.
    CreateImportTable(q(dir / "map.dbf"), {{"xmltagname", "Character(80,0)"},
                                           {"name", "Character(10,0)"},
                                           {"type", "Character(20,0)"},
                                           {"width", "Numeric(3,0)"},
                                           {"decimal", "Numeric(2,0)"},
                                           {"nextvalue", "Numeric(5,0)"},
                                           {"step", "Numeric(3,0)"},
                                           {"null", "Character(5,0)"}});
    const QString mapped =
        ImportXMLMapped(q(dir / "evil.xml"), q(dir / "out.dbf"), q(dir / "map.dbf"), false, false, nullptr);
    EXPECT_TRUE(mapped.contains(QLatin1String("external entity 'secret'"))) << mapped.toStdString();
}

TEST(XmlImports, AcceptInternalEntities)
{
    TempDir dir;
    writeFile(dir / "ok.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE HEAD [<!ENTITY co \"Acme\">]>\n<HEAD/>\n");
    qint64 count = 0;
    const QString error = ImportXML(q(dir / "ok.xml"), q(dir / "ok.dbf"), count, nullptr);
    // Only the entity refusal must be absent; the returned text is not required to be empty.
    EXPECT_FALSE(error.contains(QLatin1String("external entity"))) << error.toStdString();
}

} // namespace
} // namespace dorvak::impexp
