// CSV, HTML and XML exports: the files byte for byte, progress and Cancel.

#include "impexp/csv_export.h"
#include "impexp/html_export.h"
#include "impexp/xml_export.h"
#include "model/table_model.h"

#include "impexp_test_support.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::impexp {
namespace {

using namespace dorvak::test;
using dbf::Value;
using model::TableModel;


// Each test gets a fresh temporary directory and one model, and every openTable call reopens that
// same model on a new table.
class TextExportTest : public ::testing::Test {
protected:
    QString out(const std::string& name) const { return QString::fromStdString((dir / name).string()); }
    std::string read(const std::string& name) const { return readFile(dir / name); }

    void openTable(const std::filesystem::path& path)
    {
        model.open(QString::fromStdString(path.string()));
    }
    // NAME C(20), NOTE M, PIC G, PRICE N(8,2)
    void openCsvSample()
    {
        // Record 4 is marked deleted. Record 3 has a blank Double in PRICE, which exports as an
        // empty cell. The General values are exported as empty cells in the expected CSV,
        // including the nonempty one.
        openTable(makeTable(dir / "csv.dbf",
                            {field("NAME", 'C', 20), field("NOTE", 'M'), field("PIC", 'G'), field("PRICE", 'N', 8, 2)},
                            {
                                {text("abc"), text("l1\r\nl2"), Value::fromBinary("\x89PNG"), number(1.5)},
                                {text("a;b"), text("x\ny"), Value::fromBinary(""), number(2)},
                                {text("say \"hi\""), text(""), Value::fromBinary(""), Value::blankOf(Value::Kind::Double)},
                                {text("a;;b"), text(" lead"), Value::fromBinary(""), number(-3)},
                            },
                            {4}));
    }
    // A table of `count` records N(6,0).
    void openCounted(int count)
    {
        std::vector<std::vector<Value>> rows;
        // Record i holds the value i, so the values run from 1 to count.
        for (int i = 1; i <= count; ++i)
            rows.push_back({integer(i)});
        openTable(makeTable(dir / "counted.dbf", {field("N", 'N', 6)}, rows));
    }

