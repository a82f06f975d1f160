// XLS export: workbooks read back by python3-xlrd, cell by cell, and by
// LibreOffice for the pictures when it is installed.

#include "impexp/xls_export.h"

#include "impexp/xls_workbook.h"
#include "engine/dbf/dbf_error.h"

#include "impexp_test_support.h"
#include "support/temp_dir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <set>

namespace dorvak::impexp {
namespace {

using namespace dorvak::test;
using dbf::CivilDate;
using dbf::Value;
using model::Alignment;
using model::Dataset;
using model::DatasetColumn;
using model::DatasetRecord;

/// Rows held in memory.
class MemoryDataset : public Dataset {
public:
    // Exports in-memory and generated datasets to XLS with ExportXLSFile and checks the files from
    // outside. readBack runs DumpScript under Python with xlrd, which prints each sheet's cells,
    // the fonts and alignments of the first two rows, the column widths and a tally of record
    // types in the Workbook stream as JSON, and parses that into Workbook and Sheet. The XlsExport
    // fixture skips a test when xlrd cannot be imported and gives each test a TempDir. The tests
    // cover values by field type, sheet names, deleted records, long texts, the sheet row limit,
    // progress and cancel, failed saves and a picture.
    std::vector<DatasetColumn> columns;
    // One inner vector per record, in column order; readRecord copies it as it stands, so each
    // should hold one value per entry of columns.
    std::vector<std::vector<Value>> rows;
    // Record numbers that isDeletedRecord reports as deleted; they are 1-based as readRecord
    // numbers them, so {2} marks the second row.
    std::set<uint32_t> deleted;

    int columnCount() const override { return static_cast<int>(columns.size()); }
    const DatasetColumn& column(int index) const override { return columns[static_cast<size_t>(index)]; }
    qint64 recordCount() const override { return static_cast<qint64>(rows.size()); }
    void readRecord(qint64 row, DatasetRecord& out) const override
    {
        // Record numbers are the row index plus one, so row 0 is record 1; this is the numbering
        // that deleted is matched against.
        out.recordNumber = static_cast<uint32_t>(row + 1);
        out.values = rows[static_cast<size_t>(row)];
    }
    bool isDeletedRecord(uint32_t recordNumber) const override { return deleted.count(recordNumber) > 0; }
    qint64 deletedCount() const override { return static_cast<qint64>(deleted.size()); }
};

/// `count` records made when read: N = the record number, NAME = "row <n>".
class GeneratedDataset : public Dataset {
public:
    // The two columns are fixed: a right-aligned numeric N and a plain text NAME; no rows are
    // stored, so tens of thousands of records cost no memory.
    explicit GeneratedDataset(qint64 count) : m_count(count)
    {
        m_columns.push_back(numberColumn("N"));
        DatasetColumn name;
        name.title = "NAME";
        m_columns.push_back(name);
    }
    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    const DatasetColumn& column(int index) const override { return m_columns[static_cast<size_t>(index)]; }
    qint64 recordCount() const override { return m_count; }
    void readRecord(qint64 row, DatasetRecord& out) const override
    {
        out.recordNumber = static_cast<uint32_t>(row + 1);
        // resize keeps exactly two values even when the caller reuses the record; row 0 gives N =
        // 1 and NAME = "row 1".
        out.values.resize(2);
        out.values[0] = Value::fromInteger(row + 1);
        out.values[1] = Value::fromText("row " + std::to_string(row + 1));
    }
    bool isDeletedRecord(uint32_t) const override { return false; }
    qint64 deletedCount() const override { return 0; }

