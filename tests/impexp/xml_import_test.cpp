// xml_import_test.cpp: the XML import of the program's own document: the table
// made from the definitions, values by field type, dates, the U+0012 recovery,
// documents and definitions that are refused, and an existing destination.

#include "impexp/xml_import.h"

#include "engine/dbf/table.h"
#include "engine/ops/ops_test_support.h"
#include "impexp_test_support.h"

#include <gtest/gtest.h>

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

/// A document as the XML export writes it: one definition line per "Name|Type|Null",
/// one record per list of "Name=value" (value already escaped).
std::string document(const std::vector<std::string>& definitions, const std::vector<std::vector<std::string>>& records)
{
    // Builds XML documents in the layout the XML export writes and imports them with ImportXML
    // into out.dbf, then checks the returned error text, record count and CREATE TABLE statement
    // along with the new table's structure and records. document assembles the text from
    // definition strings and name=value lists, and importDocument writes it to in.xml and runs the
    // import, both inside a TempDir. Cases cover each field type, date parsing, a U+0012
    // character, empty and missing elements, values too wide, refused documents and definitions,
    // an existing destination table, and progress with cancel.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- Created by Dorvak Professional-->\r\n"
                       "<HEAD>\r\n  <FieldDefs>\r\n";
    for (size_t idx = 0; idx < definitions.size(); ++idx) {
        const std::string& line = definitions[idx];
        // A line is split at its first two bars: the name cannot hold a bar, while the Null part
        // takes everything after the second.
        const size_t bar1 = line.find('|');
        const size_t bar2 = line.find('|', bar1 + 1);
        const std::string n = std::to_string(idx + 1);
        // Element names carry the 1-based index: FieldNo_1, FieldNo_2 and so on.
        text += "    <FieldNo_" + n + " Name=\"" + line.substr(0, bar1) + "\" Type=\"" +
                line.substr(bar1 + 1, bar2 - bar1 - 1) + "\" Null=\"" + line.substr(bar2 + 1) + "\"></FieldNo_" + n +
                ">\r\n";
    }
    text += "  </FieldDefs>\r\n";
    for (size_t recIdx = 0; recIdx < records.size(); ++recIdx) {
        const std::string k = std::to_string(recIdx + 1);
        text += "  <RecNo_" + k + ">\r\n";
        for (const std::string& field : records[recIdx]) {
            const size_t eq = field.find('=');
            // Split at the first '=', so a value may itself hold '='; each field ends with a lone
            // \r.
            text += "    <Field Name=\"" + field.substr(0, eq) + "\">" + field.substr(eq + 1) + "</Field>\r";
        }
        text += "  </RecNo_" + k + ">\r\n";
    }
    return text + "</HEAD>\r\n";
}

struct Imported {
    QString error;
    // -1 stays when ImportXML leaves the count untouched, which tells it apart from zero records.
    qint64 count = -1;
    QString statement;
};

Imported importDocument(const TempDir& dir, const std::string& xml, Progress* progress = nullptr)
{
    writeFile(dir / "in.xml", xml);
    Imported result;
    // The returned text is empty on success; the count and the CREATE TABLE statement come back
    // through the other arguments.
    result.error = ImportXML(q(dir / "in.xml"), q(dir / "out.dbf"), result.count, progress, &result.statement);
    return result;
}

// The Null part is spelled False, True, 1 and true; the structure check shows 1 and lowercase true
// both make a nullable field.
const std::vector<std::string> EveryType = {
    "ID|Integer autoinc(4,0)|False", "NAME|Character(12,0)|True", "QTY|Numeric(10,2)|False",
    "RATE|Double(8,2)|True",         "BORN|Date(8,0)|True",       "SEEN|DateTime(8,0)|True",
    "OK|Logical(1,0)|1",             "NOTE|Memo(4,0)|true",
};

