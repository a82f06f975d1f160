// xml_map_import_test.cpp: the map-guided XML import: records from record
// elements, values carried from outside them, missing values in Visual FoxPro
// and dBase tables, the attribute option, numbers under a decimal-comma locale,
// the field definitions a map makes, and the maps and files that are refused.

#include "impexp/xml_map_import.h"

#include "engine/dbf/table.h"
#include "engine/ops/ops_test_support.h"
#include "impexp_test_support.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <set>

namespace dorvak::impexp {
namespace {

namespace fs = std::filesystem;
using dbf::Value;
using dorvak::ops::test::createTable;
using dorvak::ops::test::definition;
using dorvak::ops::test::dump;
using dorvak::ops::test::fieldDef;
using dorvak::test::RecordingProgress;
using dorvak::test::q;
using dorvak::test::TempDir;
using dorvak::test::readFile;
using dorvak::test::writeFile;

/// One map row: tag, field name, type, width, decimals, null ("" for a record row).
struct MapRow {
    std::string tag;
    std::string name;
    std::string type = "Character";
    int width = 0;
    int decimals = 0;
    std::string null = "True";
};

// Builds one map-table record for each row, with NEXTVALUE and STEP fixed at 1, and writes the
// table with the eight columns the import reads. The Values pushed below must stay in the same
// order as the fieldDef list passed to createTable.
void writeMap(const fs::path& path, const std::vector<MapRow>& rows)
{
    std::vector<std::vector<Value>> records;
    for (const MapRow& row : rows) {
        records.push_back({Value::fromText(row.tag), Value::fromText(row.name), Value::fromText(row.type),
                           Value::fromInteger(row.width), Value::fromInteger(row.decimals), Value::fromInteger(1),
                           Value::fromInteger(1), Value::fromText(row.null)});
    }
    createTable(path,
                definition({fieldDef("XMLTAGNAME", 'C', 80), fieldDef("NAME", 'C', 10), fieldDef("TYPE", 'C', 20),
                            fieldDef("WIDTH", 'N', 3), fieldDef("DECIMAL", 'N', 2), fieldDef("NEXTVALUE", 'N', 5),
                            fieldDef("STEP", 'N', 3), fieldDef("NULL", 'C', 5)}),
                records);
}

// Three items; the second has no price. The document date precedes the items.
const std::string Items = "<?xml version=\"1.0\"?>\n"
                          "<root>\n"
                          "  <date>2024-03-05</date>\n"
                          "  <items>\n"
                          "    <item type=\"book\"><title> Dune </title><price>1.5</price></item>\n"
                          "    <item type=\"magazine\"><title>Wired</title></item>\n"
                          "    <item type=\"book\"><title>Emma</title><price>7</price></item>\n"
                          "  </items>\n"
                          "</root>\n";

// The first row has no field name and marks the record element. Its path is written in a different
// case from the field rows, yet the first test still gets one record per item, so tag paths match
// without regard to case. The date row lies outside the record path, so its value is carried into
// every record.
const std::vector<MapRow> ItemsMap = {
    {"ROOT -> Items -> ITEM", ""},
    {"root -> items -> item -> title", "TITLE", "Character", 10},
    {"root -> items -> item -> price", "PRICE", "Numeric", 8, 2},
    {"root -> date", "DOCDATE", "Date", 8},
};

// All three files live in one temporary directory. A table with a memo field there also has
// out.fpt beside out.dbf.
struct Fixture {
    TempDir dir;
    fs::path xml = dir / "items.xml";
    fs::path map = dir / "map.dbf";
    fs::path table = dir / "out.dbf";