    // Only title, type 'N' and right alignment are set; the rest keep DatasetColumn's defaults.
    static DatasetColumn numberColumn(const QString& title)
    {
        DatasetColumn column;
        column.title = title;
        column.fieldType = 'N';
        column.alignment = Alignment::Right;
        return column;
    }

private:
    qint64 m_count;
    std::vector<DatasetColumn> m_columns;
};

// The width is in pixels; the default 64 is what CellsByFieldType expects as about 64 * 256 / 7 =
// 2340 width units.
DatasetColumn column(const QString& title, char type, int width = 64)
{
    DatasetColumn c;
    c.title = title;
    c.fieldType = type;
    c.width = width;
    return c;
}

// A 2 x 2 red PNG.
const std::string Png("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
                      "\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0"
                      "\x00\x44\x0c\x10\x0a\x00\x1f\xee\x03\xfd\x8b\x5f\x14\xd4\x00\x00\x00\x00\x49\x45\x4e\x44\xae"
                      "\x42\x60\x82",
                      73);

// Prints the workbook as JSON: per sheet its name, row count, cells as "T:text",
// "N:number", "D:date serial", "B" (blank), "-" (nothing), the font weights and
// horizontal alignments (1 left, 3 right) of the first two rows and the column widths; and how often each record type occurs.
const char* const DumpScript = R"(
import json, struct, sys, xlrd
from xlrd import compdoc
path = sys.argv[1]
book = xlrd.open_workbook(path, formatting_info=True)
def show(sh, r, c):
    t, v = sh.cell_type(r, c), sh.cell_value(r, c)
    return {xlrd.XL_CELL_TEXT: lambda: 'T:' + v, xlrd.XL_CELL_NUMBER: lambda: 'N:' + repr(v),
            xlrd.XL_CELL_DATE: lambda: 'D:' + repr(v), xlrd.XL_CELL_BLANK: lambda: 'B',
            xlrd.XL_CELL_EMPTY: lambda: '-'}.get(t, lambda: '?%d' % t)()
xf = lambda sh, r, c: book.xf_list[sh.cell_xf_index(r, c)]
sheets = []
for sh in book.sheets():
    rows = range(sh.nrows) if sh.nrows <= 300 else list(range(3)) + list(range(sh.nrows - 2, sh.nrows))
    sheets.append({'name': sh.name, 'nrows': sh.nrows,
        'rows': {str(r): [show(sh, r, c) for c in range(sh.ncols)] for r in rows},
        'weight': [[book.font_list[xf(sh, r, c).font_index].weight for c in range(sh.ncols)] for r in range(min(sh.nrows, 2))],
        'align': [[xf(sh, r, c).alignment.hor_align for c in range(sh.ncols)] for r in range(min(sh.nrows, 2))],
        'widths': [sh.colinfo_map[c].width if c in sh.colinfo_map else -1 for c in range(sh.ncols)]})
stream = compdoc.CompDoc(open(path, 'rb').read()).get_named_stream('Workbook')
records, pos = {}, 0
while pos + 4 <= len(stream):
    kind, length = struct.unpack('<HH', stream[pos:pos + 4])
    records['%04X' % kind] = records.get('%04X' % kind, 0) + 1
    pos += 4 + length
print(json.dumps({'sheets': sheets, 'records': records}))
)";

// One sheet as DumpScript reports it: rows is keyed by the row index as a decimal string and, for
// sheets over 300 rows, holds only the first three and the last two; weight and align hold rows 0
// and 1 as arrays of per-column integers.
struct Sheet {
    QString name;
    int rowCount = 0;
    QJsonObject rows;
    QJsonArray weight; // of the first two rows
    QJsonArray align;
    // One entry per column, -1 where the sheet has no column info for it.
    std::vector<int> widths;

    // Returns the cell codes of row r, or an empty vector when that row was not dumped, such as a
    // middle row of a sheet over 300 rows.
    std::vector<std::string> row(int r) const
    {
        std::vector<std::string> cells;
        for (const QJsonValue& cell : rows.value(QString::number(r)).toArray())
            cells.push_back(cell.toString().toStdString());
        return cells;
    }
};

struct Workbook {
    std::vector<Sheet> sheets;
    // Maps a record type as four hex digits to the number of records of that type in the Workbook
    // stream.
    QJsonObject records;
    std::vector<QString> names() const
    {
        std::vector<QString> names;
        for (const Sheet& sheet : sheets)
            names.push_back(sheet.name);
        return names;
    }
};

bool haveXlrd()
{
    // An import that prints nothing counts as xlrd being available.
    return runPython("import xlrd", {}).empty();
}

Workbook readBack(const std::filesystem::path& file)
{
    // When Python fails the output is not JSON: the check below reports it, and object() of the
    // invalid document is empty, so the Workbook comes back with no sheets.
    const std::string output = runPython(DumpScript, {file.string()});
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(output));
    EXPECT_TRUE(document.isObject()) << output;
    Workbook book;
    book.records = document.object().value("records").toObject();
    for (const QJsonValue& value : document.object().value("sheets").toArray()) {
        const QJsonObject sheet = value.toObject();
        // The braces follow Sheet's field order; widths starts empty and is filled from the JSON
        // array below.
        Sheet s{sheet.value("name").toString(), sheet.value("nrows").toInt(), sheet.value("rows").toObject(),
                sheet.value("weight").toArray(), sheet.value("align").toArray(), {}};
        for (const QJsonValue& width : sheet.value("widths").toArray())
            s.widths.push_back(width.toInt());
        book.sheets.push_back(s);
    }
    return book;
}

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