TEST(ImportXML, TheDefinitionsMakeTheTableAndTheRecordsFillIt)
{
    TempDir dir;
    const Imported result = importDocument(
        dir, document(EveryType, {{"ID=77", "NAME=Tom &amp; Jerry", "QTY=12.50", "RATE=3.25", "BORN=1931-05-07",
                                   "SEEN=2024-03-05T14:07:09", "OK=True", "NOTE=a &lt;note&gt;"},
                                  {"ID=78", "NAME=", "QTY=0.00", "RATE=", "BORN=", "SEEN=", "OK=False", "NOTE="}}));

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.count, 2);
    // Double(8,2) becomes B(2), and the auto-increment field is NOT NULL with NEXTVALUE 0.
    EXPECT_EQ(result.statement.toStdString(),
              "CREATE TABLE \"" + (dir / "out.dbf").string() +
                  "\" (ID I AUTOINC NEXTVALUE 0 STEP 1 NOT NULL, [NAME] C(12,0), [QTY] N(10,2) NOT NULL, [RATE] B(2), "
                  "[BORN] D(8,0), [SEEN] T(8,0), [OK] L(1,0), [NOTE] M(4,0))");
    EXPECT_EQ(structure(dir / "out.dbf", true),
              (std::vector<std::string>{"ID I4 autoinc", "NAME C12 null", "QTY N10.2", "RATE B8.2 null", "BORN D8 null",
                                        "SEEN T8 null", "OK L1 null", "NOTE M4 null"}));
    // Auto-increment values come from the table, not the file; an empty element
    // is NULL except in character and memo fields.
    EXPECT_EQ(dump(dir / "out.dbf"),
              (std::vector<std::string>{"0|Tom & Jerry|12.5|3.25|1931-05-07|2024-03-05 14:07:09|.T.|a <note>",
                                        "1||0|.NULL.|.NULL.|.NULL.|.F.|"}));
}

TEST(ImportXML, DatesAreStoredAsTheFileWritesThem)
{
    struct Case {
        std::string text;
        std::string stored;
    };
    // 1931 and 2071 would move a century through a two-digit year; 1899-12-30 is
    // how the export writes an empty date.
    const Case cases[] = {{"2024-03-05", "2024-03-05"}, {"1931-05-07", "1931-05-07"}, {"2071-01-02", "2071-01-02"},
                          {"1899-12-30", ""},           {"2024-02-30", ""},           {"20240305", ""}};
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> expected;
    for (const Case& test : cases) {
        records.push_back({"D=" + test.text});
        expected.push_back(test.stored);
    }
    TempDir dir;
    EXPECT_EQ(importDocument(dir, document({"D|Date(8,0)|True"}, records)).error, "");
    EXPECT_EQ(dump(dir / "out.dbf"), expected);
}

TEST(ImportXML, ParseISODateReadsThreeNumbers)
{
    EXPECT_EQ(ParseISODate("2024-03-05"), QDate(2024, 3, 5));
    EXPECT_EQ(ParseISODate("2024-3-5"), QDate(2024, 3, 5));
    // An impossible month and a dotted date give 1899-12-30, the value stored as an empty date; a
    // non-number part, two parts or a time suffix throw.
    EXPECT_EQ(ParseISODate("2024-13-05"), QDate(1899, 12, 30));
    EXPECT_EQ(ParseISODate("05.03.2024"), QDate(1899, 12, 30));
    for (const char* text : {"2024-xx-05", "2024-03", "2024-03-05T10:00:00"})
        EXPECT_THROW(ParseISODate(text), std::runtime_error) << text;
}

TEST(ImportXML, AnInvalidCharacterU0012IsRecoveredWithTheRestOfTheText)
{
    TempDir dir;
    const Imported result =
        importDocument(dir, document({"NAME|Character(20,0)|True"}, {{"NAME=a\x12z \xC3\xA9t\xC3\xA9"}, {"NAME=b"}}));
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.count, 2);
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"a\x12z \xC3\xA9t\xC3\xA9", "b"}));
}

TEST(ImportXML, AnEmptyElementOfAFieldWithoutNullIsBlankAMissingOneStopsTheImport)
{
    // The export writes a blank number as an empty element: it must read back.
    TempDir dir;
    const Imported result = importDocument(
        dir, document({"N|Numeric(5,0)|False", "C|Character(3,0)|False"},
                      {{"N=1", "C=a"}, {"N=", "C=b"}, {"C=c"}, {"N=4", "C=d"}}));
    EXPECT_EQ(result.error, "Wrong file format!\r\nError: Field N does not accept null values.");
    EXPECT_EQ(result.count, 2);
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"1|a", "|b"}));
}

TEST(ImportXML, AValueTooWideForItsFieldStopsTheImportAfterTheRecordsBefore)
{
    TempDir dir;
    // 123 needs three digits in a Numeric(2,0) field, so only the first record is stored and the
    // third is never read.
    const Imported result = importDocument(dir, document({"N|Numeric(2,0)|True"}, {{"N=1"}, {"N=123"}, {"N=3"}}));
    EXPECT_TRUE(result.error.startsWith("Wrong file format!\r\nError: ")) << result.error.toStdString();
    EXPECT_EQ(result.count, 1);
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"1"}));
}

