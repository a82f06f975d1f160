// XLSX export: the package parts as written, and the workbook read back by openpyxl.

#include "impexp/excel_export.h"
#include "impexp/xlsx_export.h"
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

/// Prints one part of a package.
std::string part(const std::filesystem::path& workbook, const std::string& name)
{
    // Exports tables opened through TableModel to XLSX with ExportXLSX, and to either format
    // through ExportExcel, then reads the zip package with Python. part returns one part's text as
    // written, so the shared strings, sheet, relationship and workbook parts can be compared byte
    // for byte, while openpyxl reads the workbook back for values, types and number formats. The
    // tests also cover the column letters, a large sheet written while compressed, the serials of
    // dates before March 1900, and the choice of writer by file extension.
    return runPython("import sys,zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).decode())",
                     {workbook.string(), name});
}

TEST(ColumnLetters, OneOrTwoLetters)
{
    // Column numbers are 1-based: 27 wraps to AA, and 702 = 26 * 26 + 26 is ZZ, the last
    // two-letter column.
    const std::pair<int, const char*> cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}};
    for (const auto& [n, letters] : cases)
        EXPECT_EQ(ColumnLetters(n), letters) << n;
}

TEST(XlsxExport, SharedStringsNumbersAndTheFixedParts)
{
    TempDir dir;
    TableModel model;
    // Both records hold NAME "x", so the shared strings show whether a repeated text is stored
    // once.
    model.open(QString::fromStdString(
        makeTable(dir / "t.dbf", {field("NAME", 'C', 5), field("PRICE", 'N', 5, 1)},
                  {{text("x"), number(1.5)}, {text("x"), integer(2)}})
            .string()));
    const auto book = dir / "t.xlsx";
    // The empty sheet name gives the default name, false keeps deleted records, and no progress is
    // reported.
    ExportXLSX(model, QString::fromStdString(book.string()), "", false, nullptr);

    // The part list and its order are fixed.
    EXPECT_EQ(runPython("import sys,zipfile; print(zipfile.ZipFile(sys.argv[1]).namelist())", {book.string()}),
              "['[Content_Types].xml', '_rels/.rels', 'xl/sharedStrings.xml', 'xl/styles.xml', 'xl/workbook.xml', "
              "'xl/_rels/workbook.xml.rels', 'xl/worksheets/sheet1.xml']\n");
    // count 4 counts every text cell, the two titles and the two "x" cells; uniqueCount 3 because
    // "x" is stored once and both A2 and A3 point at index 2.
    EXPECT_EQ(part(book, "xl/sharedStrings.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
              "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"4\" uniqueCount=\"3\">"
              "<si><t>NAME</t></si><si><t>PRICE</t></si><si><t>x</t></si></sst>");
    // Each cell and row ends with \r; the integer 2 in a numeric field is written 2.0, and the
    // dimension A1:B3 spans the title row and the two records.
    EXPECT_EQ(part(book, "xl/worksheets/sheet1.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
              "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
              "<dimension ref=\"A1:B3\"/><sheetFormatPr defaultRowHeight=\"15\"/><sheetData>"
              "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>\r<c r=\"B1\" t=\"s\"><v>1</v></c>\r</row>\r"
              "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c>\r<c r=\"B2\"><v>1.5</v></c>\r</row>\r"
              "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>2</v></c>\r<c r=\"B3\"><v>2.0</v></c>\r</row>\r"
              "</sheetData></worksheet>");
    EXPECT_EQ(part(book, "_rels/.rels"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Target=\"xl/workbook.xml\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
              "Id=\"rId1\"/></Relationships>\r\n");
    // With no sheet name given, the single sheet is named Sheet1.
    EXPECT_EQ(part(book, "xl/workbook.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
              "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><workbookPr/><bookViews>"
              "<workbookView activeTab=\"0\"/></bookViews><sheets><sheet name=\"Sheet1\" sheetId=\"1\" "
              "r:id=\"rId2\"/></sheets><calcPr calcId=\"144525\" fullCalcOnLoad=\"true\"/></workbook>\r\n");
    const std::string types = part(book, "[Content_Types].xml");
    // Only the end of the content types is pinned: the shared strings override comes last.
    EXPECT_NE(types.find("<Override ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml."
                         "sharedStrings+xml\" PartName=\"/xl/sharedStrings.xml\"/></Types>\r\n"),
              std::string::npos);
    const std::string styles = part(book, "xl/styles.xml");
    // The last cell format uses number format 14, which openpyxl reports as mm-dd-yy for the date
    // cell in ReadBackByOpenpyxl.
    EXPECT_NE(styles.find("<xf numFmtId=\"14\" fontId=\"0\" fillId=\"0\" borderId=\"2\" xfId=\"0\" "
                          "applyNumberFormat=\"true\"/></cellXfs>"),
              std::string::npos);
    // No scratch folder is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    // Only t.dbf and t.xlsx are left in the folder.
    EXPECT_EQ(entries, 2);
}

TEST(XlsxExport, ReadBackByOpenpyxl)
{
    TempDir dir;
    std::vector<dbf::FieldSpec> fields = {field("NAME", 'C', 12), field("DAY", 'D'), field("OK", 'L'),
                                          field("QTY", 'I', 0, 0, true), field("AT", 'T'), field("PAY", 'Y')};
    // Columns F7 to F27 bring the count to 27, so the last column is AA.
    for (int i = 7; i <= 27; ++i)
        fields.push_back(field("F" + std::to_string(i), 'C', 2));
    std::vector<Value> first = {text("a & <b>"), date(2024, 1, 1), logical(true), integer(42),
                                Value::fromDateTime({2024, 3, 5}, 12, 0, 0), Value::fromCurrency(12345)};
    std::vector<Value> second = {text("Привет"), Value::blankOf(Value::Kind::Date), logical(false), Value::null(),
                                 Value::blankOf(Value::Kind::DateTime), Value::fromCurrency(-5)};
    for (int i = 7; i <= 27; ++i) {
        first.push_back(text("v"));
        second.push_back(text(""));
    }
    std::vector<std::vector<Value>> rows = {first, second, first};
    TableModel model;
    // The third row is marked deleted and the export below omits deleted records, so two records
    // reach the sheet.
    model.open(QString::fromStdString(makeTable(dir / "r.dbf", fields, rows, {3}, 1251).string()));
    const auto book = dir / "r.xlsx";
    // The sheet name holds an ampersand, which has to be escaped in workbook.xml and come back
    // unchanged.
    ExportXLSX(model, QString::fromStdString(book.string()), "Data & more", true, nullptr);

    const std::string script = R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
print(wb.sheetnames)
ws = wb.active
print(ws.dimensions)
for row in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=6, values_only=True):
    print(repr(row))
print(repr(ws["AA2"].value))
print(ws["B2"].number_format)
)";
    // Logical values are texts, a NULL integer is an empty cell (None), currency -5 reads as
    // -0.0005, and AA2 holds "v" from the first record.
    EXPECT_EQ(runPython(script, {book.string()}),
              "['Data & more']\n"
              "A1:AA3\n" // two records written: one deleted left out
              "('NAME', 'DAY', 'OK', 'QTY', 'AT', 'PAY')\n"
              "('a & <b>', datetime.datetime(2024, 1, 1, 0, 0), 'True', 42, datetime.datetime(2024, 3, 5, 12, 0), "
              "1.2345)\n"
              "('Привет', '', 'False', None, '', -0.0005)\n" // empty dates: empty strings
              "'v'\n"
              "mm-dd-yy\n");
}

// A big sheet is compressed on another thread while its rows are formatted, and
// several megabytes of it pass through the queue: the archive must still hold exactly
// the XML, with a CRC and sizes a reader accepts, and the shared strings in order.
TEST(XlsxExport, BigSheetCompressedWhileWrittenReadsBackWhole)
{
    TempDir dir;
    std::vector<std::vector<Value>> rows;
    constexpr int Rows = 60000;
    // NAME cycles through n0 to n999: n1 is first seen at record 1 and n0 only at record 1000, so
    // the shared strings end with n0.
    for (int i = 1; i <= Rows; ++i)
        rows.push_back({text("n" + std::to_string(i % 1000)), integer(i)});
    TableModel model;
    model.open(QString::fromStdString(
        makeTable(dir / "big.dbf", {field("NAME", 'C', 8), field("N", 'I')}, rows).string()));
    const auto book = dir / "big.xlsx";
    ExportXLSX(model, QString::fromStdString(book.string()), "", false, nullptr);

    const std::string script = R"py(
import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
print(z.testzip())
sheet = z.read('xl/worksheets/sheet1.xml').decode()
rows = re.findall(r'<row r="(\d+)">', sheet)
print(len(rows), rows[-1], sheet.endswith('</sheetData></worksheet>'))
print(re.search(r'<c r="B60001"><v>(\d+)</v>', sheet).group(1))
strings = re.findall(r'<si><t>([^<]*)</t></si>', z.read('xl/sharedStrings.xml').decode())
print(len(strings), strings[:4], strings[-1])
)py";
    // 60,001 rows are the title and 60,000 records; 1,002 strings are the 1,000 names plus the two
    // titles.
    EXPECT_EQ(runPython(script, {book.string()}), "None\n"
                                                  "60001 60001 True\n"
                                                  "60000\n"
                                                  "1002 ['NAME', 'N', 'n1', 'n2'] n0\n");
}

// Excel's 1900 date system counts a 29 February 1900 that never was, so the
// days before it have serials one less than the days since 1899-12-30: Excel
// reads serial 1 as 1900-01-01 and 59 as 1900-02-28. A date before serial 1
// is written as text.
TEST(XlsxExport, DatesBeforeMarch1900GetTheSerialExcelReadsAsThatDate)
{
    // Rows A2 to A5 hold 1900-01-01, 1900-02-28, 1900-03-01 and 1899-12-31.
    TempDir dir;
    TableModel model;
    model.open(q(makeTable(dir / "d.dbf", {field("DAY", 'D')},
                           {{date(1900, 1, 1)}, {date(1900, 2, 28)}, {date(1900, 3, 1)}, {date(1899, 12, 31)}})));
    const auto book = dir / "d.xlsx";
    ExportXLSX(model, QString::fromStdString(book.string()), "D", true, nullptr);

    const std::string script = R"py(
import re, sys, zipfile
sheet = zipfile.ZipFile(sys.argv[1]).read("xl/worksheets/sheet1.xml").decode()
print(re.findall(r'<c r="A([2-5])" s="2"><v>([^<]*)</v>', sheet), 't="s"' in sheet)
)py";
    // 1900-03-01 gets 61 because 60 is the day that never was; 1899-12-31 would be serial 0, so A5
    // is a shared string and the only t="s" cells besides the title.
    EXPECT_EQ(runPython(script, {book.string()}), "[('2', '1'), ('3', '59'), ('4', '61')] True\n");
}