using Row = std::vector<std::string>;

class XlsExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the test body as well, so every test on this fixture or
        // derived from it needs xlrd.
        if (!haveXlrd())
            GTEST_SKIP() << "python3-xlrd is not installed";
    }
    // Each test writes its .xls files under this scratch folder.
    TempDir dir;
};

TEST_F(XlsExport, CellsByFieldType)
{
    MemoryDataset grid;
    // One column of each field type letter used here; NOTE is 1 pixel wide, which the width checks
    // below rely on.
    grid.columns = {column("NAME", 'C'), column("QTY", 'N'), column("PRICE", 'N'), column("COST", 'Y'),
                    column("BORN", 'D'), column("STAMP", 'T'), column("OK", 'L'), column("NOTE", 'M', 1),
                    column("PIC", 'G')};
    // Only QTY's title gets an alignment of its own; the align checks read it as 3 against NAME's
    // 1.
    grid.columns[1].titleAlignment = Alignment::Right;
    const CivilDate newYear{2024, 1, 1};
    // Row 1 holds a value of each kind, with trailing spaces that read back trimmed and currency
    // 12345 that reads as 1.2345; row 2 holds nulls, blanks and a blob that is not a picture; row
    // 3 a negative integer, zero currency, a date before 1900 and an empty blob.
    grid.rows = {
        {Value::fromText("Ann  "), Value::fromInteger(42), Value::fromDouble(18.5), Value::fromCurrency(12345),
         Value::fromDate(newYear), Value::fromDateTime(newYear, 12, 0, 0), Value::fromLogical(true),
         Value::fromText("Привет, мир"), Value::fromBinary(Png)},
        {Value::null(), Value::null(), Value::blankOf(Value::Kind::Double), Value::fromCurrency(-5),
         Value::blankOf(Value::Kind::Date), Value::null(), Value::fromLogical(false), Value::fromText(""),
         Value::fromBinary("not a picture")},
        {Value::fromText("x"), Value::fromInteger(-7), Value::fromDouble(0.125), Value::fromCurrency(0),
         Value::fromDate({1850, 6, 1}), Value::blankOf(Value::Kind::DateTime), Value::null(), Value::null(),
         Value::fromBinary("")},
    };
    const auto file = dir / "cells.xls";
    // The empty sheet name selects the initial sheet, false keeps deleted records, and no progress
    // is reported.
    ExportXLSFile(grid, qpath(file), "", false, nullptr);

    const Workbook book = readBack(file);
    ASSERT_EQ(book.sheets.size(), 1u);
    const Sheet& sheet = book.sheets[0];
    EXPECT_EQ(sheet.name, "Sheet1");
    // Four rows: the title row and the three records.
    EXPECT_EQ(sheet.rowCount, 4);
    EXPECT_EQ(sheet.row(0), (Row{"T:NAME", "T:QTY", "T:PRICE", "T:COST", "T:BORN", "T:STAMP", "T:OK", "T:NOTE",
                                 "T:PIC"}));
    // 2024-01-01 is day 45292; noon is half a day.
    EXPECT_EQ(sheet.row(1), (Row{"T:Ann", "N:42.0", "N:18.5", "N:1.2345", "D:45292.0", "D:45292.5", "T:True",
                                 "T:Привет, мир", "B"}));
    // NULL is an empty text, a blank number an empty cell, an empty date an
    // empty text; other bytes in a blob are "(BLOB)".
    EXPECT_EQ(sheet.row(2), (Row{"T:", "T:", "B", "N:-0.0005", "T:", "T:", "T:False", "T:", "T:(BLOB)"}));
    // A day before 1900 has no day number: its text. An empty blob leaves the cell empty.
    const std::string oldDay = sheet.row(3)[4];
    // Only the kind and the year are pinned; the rest of the date's text is left to the writer.
    EXPECT_EQ(oldDay.substr(0, 2), "T:");
    EXPECT_NE(oldDay.find("1850"), std::string::npos) << oldDay;
    EXPECT_EQ(sheet.row(3)[5], "T:");
    EXPECT_EQ(sheet.row(3)[8], "B");

    // Row 0 is the title row: weight 700 is bold, 400 normal, as read from the font of the QTY
    // cells.
    EXPECT_EQ(sheet.weight.at(0).toArray().at(1).toInt(), 700) << "titles are bold";
    EXPECT_EQ(sheet.weight.at(1).toArray().at(1).toInt(), 400);
    EXPECT_EQ(sheet.align.at(0).toArray().at(0).toInt(), 1) << "the title's own alignment";
    // QTY's title uses the titleAlignment set above (3 is right), while its data cell below keeps
    // left.
    EXPECT_EQ(sheet.align.at(0).toArray().at(1).toInt(), 3);
    EXPECT_EQ(sheet.align.at(1).toArray().at(1).toInt(), 1) << "the column's alignment";
    // 64 pixels are about nine digits of Arial 10; the hidden 1-pixel column a sliver.
    EXPECT_NEAR(sheet.widths[0], 64 * 256 / 7, 64);
    // NOTE was 1 pixel wide: its width must be above zero yet under a quarter of a digit.
    EXPECT_GT(sheet.widths[7], 0);
    EXPECT_LT(sheet.widths[7], 64);

    // One picture: the store of the drawing group, one drawing and its object.
    EXPECT_EQ(book.records.value("00EB").toInt(), 1);
    EXPECT_EQ(book.records.value("00EC").toInt(), 1);
    EXPECT_EQ(book.records.value("005D").toInt(), 1);
}

