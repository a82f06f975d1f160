// The table model: what a table window and the exporters read from a table.

#include "model/table_model.h"

#include "engine/dbf/table.h"
#include "engine/sql/sql_error.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace dorvak::model {
namespace {

using namespace dorvak::test;
using dbf::Value;

// makeSample marks record 2 (Ann) deleted through the `{2}` argument. codePage is stored in the
// header, which FCodePage reports.
class TableModelTest : public ::testing::Test {
protected:
    // NAME C(10), PRICE N(8,2), DAY D, OK L, NOTE M, QTY I (NULL allowed).
    std::filesystem::path makeSample(int codePage = 1252)
    {
        return makeTable(dir / "sample.dbf",
                         {field("NAME", 'C', 10), field("PRICE", 'N', 8, 2), field("DAY", 'D'), field("OK", 'L'),
                          field("NOTE", 'M'), field("QTY", 'I', 0, 0, true)},
                         {
                             {text("Tom"), number(1.5), date(2024, 1, 1), logical(true), text("a\r\nb"), integer(7)},
                             {text("Ann"), number(20), Value::blankOf(Value::Kind::Date), logical(false), text(""),
                              Value::null()},
                             {text("Bob"), integer(3), date(1999, 12, 31), Value::blankOf(Value::Kind::Logical),
                              text("x"), integer(-1)},
                         },
                         {2}, codePage);
    }

    TempDir dir;
};

TEST_F(TableModelTest, ShowsEveryRecordWithItsDisplayText)
{
    TableModel model;
    model.open(QString::fromStdString(makeSample().string()));

    ASSERT_EQ(model.recordCount(), 3);
    ASSERT_EQ(model.columnCount(), 6);
    // Each type text is "Name(width,decimals)". Date, Logical, Memo and Integer give their fixed
    // widths 8, 1, 4 and 4.
    EXPECT_EQ(model.FFieldTypes(),
              QStringList({"Character(10,0)", "Numeric(8,2)", "Date(8,0)", "Logical(1,0)", "Memo(4,0)",
                           "Integer(4,0)"}));
    EXPECT_EQ(model.FCodePage(), 1252);
    // Deleted record 2 is still shown. recordCount is 3, and only the deleted set marks it.
    EXPECT_TRUE(model.FDeletedRecords().contains(2));
    EXPECT_EQ(model.FDeletedRecords().size(), 1);

    // Numbers take the field's two decimals, so integer 3 in N(8,2) shows "3.00". A blank date and
    // a NULL show as empty text. A blank logical shows "False". A memo keeps its CR LF.
    const std::vector<QStringList> expected = {
        {"Tom", "1.50", "2024-01-01", "True", "a\r\nb", "7"},
        {"Ann", "20.00", "", "False", "", ""},
        {"Bob", "3.00", "1999-12-31", "False", "x", "-1"},
    };
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model.recordNumber(row), static_cast<uint32_t>(row + 1));
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(model.displayText(row, c), expected[static_cast<size_t>(row)][c]) << row << "," << c;
    }
    EXPECT_TRUE(model.value(1, 5).isNull());
    EXPECT_EQ(emptyDateText(), "    -  -  "); // the C locale shows dates as yyyy-MM-dd
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "NAME");
    // Numeric columns align right.
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
}

TEST_F(TableModelTest, DecodesTextInTheTablesCodePage)
{
    // A cp866 table read while the system code page is 1252.
    const auto path = makeTable(dir / "dos.dbf", {field("NAME", 'C', 12)}, {{text("Привет")}}, {}, 866);
    TableModel model;
    model.open(QString::fromStdString(path.string()));
    EXPECT_EQ(model.FCodePage(), 866);
    // The text is decoded with the table's code page, 866, and not with the system's.
    EXPECT_EQ(model.displayText(0, 0), QString::fromUtf8("Привет"));
}

TEST_F(TableModelTest, ShowsUnreadableNumbersAndDatesAsStored)
{
    const auto path = makeSample();
    {
        // setRawField writes bytes past the engine's value checks, planting text that does not
        // parse. The handle closes at the end of the block, before the model opens the file.
        auto table = dbf::Table::open(path, {.writable = true});
        const int price = table->fieldIndex("PRICE");
        const int day = table->fieldIndex("DAY");
        const std::string badNumber = "  **.** ";
        const std::string badDate = "2024ab01";
        table->setRawField(1, price, {reinterpret_cast<const uint8_t*>(badNumber.data()), badNumber.size()});
        table->setRawField(1, day, {reinterpret_cast<const uint8_t*>(badDate.data()), badDate.size()});
    }
    TableModel model;
    model.open(QString::fromStdString(path.string()));
    // An unreadable field shows its stored text. Only the surrounding blanks are dropped, so "
    // **.** " becomes "**.**".
    EXPECT_EQ(model.displayText(0, 1), "**.**");
    EXPECT_EQ(model.displayText(0, 2), "2024ab01");
}

TEST_F(TableModelTest, ShowsNumbersOfMoreDigitsThanADoubleAsStored)
{
    const auto path = makeTable(dir / "wide.dbf", {field("F", 'F', 20, 18), field("N", 'N', 8, 2)},
                                {{dbf::Value::fromDouble(0), dbf::Value::fromDouble(0)}});
    {
        auto table = dbf::Table::open(path, {.writable = true});
        const std::string exact = "1.234567890123456789";
        const std::string shortOne = "    1.25";
        table->setRawField(1, 0, {reinterpret_cast<const uint8_t*>(exact.data()), exact.size()});
        table->setRawField(1, 1, {reinterpret_cast<const uint8_t*>(shortOne.data()), shortOne.size()});
    }
    TableModel model;
    model.open(QString::fromStdString(path.string()));
    EXPECT_EQ(model.displayText(0, 0), "1.234567890123456789") << "a double would show 1.234567890123456690";
    // A short number shows its stored digits without the leading blanks: "    1.25" becomes
    // "1.25".
    EXPECT_EQ(model.displayText(0, 1), "1.25");
}