TEST(ExportExcel, ChoosesTheWriterByExtension)
{
    TempDir dir;
    TableModel model;
    model.open(q(makeTable(dir / "e.dbf", {field("A", 'C', 3)}, {{text("x")}})));
    // The extensions are matched without regard to case.
    const std::pair<const char*, std::string> cases[] = {
        {"book.XLSX", "PK\x03\x04"},               // a zip package
        {"book.Xls", "\xD0\xCF\x11\xE0"},          // a compound file
    };
    for (const auto& [name, magic] : cases) {
        RecordingProgress progress;
        ExportExcel(model, q(dir / name), "", false, &progress);
        EXPECT_EQ(readFile(dir / name).substr(0, 4), magic) << name;
        // ExportExcel shows and hides the progress window once per call, whichever writer it
        // picks.
        EXPECT_EQ(progress.shown, 1);
        EXPECT_EQ(progress.hidden, 1);
        EXPECT_EQ(progress.maximum, 1);
    }
    RecordingProgress progress;
    ExportExcel(model, q(dir / "book.txt"), "", false, &progress);
    // An unknown extension writes no file, yet the progress window is still hidden.
    EXPECT_FALSE(std::filesystem::exists(dir / "book.txt"));
    EXPECT_EQ(progress.hidden, 1);
}

} // namespace
} // namespace dorvak::impexp