// description names the instance and is printed by PrintTo; savedName is the one sheet name the
// file must hold; hasData tells whether row 1 holds the record or the sheet is empty.
struct SheetNameCase {
    const char* description;
    QString sheetName;
    QString savedName;
    bool hasData;
};

// gtest calls this to print the parameter, so failures show the case's description instead of its
// bytes.
void PrintTo(const SheetNameCase& test, std::ostream* out)
{
    *out << test.description;
}

// Takes the xlrd skip and the scratch folder from XlsExport and adds the SheetNameCase parameter.
class XlsSheetName : public XlsExport, public ::testing::WithParamInterface<SheetNameCase> {};

TEST_P(XlsSheetName, DecidesWhereTheRowsGo)
{
    MemoryDataset grid;
    grid.columns = {column("NAME", 'C')};
    grid.rows = {{Value::fromText("a")}};
    const auto file = dir / "named.xls";
    ExportXLSFile(grid, qpath(file), GetParam().sheetName, false, nullptr);

    const Workbook book = readBack(file);
    // Whatever name was asked for, the file holds exactly one sheet, under the expected name.
    EXPECT_EQ(book.names(), std::vector<QString>{GetParam().savedName});
    ASSERT_EQ(book.sheets.size(), 1u);
    if (GetParam().hasData)
        EXPECT_EQ(book.sheets[0].row(1), Row{"T:a"});
    else
        EXPECT_EQ(book.sheets[0].rowCount, 0);
}

// The last argument names each instance after its description, e.g.
// Cases/XlsSheetName.DecidesWhereTheRowsGo/NoNameUsesTheInitialSheet.
INSTANTIATE_TEST_SUITE_P(
    Cases, XlsSheetName,
    ::testing::Values(SheetNameCase{"NoNameUsesTheInitialSheet", "", "Sheet1", true},
                      SheetNameCase{"AnotherNameGivesASingleSheetOfThatName", "Orders", "Orders", true},
                      // The initial sheet is found, filled and then deleted: the
                      // workbook keeps an empty stand-in sheet.
                      SheetNameCase{"TheInitialSheetsNameLosesTheData", "Sheet1", "Sheet1", false},
                      SheetNameCase{"LetterCaseDoesNotMatterInNames", "SHEET1", "Sheet1", false}),
    [](const auto& info) { return std::string(info.param.description); });