    TempDir dir;
    TableModel model;
};

TEST_F(TextExportTest, CsvQuotesOnlyWhatNeedsIt)
{
    openCsvSample();
    // Without omitDeleted, the deleted fourth record is written too. The CRLF in the memo comes
    // out as the single byte 0xB6 without quotes, while a lone "\n" forces quotes.
    ExportCSV(model, out("a.csv"), {.delimiter = ";", .fieldNamesRow = true, .fieldTypesRow = true}, nullptr);
    EXPECT_EQ(read("a.csv"), "NAME;NOTE;PIC;PRICE\r\n"
                             "Character(20,0);Memo(4,0);General(4,0);Numeric(8,2)\r\n"
                             "abc;l1\xB6l2;;1.50\r\n"
                             "\"a;b\";\"x\ny\";;2.00\r\n" // a line break in a value is quoted
                             "\"say \"\"hi\"\"\";;;\r\n"
                             "\"a;;b\"; lead;;-3.00\r\n");

    // A two-character delimiter: a single ";" inside a value is no reason to quote.
    ExportCSV(model, out("b.csv"), {.delimiter = ";;", .omitDeleted = true}, nullptr);
    // With ";;" as the delimiter, "a;b" is written unquoted. Because omitDeleted is set, the
    // fourth record is missing.
    EXPECT_EQ(read("b.csv"), "abc;;l1\xB6l2;;;;1.50\r\n"
                             "a;b;;\"x\ny\";;;;2.00\r\n"
                             "\"say \"\"hi\"\"\";;;;;;\r\n");

    // "\\T" stands for a tab delimiter. Only the header is checked: NAME, NOTE, PIC, PRICE, three
    // tabs and CRLF make 21 bytes.
    ExportCSV(model, out("t.csv"), {.delimiter = "\\T", .fieldNamesRow = true, .omitDeleted = true}, nullptr);
    EXPECT_EQ(read("t.csv").substr(0, 21), "NAME\tNOTE\tPIC\tPRICE\r\n");
}

TEST_F(TextExportTest, CsvEncodingsAndAppending)
{
    openTable(makeTable(dir / "u.dbf", {field("NAME", 'C', 10)}, {{text("Grüße")}}));
    ExportCSV(model, out("ansi.csv"), {.delimiter = ","}, nullptr);
    // The default encoding writes each of the two non-ASCII letters as a single byte.
    EXPECT_EQ(read("ansi.csv"), "Gr\xFC\xDF" "e\r\n");

    ExportCSV(model, out("utf8.csv"),
              {.delimiter = ",", .fieldNamesRow = true, .encoding = CsvEncoding::Utf8},
              nullptr);
    // UTF-8 output starts with the byte order mark EF BB BF, before the names row.
    EXPECT_EQ(read("utf8.csv"), "\xEF\xBB\xBFNAME\r\nGrüße\r\n");

    // Appending creates the file without a byte order mark, and repeats the titles.
    ExportCSV(model, out("app.csv"),
              {.delimiter = ",", .fieldNamesRow = true, .encoding = CsvEncoding::Utf8, .append = true},
              nullptr);
    ExportCSV(model, out("app.csv"),
              {.delimiter = ",", .fieldNamesRow = true, .encoding = CsvEncoding::Utf8, .append = true},
              nullptr);
    // Both appends are in the file, each with its own names row, and there is no byte order mark
    // at the start.
    EXPECT_EQ(read("app.csv"), "NAME\r\nGrüße\r\nNAME\r\nGrüße\r\n");

    // An unknown encoding writes the header lines only.
    ExportCSV(model, out("enc.csv"),
              {.delimiter = ",", .fieldNamesRow = true, .encoding = static_cast<CsvEncoding>(7)},
              nullptr);
    // Only the names row is written: the record line is dropped when the encoding value is out of
    // range.
    EXPECT_EQ(read("enc.csv"), "NAME\r\n");
}

TEST_F(TextExportTest, CsvOfNothing)
{
    // Both records are marked deleted, so omitDeleted leaves no rows to write.
    openTable(makeTable(dir / "gone.dbf", {field("A", 'C', 5)}, {{text("x")}, {text("y")}}, {1, 2}));
    ExportCSV(model, out("none.csv"), {.delimiter = ";", .omitDeleted = true}, nullptr);
    EXPECT_EQ(read("none.csv"), "");
    ExportCSV(model, out("none8.csv"), {.delimiter = ";", .omitDeleted = true, .encoding = CsvEncoding::Utf8}, nullptr);
    // UTF-8 writes its byte order mark even when no row follows.
    EXPECT_EQ(read("none8.csv"), "\xEF\xBB\xBF");
    ExportCSV(model, out("head.csv"), {.delimiter = ";", .fieldNamesRow = true, .omitDeleted = true}, nullptr);
    // The names row is still written when no record remains.
    EXPECT_EQ(read("head.csv"), "A\r\n");
}

TEST_F(TextExportTest, ProgressEveryHundredRecordsAndCancel)
{
    openCounted(250);
    RecordingProgress progress;
    ExportCSV(model, out("p.csv"), {.delimiter = ","}, &progress);
    // The progress is shown once and hidden once for the whole export.
    EXPECT_EQ(progress.shown, 1);
    EXPECT_EQ(progress.hidden, 1);
    EXPECT_EQ(progress.maximum, 250);
    EXPECT_EQ(progress.format, "Export data to \"" + out("p.csv") + "\" \r\n(%1 of %2 records completed)");
    // Updates come only at each full hundred, so 250 records give 100 and 200, and there is no
    // final update at 250.
    EXPECT_EQ(progress.updates, (std::vector<qint64>{100, 200}));

    // Cancel at 100: the rows written so far stay in the CSV file...
    RecordingProgress cancel(100);
    ExportCSV(model, out("c.csv"), {.delimiter = ","}, &cancel);
    const std::string csv = read("c.csv");
    // The file ends with 99 line ends, so the cancel at 100 stops the export before the 100th
    // record is complete.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 99);
    EXPECT_EQ(cancel.hidden, 1);

    // ...an older HTML page stays untouched, and the XML file is left empty.
    writeFile(dir / "c.html", "old page");
    RecordingProgress cancelHtml(100);
    ExportHTML(model, out("c.html"), false, &cancelHtml);
    // A cancelled HTML export leaves the existing file exactly as it was.
    EXPECT_EQ(read("c.html"), "old page");
    writeFile(dir / "c.xml", "old document");
    RecordingProgress cancelXml(100);
    ExportXML(model, out("c.xml"), false, &cancelXml);
    EXPECT_TRUE(std::filesystem::exists(dir / "c.xml"));
    // A cancelled XML export leaves the file in place but empty.
    EXPECT_EQ(read("c.xml"), "");
    EXPECT_FALSE(IsExporting());
    // Nothing left beside the files.
    int files = 0;
    // The count shows that the cancelled exports left no extra file behind in the directory.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 5); // counted.dbf, p.csv, c.csv, c.html, c.xml
}

TEST_F(TextExportTest, HtmlPageByteForByte)
{
    openTable(makeTable(dir / "h.dbf", {field("NAME", 'C', 10), field("PAY", 'Y'), field("OK", 'L'), field("PIC", 'G')},
                        {{text(" <b> "), Value::fromCurrency(15000), logical(true), Value::fromBinary("x")},
                         {text(""), Value::fromCurrency(-1), logical(false), Value::fromBinary("")}},
                        {2}));
    // The widths decide each header's WIDTH percentage. A width whose percentage comes to 0, as
    // with 1 or 0 here, gets no WIDTH attribute.
    model.setColumnWidth(0, 1);
    model.setColumnWidth(1, 50);
    model.setColumnWidth(2, 50);
    model.setColumnWidth(3, 0);
    ExportHTML(model, out("h.html"), false, nullptr);

    // The page starts with the UTF-8 byte order mark, and every line below ends in " \r\n".
    std::string expected = "\xEF\xBB\xBF";
    const char* start[] = {
        "<!DOCTYPE HTML PUBLIC \" -//W3C//DTD HTML 4.0 Transitional//EN\" > ", "<HTML> ",
        "<HEAD> <META http-equiv=Content-Type content=\" text/html; ", "charset=UTF-8\" > ", "<STYLE> ", "BODY {",
        " BACKGROUND: white;", " COLOR: black;", " FONT-FAMILY: arial;", " FONT-SIZE: 8pt;", " VERTICAL-ALIGN: top",
        "}", "TABLE {", " BACKGROUND: white;", " BORDER-BOTTOM: silver 0px solid;", " BORDER-LEFT: silver 1px solid;",
        " BORDER-RIGHT: silver 0px solid;", " BORDER-TOP: silver 1px solid;", " FONT-FAMILY: arial;",
        " FONT-SIZE: 8pt;", " FONT-WEIGHT: normal;", "}", "TD {", " BORDER-BOTTOM: silver 1px solid;",
        " BORDER-LEFT: silver 0px solid;", " BORDER-RIGHT: silver 1px solid;", " BORDER-TOP: silver 0px solid;",
        " VERTICAL-ALIGN: top;", " TEXT-ALIGN: left;", "}", "TD.grid {", " TEXT-ALIGN: left;", "}", "TD.gridr {",
        " TEXT-ALIGN: right;", "}", "TD.gridc {", " TEXT-ALIGN: center;", "}", "TH {", " BACKGROUND: silver;",
        " BORDER-BOTTOM: gray 1px solid;", " BORDER-LEFT: gray 0px solid;", " BORDER-RIGHT: gray 1px solid;",
        " BORDER-TOP: gray 0px solid;", " FONT-WEIGHT: bold;", "}", "TH.grid {", " TEXT-ALIGN: left;", "}",
        "TH.gridr {", " TEXT-ALIGN: right;", "}", "TH.gridc {", " TEXT-ALIGN: center;", "}", "</STYLE> ",
        "</HEAD> ", "<BODY> ",
        "<TABLE WIDTH=\" 100%\"  CELLSPACING=1 CELLPADDING=1> ",
        "<TR> ",
        "<TH class=grid> NAME</TH> ", // 1 of 102 pixels: 0 percent, no WIDTH
        "<TH class=grid WIDTH=\" 49%\" > PAY</TH> ",
        "<TH class=grid WIDTH=\" 49%\" > OK</TH> ",
        "<TH class=grid> PIC</TH> ",
        "</TR> ",
        "<TR> ",
        "<TD class=grid NOWRAP> <b></TD> ",
        "<TD class=gridr NOWRAP> 1.5000</TD> ",
        "<TD class=gridc NOWRAP> True</TD> ",
        "<TD class=grid NOWRAP> &nbsp;</TD> ",
        "</TR> ",
        "<TR> ",
        "<TD class=grid NOWRAP> &nbsp;</TD> ",
        "<TD class=gridr NOWRAP> -0.0001</TD> ",
        "<TD class=gridc NOWRAP> False</TD> ",
        "<TD class=grid NOWRAP> &nbsp;</TD> ",
        "</TR> ",
        "</TABLE> ",
        "</BODY> </HTML> ",
    };
    for (const char* line : start)
        expected += std::string(line) + "\r\n";
    EXPECT_EQ(read("h.html"), expected);

    // Omitting deleted records; a table without records still has its title row.
    ExportHTML(model, out("od.html"), true, nullptr);
    const std::string od = read("od.html");
    // With omitting on, record 2 (the one holding -0.0001) is left out, while record 1 stays.
    EXPECT_EQ(od.find("-0.0001"), std::string::npos);
    EXPECT_NE(od.find("1.5000"), std::string::npos);
}

TEST_F(TextExportTest, XmlDocumentByteForByte)
{
    // The fifth field() argument makes NAME nullable, so it is written as Null="True". Record 2 is
    // marked deleted.
    openTable(makeTable(dir / "x.dbf",
                        {field("NAME", 'C', 12, 0, true), field("DAY", 'D'), field("AT", 'T'), field("PIC", 'G')},
                        {
                            {text("Tom & Jerry"), date(2024, 3, 5), Value::fromDateTime({2024, 3, 5}, 14, 7, 9),
                             Value::fromBinary("x")},
                            {text("gone"), Value::blankOf(Value::Kind::Date), Value::blankOf(Value::Kind::DateTime),
                             Value::fromBinary("")},
                            {text(" <\"'> "), Value::blankOf(Value::Kind::Date), Value::blankOf(Value::Kind::DateTime),
                             Value::fromBinary("")},
                        },
                        {2}));
    // Passing true omits deleted records. The record tags keep the table's record number, so
    // RecNo_3 follows RecNo_1.
    ExportXML(model, out("x.xml"), true, nullptr);
    // Field lines end in a bare "\r", while the other lines end in "\r\n". A blank Date or
    // DateTime is written as 1899-12-30. Text is trimmed and its XML special characters are
    // written as entities.
    EXPECT_EQ(read("x.xml"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<!-- Created by Dorvak Professional-->\r\n"
              "<HEAD>\r\n"
              "  <FieldDefs>\r\n"
              "    <FieldNo_1 Name=\"NAME\" Type=\"Character(12,0)\" Null=\"True\"></FieldNo_1>\r\n"
              "    <FieldNo_2 Name=\"DAY\" Type=\"Date(8,0)\" Null=\"False\"></FieldNo_2>\r\n"
              "    <FieldNo_3 Name=\"AT\" Type=\"DateTime(8,0)\" Null=\"False\"></FieldNo_3>\r\n"
              "    <FieldNo_4 Name=\"PIC\" Type=\"General(4,0)\" Null=\"False\"></FieldNo_4>\r\n"
              "  </FieldDefs>\r\n"
              "  <RecNo_1>\r\n"
              "    <Field Name=\"NAME\">Tom &amp; Jerry</Field>\r"
              "    <Field Name=\"DAY\">2024-03-05</Field>\r"
              "    <Field Name=\"AT\">2024-03-05T14:07:09</Field>\r"
              "    <Field Name=\"PIC\"></Field>\r"
              "  </RecNo_1>\r\n"
              "  <RecNo_3>\r\n"
              "    <Field Name=\"NAME\">&lt;&quot;&apos;&gt;</Field>\r"
              "    <Field Name=\"DAY\">1899-12-30</Field>\r"
              "    <Field Name=\"AT\">1899-12-30T00:00:00</Field>\r"
              "    <Field Name=\"PIC\"></Field>\r"
              "  </RecNo_3>\r\n"
              "</HEAD>\r\n");
}

TEST_F(TextExportTest, UnwritableFileIsAnErrorNamingIt)
{
    openCounted(1);
    // The folder does not exist, so the file can't be created.
    const QString missing = out("no/such/folder/x.csv");
    try {
        ExportCSV(model, missing, {.delimiter = ","}, nullptr);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        // The error text must contain the path that failed.
        EXPECT_NE(std::string(error.what()).find("no/such/folder/x.csv"), std::string::npos) << error.what();
    }
    EXPECT_THROW(ExportHTML(model, out("no/such/x.html"), false, nullptr), std::exception);
    // IsExporting() must be false again after an export throws.
    EXPECT_FALSE(IsExporting());
}

} // namespace
} // namespace dorvak::impexp