    QString run(bool create, bool attributes = false, Progress* progress = nullptr)
    {
        // Returns an empty string on success and the error text otherwise. With create set, the
        // table is built from the map's field definitions.
        return ImportXMLMapped(q(xml), q(table), q(map), create, attributes, progress);
    }
};

TEST(ImportXMLMapped, EachRecordElementInsertsARecordWithTheValuesAroundIt)
{
    Fixture f;
    writeFile(f.xml, Items);
    writeMap(f.map, ItemsMap);
    RecordingProgress progress;

    EXPECT_EQ(f.run(true, false, &progress), "");
    // The date outside the records goes into each of them; a missing price is NULL.
    EXPECT_EQ(dump(f.table), (std::vector<std::string>{"Dune|1.5|2024-03-05", "Wired|.NULL.|2024-03-05",
                                                       "Emma|7|2024-03-05"}));
    // The maximum counts record elements (three items), not every tag in the document. The format
    // names the file by its name only.
    EXPECT_EQ(progress.maximum, 3);
    EXPECT_EQ(progress.format, "Import data from \"items.xml\" \r\n(%1 of %2 XML tags processed)");
    EXPECT_EQ(progress.hidden, 1);

    // Without create the records are appended to the table as it is.
    EXPECT_EQ(f.run(false), "");
    // Three records from the first run plus three appended gives six.
    EXPECT_EQ(dump(f.table).size(), 6u);
}

TEST(ImportXMLMapped, AnExistingTableIsReplacedOnlyByACompleteImport)
{
    // Issue 15: a map that could not be used deleted the existing table first.
    Fixture f;
    writeFile(f.xml, Items);
    createTable(f.table, definition({fieldDef("OLD", 'C', 5), fieldDef("NOTES", 'M')}),
                {{Value::fromText("kept"), Value::fromText("its memo")}});
    const std::string table = readFile(f.table);
    const std::string memo = readFile(f.dir / "out.fpt");
    // Lists the directory so the checks below can see that a refused import leaves no extra or
    // missing file behind.
    auto names = [&] {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(f.dir.path()))
            found.insert(entry.path().filename().string());
        return found;
    };
    // There are three refusals: a map with only the record row, a field name containing "]", and
    // an unknown type "Varchar".
    const std::vector<std::vector<MapRow>> unusable = {
        {{"root -> items -> item", ""}},
        {{"root -> items -> item", ""}, {"root -> items -> item -> title", "TITLE]", "Character", 10}},
        {{"root -> items -> item", ""}, {"root -> items -> item -> title", "TITLE", "Varchar", 10}},
    };
    for (const std::vector<MapRow>& rows : unusable) {
        writeMap(f.map, rows);
        EXPECT_NE(f.run(true), "");
        // Both the table and its memo file must be byte for byte as before the call.
        EXPECT_EQ(readFile(f.table), table);
        EXPECT_EQ(readFile(f.dir / "out.fpt"), memo);
        EXPECT_EQ(names(), (std::set<std::string>{"items.xml", "map.dbf", "out.dbf", "out.fpt"}));
    }
    writeMap(f.map, ItemsMap);
    EXPECT_EQ(f.run(true), "");
    EXPECT_EQ(dump(f.table).size(), 3u);
    // The new table has no memo field, so after a successful create no out.fpt remains.
    EXPECT_EQ(names(), (std::set<std::string>{"items.xml", "map.dbf", "out.dbf"})) << "the old memo file goes with it";
}

// A dBase III table has no NULL. Here the missing price reads 0, the missing logical reads .F.,
// and the date, absent from this document, stays empty.
TEST(ImportXMLMapped, ADBaseTableGetsEmptyValuesWhereAValueIsMissing)
{
    Fixture f;
    writeFile(f.xml, "<root><items><item><title>Dune</title><price>2</price><ok>T</ok></item>"
                     "<item><title>Wired</title></item></items></root>");
    std::vector<MapRow> rows = ItemsMap;
    // The OK row keeps the default type Character. Without create, the existing table's logical
    // field decides, and "T" is stored as .T.
    rows.push_back({"root -> items -> item -> ok", "OK"});
    writeMap(f.map, rows);
    createTable(f.table,
                definition({fieldDef("TITLE", 'C', 10), fieldDef("PRICE", 'N', 8, 2), fieldDef("DOCDATE", 'D'),
                            fieldDef("OK", 'L')},
                           1252, dbf::Layout::DBase3),
                {});

    EXPECT_EQ(f.run(false), "");
    EXPECT_EQ(dump(f.table), (std::vector<std::string>{"Dune|2||.T.", "Wired|0||.F."}));
}

TEST(ImportXMLMapped, WithTheAttributeOptionAnAttributeValueChoosesTheRecords)
{
    Fixture f;
    writeFile(f.xml, Items);
    // The same attribute condition is written unquoted, double-quoted and single-quoted, and all
    // three match. The magazine item is skipped.
    writeMap(f.map, {{"root -> items -> item type=book", ""},
                     {"root -> items -> item type=\"book\" -> title", "TITLE", "Character", 10},
                     {"root -> items -> item type='book' -> price", "PRICE", "Numeric", 8, 2}});
    RecordingProgress progress;

    EXPECT_EQ(f.run(true, true, &progress), "");
    EXPECT_EQ(dump(f.table), (std::vector<std::string>{"Dune|1.5", "Emma|7"}));
    // Only the two matching item elements count towards the progress maximum.
    EXPECT_EQ(progress.maximum, 2);
}

TEST(ImportXMLMapped, FlattenedLinesPutTheRecordsAfterTheirSiblings)
{
    const XmlNode root = parseXmlTree("<r><list><item><v>1</v></item><note a:x='1' b='2'> N <!-- c --></note>"
                                      "<item><v/></item></list><t>a<b>B</b>c</t></r>");
    QStringList lines;
    qint64 records = 0;
    // Elements with children open with their path and close with path plus "/". A text-only
    // element becomes one "path=value" line, trimmed, with comments dropped. Record elements are
    // emitted after their non-record siblings, so "note" precedes both items. Mixed content gives
    // "#text" lines. Attributes are off, so none appear.
    FlattenNode(root, QString(), {"r -> list -> item"}, false, lines, records);
    EXPECT_EQ(records, 2);
    EXPECT_EQ(lines, (QStringList{"r", "r -> list", "r -> list -> note=N", "r -> list -> item",
                                  "r -> list -> item -> v=1", "r -> list -> item/", "r -> list -> item",
                                  "r -> list -> item -> v=", "r -> list -> item/", "r -> list/", "r -> t",
                                  "r -> t -> #text=a", "r -> t -> b=B", "r -> t -> #text=c", "r -> t/", "r/"}));

    lines.clear();
    // Flattens only the note element with the prefix given and the attribute option on. With no
    // record paths, no record lines come out.
    FlattenNode(root.children.front().children[1], "r -> list -> ", {}, true, lines, records);
    EXPECT_EQ(lines, QStringList{"r -> list -> note b2=N"}) << "a prefixed attribute is left out";
}

TEST(ImportXMLMapped, NumbersReadADotAsTheDecimalSeparatorInAnyLocale)
{
    struct Case {
        QLocale::Language language;
        const char* text;
        std::optional<double> number;
    };
    // A dot is read as the decimal point in every locale, and a comma only under German. Text that
    // does not parse, or empty text, gives NULL.
    const Case cases[] = {
        {QLocale::German, " 1.5 ", 1.5}, {QLocale::German, "1,5", 1.5},    {QLocale::German, "abc", std::nullopt},
        {QLocale::C, "1.5", 1.5},        {QLocale::C, "1,5", std::nullopt}, {QLocale::C, "", std::nullopt},
    };
    for (const Case& test : cases) {
        QLocale::setDefault(QLocale(test.language));
        const Value value = SetParamText('N', test.text);
        if (test.number)
            EXPECT_EQ(value, Value::fromDouble(*test.number)) << test.text;
        else
            EXPECT_TRUE(value.isNull()) << test.text;
    }
    // Restores the C locale so that later tests do not read numbers under German rules.
    QLocale::setDefault(QLocale::c());
    // Character values lose their outer spaces and keep the inner ones.
    EXPECT_EQ(SetParamText('C', " a b "), Value::fromText("a b"));
}

TEST(ImportXMLMapped, FieldDefinitionsFollowTheMapRow)
{
    // The arguments are name, type, width, decimals, next value, step and null. Each is trimmed.
    // Double ignores the width and writes B(decimals). "True" adds nothing, while "False" adds NOT
    // NULL.
    EXPECT_EQ(GetFieldDefinition(" price ", "Double", "8", "2", "", "", "True"), "[price] B(2)");
    EXPECT_EQ(GetFieldDefinition("qty", " Numeric ", " 10", "2", "", "", " False "), "[qty] N(10,2) NOT NULL");
    // "Integer autoinc" takes the next value and step from the row, e.g. NEXTVALUE 5 STEP 2.
    EXPECT_EQ(GetFieldDefinition("id", "Integer autoinc", "4", "0", " 5", "2 ", "False"),
              "[id] I AUTOINC NEXTVALUE 5 STEP 2 NOT NULL");
    EXPECT_THROW(GetFieldDefinition("a b", "Character", "10", "0", "", "", ""), std::runtime_error);
    EXPECT_THROW(GetFieldDefinition("a", "Varchar", "10", "0", "", "", ""), std::runtime_error);
    // The width must be a plain number. Text that would close the type and start a second field is
    // refused with an exception, not copied into the definition.
    EXPECT_THROW(GetFieldDefinition("a", "Character", "10) , [b] C(1", "0", "", "", ""), std::runtime_error);
}

TEST(ImportXMLMapped, MissingFilesAndUnusableMapsChangeNothing)
{
    Fixture f;
    writeFile(f.xml, Items);
    // The XML file exists here, so the missing map file is the one reported.
    EXPECT_EQ(f.run(true), QString("File \"%1\" not found").arg(q(f.map)));
    writeMap(f.map, {{"root -> items -> item", ""}});
    EXPECT_EQ(ImportXMLMapped(q(f.dir / "none.xml"), q(f.table), q(f.map), true, false, nullptr),
              QString("File \"%1\" not found").arg(q(f.dir / "none.xml")));

    // A map holding only the record row defines no fields, so no table is created.
    EXPECT_EQ(f.run(true), QString("The map-file \"%1\" does not contain field definitions").arg(q(f.map)));
    EXPECT_FALSE(fs::exists(f.table));

    writeMap(f.map, {{"root -> items -> item", ""}, {"root -> items -> item -> title", "TITLE]", "Character", 10}});
    EXPECT_TRUE(f.run(true).contains("'TITLE]' is not a valid field name"));
    EXPECT_FALSE(fs::exists(f.table));

    // Overwrites the map with a table that lacks XMLTAGNAME. The message names the file without
    // its directory and the field in lower case.
    createTable(f.map, definition({fieldDef("TAG", 'C', 10), fieldDef("NAME", 'C', 10)}), {});
    EXPECT_EQ(f.run(false), "the map file 'map.dbf' has no field 'xmltagname'");

    // An unclosed document is refused before any table work.
    writeFile(f.xml, "<root><items>");
    writeMap(f.map, ItemsMap);
    EXPECT_TRUE(f.run(true).startsWith("line ")) << "the reader's message for a document that is not well-formed";
}

TEST(ImportXMLMapped, AnInsertTheEngineRefusesStopsTheImportAfterTheRecordsBefore)
{
    Fixture f;
    writeFile(f.xml, "<root><items><item><d>2024-03-05</d></item><item><d>junk</d></item>"
                     "<item><d>2024-03-07</d></item></items></root>");
    writeMap(f.map, {{"root -> items -> item", ""}, {"root -> items -> item -> d", "D", "Date", 8}});
    // The second item's "junk" cannot be stored in the date field. The first record is already
    // inserted and stays, and the third is never reached.
    const QString error = f.run(true);
    EXPECT_TRUE(error.contains("cannot hold 'junk'")) << error.toStdString();
    EXPECT_EQ(dump(f.table), std::vector<std::string>{"2024-03-05"});
}

} // namespace
} // namespace dorvak::impexp