TEST_F(TableModelTest, MovingAColumnTakesItsFieldTypeAlong)
{
    TableModel model;
    model.open(QString::fromStdString(makeSample().string()));
    // NAME moves from column 0 to column 2. PRICE and DAY shift left to 0 and 1, and each column's
    // type text moves with it.
    model.moveColumn(0, 2);
    EXPECT_EQ(model.column(2).title, "NAME");
    EXPECT_EQ(model.FFieldTypes()[2], "Character(10,0)");
    EXPECT_EQ(model.FFieldTypes()[0], "Numeric(8,2)");
    EXPECT_EQ(model.displayText(0, 2), "Tom");
}

TEST(RecordFilter, ComparesAsTheFilterEditsDo)
{
    struct Case {
        const char* filter;
        const char* value;
        bool caseSensitive;
        bool partial;
        bool accepted;
    };
    // A leading =, <>, <, <=, > or >= compares the whole text. Otherwise the text is a substring
    // match when partial, and an equality when not. Comparisons go by character code, so "9" >
    // "10" and "100" > "10".
    const Case cases[] = {
        {">10", "9", false, true, true}, // texts by character code
        {">10", "10", false, true, false},
        {">10", "100", false, true, true},
        {"   ", "anything", false, true, false}, // blanks only: occurs nowhere
        {"abc", "ABC", false, false, true},
        {"abc", "ABC", true, false, false},
        {"b", "abc", false, true, true},
        {"B", "abc", true, true, false},
        {"=abc", "abc", true, false, true},
        {"<>abc", "abd", true, true, true},
        {"<>abc", "abc", true, true, false},
        {">=b", "b", true, true, true},
        {"<=b", "c", true, true, false},
        {"<b", "a", true, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterAccepts(c.filter, c.value, c.caseSensitive, c.partial), c.accepted)
            << c.filter << " vs " << c.value;
}

TEST_F(TableModelTest, FiltersByColumnTextsAndByExpression)
{
    TableModel model;
    model.open(QString::fromStdString(makeSample().string()));

    // A case-insensitive, partial "o" in NAME keeps Tom and Bob, records 1 and 3. The empty QTY
    // text is ignored.
    model.setColumnFilters({{0, "o"}, {5, ""}}, false, true); // the empty edit is no filter
    ASSERT_EQ(model.recordCount(), 2);
    EXPECT_EQ(model.recordNumber(0), 1u);
    EXPECT_EQ(model.recordNumber(1), 3u);
    // Record 2 is filtered out, so it has no row and rowOfRecord gives -1.
    EXPECT_EQ(model.rowOfRecord(2), -1);

    // The expression keeps deleted records: the window shows them too.
    model.setFilterExpression("price > 2");
    // "price > 2" keeps Ann (20, deleted) and Bob (3), and drops Tom (1.5).
    ASSERT_EQ(model.recordCount(), 2);
    EXPECT_EQ(model.recordNumber(0), 2u);
    EXPECT_EQ(model.recordNumber(1), 3u);
    EXPECT_EQ(model.rowCount(), 2);

    // An unknown field name throws SqlError.
    EXPECT_THROW(model.setFilterExpression("nosuchfield = 1"), sql::SqlError);
    model.clearFilter();
    EXPECT_EQ(model.recordCount(), 3);
}

TEST_F(TableModelTest, ReopenKeepsColumnOrderWidthsAndFilter)
{
    const auto path = makeSample();
    TableModel model;
    model.open(QString::fromStdString(path.string()));
    // PRICE moves to column 0, and the width is then set on that moved column.
    model.moveColumn(1, 0);
    model.setColumnWidth(0, 123);
    model.setFilterExpression("qty > 0");
    {
        // Another handle changes the file while the model has it open: it appends record 4 with
        // QTY 9 and deletes record 3.
        auto table = dbf::Table::open(path, {.writable = true});
        table->appendRecord(std::vector<Value>{text("New"), number(5), date(2020, 2, 2), logical(true), text(""),
                                               integer(9)});
        table->setDeleted(3, true);
    }
    model.reopen();
    EXPECT_EQ(model.column(0).title, "PRICE");
    EXPECT_EQ(model.column(0).width, 123);
    // After reopening, "qty > 0" keeps Tom (7) and the new record (9). Ann's NULL and Bob's -1
    // fail.
    ASSERT_EQ(model.recordCount(), 2);
    EXPECT_EQ(model.recordNumber(1), 4u);
    EXPECT_TRUE(model.FDeletedRecords().contains(3));
}

TEST_F(TableModelTest, FitsColumnsToTitleAndCurrentValue)
{
    TableModel model;
    model.open(QString::fromStdString(makeSample().string()));
    // Text is measured at 10 units a character. The expected widths are the wider of title and
    // value, plus 24.
    auto width = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    model.fitColumnWidths(0, width, 8);
    // "NAME" is four characters, giving 40 + 24 = 64.
    EXPECT_EQ(model.column(0).width, 4 * 10 + 24);  // "NAME" is wider than "Tom"
    // The date text "2024-01-01" is ten characters, wider than the title "DAY".
    EXPECT_EQ(model.column(2).width, 10 * 10 + 24); // "2024-01-01"
    // The memo's value is not measured, so NOTE gets its title width.
    EXPECT_EQ(model.column(4).width, 4 * 10 + 24);  // a memo keeps its title width
}

} // namespace
} // namespace dorvak::model