TEST_F(XlsExport, OmitDeletedLeavesOutMarkedRecords)
{
    MemoryDataset grid;
    grid.columns = {column("N", 'I')};
    grid.rows = {{Value::fromInteger(1)}, {Value::fromInteger(2)}, {Value::fromInteger(3)}};
    // Marks record 2, the row holding the value 2.
    grid.deleted = {2};
    ExportXLSFile(grid, qpath(dir / "all.xls"), "", false, nullptr);
    ExportXLSFile(grid, qpath(dir / "live.xls"), "", true, nullptr);

    // Without omission all three records are written, the deleted one included, plus the title
    // row.
    EXPECT_EQ(readBack(dir / "all.xls").sheets.at(0).rowCount, 4);
    const Sheet live = readBack(dir / "live.xls").sheets.at(0);
    ASSERT_EQ(live.rowCount, 3);
    // Record 2 was left out and the rows closed up, so row 2 holds the value 3.
    EXPECT_EQ(live.row(2), Row{"N:3.0"});
}

TEST_F(XlsExport, LongTextsAreContinuedAndCutAt32767Characters)
{
    MemoryDataset grid;
    grid.columns = {column("NOTE", 'M')};
    std::string cyrillic;
    // Every hundredth character is '!', so b[98:100] reading "ж!" shows the characters kept their
    // order; the rest are 'ж', which takes two bytes in UTF-8.
    for (int i = 0; i < 40000; ++i)
        cyrillic += i % 100 == 99 ? "!" : "ж";
    // The 20,001-character text must come back whole, the 40,000-character one cut to 32,767
    // characters, and the short row after both must still read "end".
    grid.rows = {{Value::fromText(std::string(20000, 'a') + "z")}, {Value::fromText(cyrillic)}, {Value::fromText("end")}};
    const auto file = dir / "long.xls";
    ExportXLSFile(grid, qpath(file), "", false, nullptr);

    EXPECT_EQ(runPython("import sys, xlrd\n"
                        "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                        "a, b = s.cell_value(1, 0), s.cell_value(2, 0)\n"
                        "print(len(a), a[-1], len(b), b[98:100], set(b) == {'ж', '!'}, s.cell_value(3, 0))",
                        {file.string()}),
              "20001 z 32767 ж! True end\n");
}

TEST_F(XlsExport, RowsPastTheSheetLimitGoOnInANewSheet)
{
    // A full first sheet (title row and 65,535 records) and ten records more.
    GeneratedDataset grid(65535 + 10);
    const auto file = dir / "big.xls";
    ExportXLSFile(grid, qpath(file), "Data", false, nullptr);

    const Workbook book = readBack(file);
    EXPECT_EQ(book.names(), (std::vector<QString>{"Data", "Data (2)"}));
    ASSERT_EQ(book.sheets.size(), 2u);
    // 65,536 rows: the title row plus records 1 to 65,535; row index 65,535 is the last record on
    // the sheet.
    EXPECT_EQ(book.sheets[0].rowCount, 65536);
    EXPECT_EQ(book.sheets[0].row(65535), (Row{"N:65535.0", "T:row 65535"}));
    // The new sheet repeats the title row and holds records 65,536 to 65,545, 11 rows in all.
    EXPECT_EQ(book.sheets[1].rowCount, 11);
    EXPECT_EQ(book.sheets[1].row(0), (Row{"T:N", "T:NAME"}));
    EXPECT_EQ(book.sheets[1].row(1), (Row{"N:65536.0", "T:row 65536"}));
    EXPECT_EQ(book.sheets[1].row(10), (Row{"N:65545.0", "T:row 65545"}));
}

