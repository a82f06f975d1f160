// Exported, then imported: the table that comes back holds what the first held.

#include "impexp/csv_export.h"
#include "impexp/csv_import.h"
#include "impexp/xml_export.h"
#include "impexp/xml_import.h"
#include "model/table_model.h"

#include "engine/dbf/table.h"

#include "impexp_test_support.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::impexp {
namespace {

using namespace dorvak::test;
using dbf::Value;

// Every type both formats carry, with the values that test their edges.
std::filesystem::path makeSource(const std::filesystem::path& path, bool memoLineBreaks)
{
    // The rows cover the edges of each type: a delimiter and quotes inside a Character value,
    // negative and zero numbers, a leap day, an integer of -2147483647, an empty memo and a
    // currency of -1. The empty list marks no record as deleted, so every row is exported.
    // memoLineBreaks puts a CRLF into the first memo only when the caller asks for it.
    return makeTable(path,
                     {field("NAME", 'C', 20), field("PRICE", 'N', 10, 2), field("QTY", 'I'), field("DAY", 'D'),
                      field("OK", 'L'), field("NOTE", 'M'), field("RATE", 'B', 8, 3), field("AT", 'T'),
                      field("PAY", 'Y')},
                     {
                         {text("a;b \"q\""), number(-12.5), integer(7), date(2024, 2, 29), logical(true),
                          text(memoLineBreaks ? "one\r\ntwo" : "one two"), number(3.125),
                          Value::fromDateTime({2024, 3, 5}, 14, 7, 9), Value::fromCurrency(123456)},
                         {text("Grüße & <x>"), number(0), integer(-2147483647), date(1931, 1, 2), logical(false),
                          text(""), number(-0.5), Value::fromDateTime({1999, 12, 31}, 23, 59, 59),
                          Value::fromCurrency(-1)},
                     },
                     {}, 1252);
}

/// The table's values as display texts, one line per record.
std::vector<std::string> contents(const std::filesystem::path& path)
{
    // Both tables are compared through the model's display texts, not their raw bytes, so equal
    // results mean the values show the same after the round trip.
    model::TableModel model;
    model.open(QString::fromStdString(path.string()));
    // One string per record in record order, so a lost, added or reordered record makes the two
    // vectors differ.
    std::vector<std::string> lines;
    model::DatasetRecord record;
    // The model's text() may return a view into this buffer, so the buffer is kept alive across
    // the calls and reused for every cell.
    std::string buffer;
    for (qint64 row = 0; row < model.recordCount(); ++row) {
        model.readRecord(row, record);
        std::string line;
        for (int c = 0; c < model.columnCount(); ++c)
            line += model.column(c).title.toStdString() + "=" + std::string(model.text(record, c, buffer)) + "|";
        lines.push_back(line);
    }
    return lines;
}

TEST(RoundTrip, CsvWithNamesAndTypesRows)
{
    TempDir dir;
    // A memo with CRLF is used here, so the test also checks that CSV quoting carries a line break
    // through the round trip.
    const auto source = makeSource(dir / "src.dbf", true);
    model::TableModel model;
    model.open(QString::fromStdString(source.string()));
    const QString csv = QString::fromStdString((dir / "t.csv").string());
    // The types row writes each field as Type(length,decimals), which gives the import what it
    // needs to rebuild the same field types.
    ExportCSV(model, csv, {.delimiter = ";", .fieldNamesRow = true, .fieldTypesRow = true}, nullptr);

    const auto back = dir / "back.dbf";
    // The records start on line 3, after the names and types rows.
    EXPECT_EQ(ImportCSV(3, 0, csv, nullptr, true, true, ";", QString::fromStdString(back.string())), "");
    // The imported table must show the same display text as the source for every field of both
    // records.
    EXPECT_EQ(contents(back), contents(source));
}

// A real FoxPro table (foxprodb/contacts.dbf) holds "507 - 20th Ave. E.\r\nApt. 2A"
// in its Character field ADDRESS: the value is quoted, so the file still holds
// one CSV record per table record (Python's csv module counts them), and the
// import reads the quoted line break back.
TEST(RoundTrip, CsvKeepsALineBreakInACharacterFieldInsideItsRecord)
{
    TempDir dir;
    // The table is copied together with its memo, index and database container files, so it opens
    // as it would in its own folder.
    for (const char* name : {"contacts.dbf", "contacts.FPT", "contacts.CDX", "FOXPRO-DB-TEST.DBC",
                             "FOXPRO-DB-TEST.DCT", "FOXPRO-DB-TEST.DCX"})
        copyFixture(std::string("realworld/foxprodb/") + name, dir.path());
    const auto source = dir / "contacts.dbf";
    std::vector<std::string> addresses;
    {
        // The table is opened in its own scope, so it is closed again before the model opens the
        // same file.
        auto table = dbf::Table::open(source);
        const int address = table->fieldIndex("ADDRESS");
        for (uint32_t rec = 1; rec <= table->recordCount(); ++rec)
            addresses.push_back(table->value(static_cast<uint32_t>(rec), address).bytes);
    }
    // These checks stop the test early if the fixture changes, so the later comparisons can't pass
    // without a line break being present.
    ASSERT_EQ(addresses.size(), 5u);
    ASSERT_NE(addresses[0].find("\r\n"), std::string::npos);

    model::TableModel model;
    model.open(QString::fromStdString(source.string()));
    const QString csv = QString::fromStdString((dir / "t.csv").string());
    ExportCSV(model, csv, {.delimiter = ",", .fieldNamesRow = true}, nullptr);

    // Python prints the record count without the header row, then the first record's ADDRESS. This
    // shows that an independent CSV reader also sees 5 records, with the CRLF kept inside the
    // quoted value.
    EXPECT_EQ(runPython("import csv,sys\n"
                        "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='latin-1')))\n"
                        "print(len(rows)-1, repr(rows[1][rows[0].index('ADDRESS')]))",
                        {(dir / "t.csv").string()}),
              "5 '507 - 20th Ave. E.\\r\\nApt. 2A'\n");

    const auto back = dir / "back.dbf";
    EXPECT_EQ(ImportCSV(2, 0, csv, nullptr, false, true, ",", QString::fromStdString(back.string())), "");
    auto table = dbf::Table::open(back);
    ASSERT_EQ(table->recordCount(), 5u);
    const int address = table->fieldIndex("ADDRESS");
    // Raw field bytes are compared, not display texts, so the CRLF must come back byte for byte in
    // every record.
    for (uint32_t rec = 1; rec <= 5; ++rec)
        EXPECT_EQ(table->value(static_cast<uint32_t>(rec), address).bytes, addresses[rec - 1]) << rec;
}

TEST(RoundTrip, XmlDocument)
{
    TempDir dir;
    // The memo has no line break here, so this test covers only what XML carries, not line-break
    // handling.
    const auto source = makeSource(dir / "src.dbf", false);
    model::TableModel model;
    model.open(QString::fromStdString(source.string()));
    const QString xml = QString::fromStdString((dir / "t.xml").string());
    ExportXML(model, xml, false, nullptr);

    const auto back = dir / "back.dbf";
    qint64 count = 0;
    EXPECT_EQ(ImportXML(xml, QString::fromStdString(back.string()), count, nullptr), "");
    // count reports the number of records imported, one for each source record.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(contents(back), contents(source));
}

} // namespace
} // namespace dorvak::impexp