TEST(ImportXML, DocumentsAndDefinitionsThatCannotMakeATableAreRefused)
{
    struct Case {
        std::string xml;
        std::string message;
    };
    // An unclosed element, a wrong root and a HEAD without definitions are refused first; names
    // with spaces or brackets and types with extra parentheses are refused before any CREATE TABLE
    // statement is built from them.
    const Case cases[] = {
        {"<HEAD><FieldDefs></HEAD>", "line 1"},
        {"<ROOT><FieldDefs/></ROOT>", "the document has no HEAD element"},
        {"<HEAD/>", "the HEAD element holds no field definitions"},
        {document({"A B|Character(10,0)|True"}, {}), "'A B' is not a valid field name"},
        {document({"X] C(1), [Y|Character(10,0)|True"}, {}), "'X] C(1), [Y' is not a valid field name"},
        {document({"A|Character(10,0)) , [B] C(1|True"}, {}), "field 'A': the type 'Character(10,0)) , [B] C(1'"},
        {document({"A|Varchar(10,0)|True"}, {}), "field 'A' has the type 'Varchar(10,0)', which cannot be imported"},
        {document({"A|Character(10,0)|maybe"}, {}), "field 'A': Null is 'maybe', not True or False"},
    };
    for (const Case& test : cases) {
        TempDir dir;
        const Imported result = importDocument(dir, test.xml);
        EXPECT_TRUE(result.error.startsWith("Wrong file format!\r\nError: ")) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QString::fromStdString(test.message))) << result.error.toStdString();
        // A refused document leaves no table behind.
        EXPECT_FALSE(fs::exists(dir / "out.dbf")) << test.xml;
    }
}

TEST(ImportXML, AnExistingDestinationReceivesTheRecordsByFieldName)
{
    TempDir dir;
    using ops::test::fieldDef;
    // The existing table lists B before A and already holds one record.
    ops::test::createTable(dir / "out.dbf", ops::test::definition({fieldDef("B", 'C', 4, 0, true), fieldDef("A", 'N', 3)}),
                           {{Value::fromText("old"), Value::fromInteger(1)}});
    const Imported result = importDocument(dir, document({"A|Numeric(3,0)|False", "B|Character(4,0)|True"},
                                                         {{"B=new", "A=2"}, {"A=3", "Z=ignored", "B=x"}}));
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.count, 2);
    // The old record stays and the two imported records follow it.
    EXPECT_EQ(dump(dir / "out.dbf"), (std::vector<std::string>{"old|1", "new|2", "x|3"}));

    // A definition the table lacks is an error, as the insert naming it would be.
    const Imported missing = importDocument(dir, document({"C|Numeric(3,0)|True"}, {{"C=1"}}));
    EXPECT_TRUE(missing.error.contains("Column 'C' is not found")) << missing.error.toStdString();
}

TEST(ImportXML, ProgressEveryTenRecordsAndCancelKeepsWhatWasStored)
{
    std::vector<std::vector<std::string>> records;
    for (int n = 1; n <= 25; ++n)
        records.push_back({"N=" + std::to_string(n)});
    const std::string xml = document({"N|Numeric(3,0)|True"}, records);

    TempDir dir;
    RecordingProgress progress;
    EXPECT_EQ(importDocument(dir, xml, &progress).error, "");
    // The maximum is the number of records, and updates come at 10 and 20 only, none at 25.
    EXPECT_EQ(progress.maximum, 25);
    EXPECT_EQ(progress.format, "Import data from \"in.xml\" \r\n(%1 of %2 records completed)");
    EXPECT_EQ(progress.updates, (std::vector<qint64>{10, 20}));
    EXPECT_EQ(progress.hidden, 1);

    TempDir cancelled;
    // Built with 20, this progress asks to cancel at the update for 20 records; the 20 records
    // stored so far stay and no error is returned.
    RecordingProgress cancelling(20);
    const Imported result = importDocument(cancelled, xml, &cancelling);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.count, 20);
    EXPECT_EQ(dump(cancelled / "out.dbf").size(), 20u);
}

} // namespace
} // namespace dorvak::impexp