TEST_F(XlsExport, ProgressEveryHundredRecordsAndCancelKeepsTheRowsSoFar)
{
    GeneratedDataset grid(250);
    RecordingProgress progress;
    ExportXLSFile(grid, qpath(dir / "all.xls"), "", false, &progress);
    // Updates come at 100 and 200 only: 250 is not a multiple of a hundred, so the last records
    // bring no update.
    EXPECT_EQ(progress.updates, (std::vector<qint64>{100, 200}));
    EXPECT_EQ(progress.shown, 0) << "the window belongs to ExportExcel";
    EXPECT_EQ(progress.hidden, 0);
    // 251 rows: the title row plus 250 records.
    EXPECT_EQ(readBack(dir / "all.xls").sheets.at(0).rowCount, 251);

    // Built with 100, this progress asks to cancel at the update for 100 records, as the single
    // update and the 101 rows below show.
    RecordingProgress cancelling(100);
    ExportXLSFile(grid, qpath(dir / "cancelled.xls"), "", false, &cancelling);
    EXPECT_EQ(cancelling.updates, std::vector<qint64>{100});
    const Sheet sheet = readBack(dir / "cancelled.xls").sheets.at(0);
    // The rows written before the cancel stay in the saved file: the title and records 1 to 100.
    EXPECT_EQ(sheet.rowCount, 101);
    EXPECT_EQ(sheet.row(100), (Row{"N:100.0", "T:row 100"}));
}

TEST_F(XlsExport, AFailedSaveLeavesNoTemporaryFile)
{
    // XlsWorkbook is used directly here so that save errors reach the test as DbfError instead of
    // being handled by ExportXLSFile.
    XlsWorkbook book;
    book.sheet(0).setText(0, 0, QStringLiteral("x"), 15);
    try {
        book.save(qpath(dir / "missing" / "x.xls"));
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const dbf::DbfError& error) {
        // The message has to name the target path.
        EXPECT_NE(std::string(error.what()).find("missing/x.xls"), std::string::npos) << error.what();
    }
    // The last step, the rename over the target, fails on a folder.
    std::filesystem::create_directory(dir / "folder.xls");
    EXPECT_THROW(book.save(qpath(dir / "folder.xls")), dbf::DbfError);
    // After both failed saves the folder holds only folder.xls, so no temporary file from either
    // save remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    writeFile(dir / "old.xls", "old");
    // An existing file at the target is replaced by the saved workbook.
    book.save(qpath(dir / "old.xls"));
    EXPECT_EQ(readFile(dir / "old.xls").substr(0, 4), "\xd0\xcf\x11\xe0") << "a compound file replaced it";
}

// LibreOffice finds the picture over its cell (when it is installed).
TEST_F(XlsExport, PictureOpensInLibreOffice)
{
    // command -v succeeds only when libreoffice is on the PATH.
    if (std::system("command -v libreoffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice is not installed";
    MemoryDataset grid;
    grid.columns = {column("NAME", 'C'), column("PIC", 'P')};
    // The first record's picture is NULL and the second holds the PNG: rows are title, "a", "b",
    // so the picture sits in the third row, column PIC.
    grid.rows = {{Value::fromText("a"), Value::null()}, {Value::fromText("b"), Value::fromBinary(Png)}};
    const auto file = dir / "picture.xls";
    ExportXLSFile(grid, qpath(file), "", false, nullptr);
    // The PNG bytes on their own, for comparing with the image LibreOffice extracts.
    writeFile(dir / "png", Png);

    // HOME points into the scratch folder so that LibreOffice's user profile is made there; the
    // output goes to out/picture.xlsx.
    const std::string command = "cd '" + dir.path().string() +
                                "' && HOME='" + dir.path().string() +
                                "' libreoffice --headless --convert-to xlsx --outdir out picture.xls >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The converted workbook holds our PNG, anchored at column B, row 3.
    EXPECT_EQ(runPython("import sys, zipfile, re\n"
                        "z = zipfile.ZipFile(sys.argv[1])\n"
                        "media = [n for n in z.namelist() if n.startswith('xl/media/')]\n"
                        "drawing = z.read('xl/drawings/drawing1.xml').decode()\n"
                        "start = re.search(r'<xdr:from><xdr:col>(\\d+)</xdr:col>.*?<xdr:row>(\\d+)</xdr:row>', drawing)\n"
                        "print(len(media), z.read(media[0]) == open(sys.argv[2], 'rb').read(), start.groups())",
                        {(dir / "out" / "picture.xlsx").string(), (dir / "png").string()}),
              "1 True ('1', '2')\n");
}

} // namespace
} // namespace dorvak::impexp
