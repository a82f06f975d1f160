// alter_column_test.cpp: changing a field's definition: the value conversions,
// what happens to the other fields, auto-increment, and a value that does not fit.

#include "engine/ops/alter_column.h"

#include "engine/dbf/byte_order.h"
#include "ops_test_support.h"

#include <gtest/gtest.h>

namespace dorvak::ops {
namespace {

using namespace ops::test;
using dorvak::test::readFile;

// One conversion case: the definition before the change, the value stored under it, the definition
// after, and the text the converted value should show; name becomes the test's name.
struct ConversionCase {
    const char* name;
    dbf::FieldSpec from;
    Value stored;
    dbf::FieldSpec to;
    const char* expected; // as dump() shows it
};

class AlterColumnConversion : public ::testing::TestWithParam<ConversionCase> {};

// Each case builds a table with a text field KEEP ahead of the changed one. That puts the changed
// field at index 1, so the row dumps as "k|" plus that field's text. The field keeps its position
// and takes the new name and type.
TEST_P(AlterColumnConversion, TheValueIsCarriedOver)
{
    const ConversionCase& c = GetParam();
    dorvak::test::TempDir dir;
    const fs::path path = dir / "items.dbf";
    // The single record holds "k" in KEEP and the case's value in the field that will be changed.
    createTable(path, definition({fieldDef("KEEP", 'C', 4), c.from}), {{Value::fromText("k"), c.stored}});

    alterColumn(path, c.from.name, c.to);

    EXPECT_EQ(dump(path), (std::vector<std::string>{std::string("k|") + c.expected}));
    // Index 1 checks that the altered field stays second, after KEEP.
    const dbf::Field& field = dbf::Table::open(path)->fields()[1];
    EXPECT_EQ(field.name, c.to.name);
    EXPECT_EQ(field.type, c.to.type);
}

// A date that exists only in leap years, so each date conversion below must keep the 29th of
// February intact.
const dbf::CivilDate LeapDay{2024, 2, 29};

// Some expectations carry numbers: 12.5 in N(8,2) becomes "12.50" as text, 2.5 rounds to 3 as an
// integer, and currency 185000 comes out as 18.5, a scale of 10000. A NULL survives only where the
// new field also accepts NULL.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlterColumnConversion,
    ::testing::Values(
        ConversionCase{"NumberToTextKeepsItsDecimals", fieldDef("X", 'N', 8, 2), Value::fromDouble(12.5),
                       fieldDef("X", 'C', 10), "12.50"},
        ConversionCase{"TextToNumber", fieldDef("X", 'C', 10), Value::fromText(" 42.75"), fieldDef("X", 'N', 8, 2), "42.75"},
        ConversionCase{"TextWithoutANumberBecomesBlank", fieldDef("X", 'C', 10), Value::fromText("abc"), fieldDef("X", 'N', 5),
                       ""},
        ConversionCase{"ShorterTextIsCut", fieldDef("X", 'C', 10), Value::fromText("abcdefghij"), fieldDef("X", 'C', 5),
                       "abcde"},
        ConversionCase{"WiderNumber", fieldDef("X", 'N', 5, 2), Value::fromDouble(12.34), fieldDef("X", 'N', 10, 2), "12.34"},
        ConversionCase{"DateToTextIsYyyymmdd", fieldDef("X", 'D'), Value::fromDate(LeapDay), fieldDef("X", 'C', 8), "20240229"},
        ConversionCase{"TextToDate", fieldDef("X", 'C', 8), Value::fromText("20240229"), fieldDef("X", 'D'), "2024-02-29"},
        ConversionCase{"DateTimeToText", fieldDef("X", 'T'), Value::fromDateTime(LeapDay, 13, 35, 39), fieldDef("X", 'C', 14),
                       "20240229133539"},
        ConversionCase{"DateTimeToDateDropsTheTime", fieldDef("X", 'T'), Value::fromDateTime(LeapDay, 13, 35, 39),
                       fieldDef("X", 'D'), "2024-02-29"},
        ConversionCase{"LogicalToText", fieldDef("X", 'L'), Value::fromLogical(true), fieldDef("X", 'C', 1), "T"},
        ConversionCase{"TextToLogical", fieldDef("X", 'C', 3), Value::fromText("yes"), fieldDef("X", 'L'), ".T."},
        ConversionCase{"TextToMemo", fieldDef("X", 'C', 20), Value::fromText("some text"), fieldDef("X", 'M'), "some text"},
        ConversionCase{"MemoToTextIsCutAtTheWidth", fieldDef("X", 'M'), Value::fromText("hello world"), fieldDef("X", 'C', 5),
                       "hello"},
        ConversionCase{"NumberToIntegerRounds", fieldDef("X", 'N', 6, 2), Value::fromDouble(2.5), fieldDef("X", 'I'), "3"},
        ConversionCase{"IntegerToText", fieldDef("X", 'I'), Value::fromInteger(-42), fieldDef("X", 'C', 5), "-42"},
        ConversionCase{"CurrencyToNumber", fieldDef("X", 'Y'), Value::fromCurrency(185000), fieldDef("X", 'N', 10, 4), "18.5"},
        ConversionCase{"RenamedOnly", fieldDef("X", 'N', 5, 1), Value::fromDouble(1.5), fieldDef("Y", 'N', 5, 1), "1.5"},
        ConversionCase{"NullStaysNull", fieldDef("X", 'C', 5, 0, true), Value::null(), fieldDef("X", 'C', 8, 0, true),
                       ".NULL."},
        ConversionCase{"NullBecomesBlankWhereNotAccepted", fieldDef("X", 'C', 5, 0, true), Value::null(), fieldDef("X", 'N', 5),
                       ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only X changes from C(4) to N(4), and the text "12" shows as 12. ODD, the memo texts and the
// deleted mark on record 2 ("*2" in the dump) must come through as they were.
TEST(AlterColumn, OtherFieldsKeepTheirBytesDeletionFlagsAndMemos)
{
    dorvak::test::TempDir dir;
    const fs::path path = dir / "items.dbf";
    createTable(path, definition({fieldDef("ODD", 'N', 6), fieldDef("NOTES", 'M'), fieldDef("X", 'C', 4)}),
                {{Value::fromInteger(1), Value::fromText("first memo"), Value::fromText("12")},
                 {Value::fromInteger(2), Value::fromText("second memo"), Value::fromText("34")}},
                {2});
    {
        // An overflow marker: the typed reader sees a blank number; a rewrite must not tidy it.
        std::unique_ptr<dbf::Table> table = dbf::Table::open(path, dbf::OpenOptions{.writable = true});
        const std::string stars = "  ****";
        // Record 1, field 0: six bytes that are not a readable number, written past the typed
        // writer.
        table->setRawField(1, 0, std::span(reinterpret_cast<const uint8_t*>(stars.data()), stars.size()));
    }

    // The field is named in lower case here, so the lookup of the old name does not depend on
    // case.
    alterColumn(path, "x", fieldDef("X", 'N', 4));

    std::unique_ptr<dbf::Table> table = dbf::Table::open(path);
    const std::span<const uint8_t> odd = table->rawField(1, 0);
    // The stars are copied byte for byte, although the typed value, shown in the dump as blank, is
    // not a number.
    EXPECT_EQ(std::string(odd.begin(), odd.end()), "  ****");
    EXPECT_EQ(dump(path), (std::vector<std::string>{"|first memo|12", "*2|second memo|34"}));
}

// A Character field that only changes width is cut or padded in the record copy
// (no pass through the values, which made a change of a big table slow): the bytes
// are kept as stored, an undefined code page byte included, and NULL stays NULL.
TEST(AlterColumn, ATextFieldOfAnotherWidthKeepsItsBytes)
{
    dorvak::test::TempDir dir;
    const fs::path path = dir / "items.dbf";
    createTable(path, definition({fieldDef("X", 'C', 4, 0, true)}), {{Value::fromText("a")}, {Value::null()}});
    {
        std::unique_ptr<dbf::Table> table = dbf::Table::open(path, dbf::OpenOptions{.writable = true});
        // The literal is split so the hex escape stops after 81 and does not take the b. The field
        // stores four bytes: a, 0x81, b, space.
        const std::string stored = "a\x81" "b ";
        table->setRawField(1, 0, std::span(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()));
    }
    // Reopens the file on each call so that every check reads what the last alterColumn wrote.
    const auto rawOf = [&path] {
        std::unique_ptr<dbf::Table> table = dbf::Table::open(path);
        const std::span<const uint8_t> raw = table->rawField(1, 0);
        return std::string(raw.begin(), raw.end());
    };

    alterColumn(path, "X", fieldDef("X", 'C', 6, 0, true));
    // Widening from 4 to 6 keeps the four stored bytes and adds two spaces, giving a, 0x81, b and
    // three spaces.
    EXPECT_EQ(rawOf(), "a\x81" "b   ");
    EXPECT_TRUE(dbf::Table::open(path)->isNull(2, 0));
    alterColumn(path, "X", fieldDef("X", 'C', 2, 0, true));
    // Narrowing to 2 keeps only the first two stored bytes.
    EXPECT_EQ(rawOf(), "a\x81");
    EXPECT_TRUE(dbf::Table::open(path)->isNull(2, 0));
}

// The plain integer ID becomes auto-increment. The values 1 and 7 already stored stay as they are.
// The header takes next 100 and step 5, and new records draw from those.
TEST(AlterColumn, AutoIncrementTakesTheNewNextValueAndStepAndKeepsTheValues)
{
    dorvak::test::TempDir dir;
    const fs::path path = dir / "items.dbf";
    createTable(path, definition({fieldDef("ID", 'I'), fieldDef("NAME", 'C', 5)}),
                {{Value::fromInteger(1), Value::fromText("a")}, {Value::fromInteger(7), Value::fromText("b")}});
    dbf::FieldSpec id = fieldDef("ID", 'I');
    id.autoinc = true;
    id.autoincNext = 100;
    id.autoincStep = 5;

    alterColumn(path, "ID", id);

    std::unique_ptr<dbf::Table> table = dbf::Table::open(path, dbf::OpenOptions{.writable = true});
    const std::string bytes = readFile(path);
    // Byte 0 of the file is the type byte, and it must switch to the auto-increment variant.
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), dbf::FileTypeByte::VisualFoxProAutoinc);
    // Field descriptors start at byte 32, and ID is the first. Within its descriptor, bytes 19 to
    // 22 hold the next value as a little-endian 32-bit number, and byte 23 holds the step.
    EXPECT_EQ(dbf::readLe32(reinterpret_cast<const uint8_t*>(bytes.data()) + 32 + 19), 100u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[32 + 23]), 5u);
    // Two new records draw 100 and then 100 + 5 = 105.
    table->appendRecords(2);
    // Closes the table before dump reads the file.
    table.reset();
    EXPECT_EQ(dump(path), (std::vector<std::string>{"1|a", "7|b", "100|", "105|"}));
}

// 123456.78 needs nine characters, and N(5,2) has room for five, so record 2 fails. The failure
// must come before anything on disk is replaced.
TEST(AlterColumn, AValueThatDoesNotFitLeavesTheTableAsItWas)
{
    dorvak::test::TempDir dir;
    const fs::path path = dir / "orders.dbf";
    createTable(path, definition({fieldDef("AMOUNT", 'N', 10, 2), fieldDef("NOTES", 'M')}),
                {{Value::fromDouble(1.5), Value::fromText("memo one")},
                 {Value::fromDouble(123456.78), Value::fromText("memo two")}});
    // Snapshots of both files, for a byte-for-byte comparison after the refused change.
    const std::string table = readFile(path);
    const std::string memo = readFile(dir / "orders.fpt");

    expectError([&] { alterColumn(path, "AMOUNT", fieldDef("AMOUNT", 'N', 5, 2)); }, dbf::ErrorKind::BadValue,
                {"'orders.dbf': record 2: field AMOUNT N(5,2)", "123456.78"});

    EXPECT_TRUE(readFile(path) == table);
    EXPECT_TRUE(readFile(dir / "orders.fpt") == memo);
    // No temporary or backup file may be left beside the table.
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"orders.dbf", "orders.fpt"}));
}

// Each refusal names the file and the cause, and none of them leaves a file behind.
TEST(AlterColumn, UnknownFieldsAndTakenNamesAreRefused)
{
    dorvak::test::TempDir dir;
    const fs::path path = dir / "orders.dbf";
    createTable(path, definition({fieldDef("AMOUNT", 'N', 10, 2), fieldDef("NAME", 'C', 5)}), {});

    expectError([&] { alterColumn(path, "PRICE", fieldDef("PRICE", 'N', 5)); }, dbf::ErrorKind::BadArgument,
                {"'orders.dbf' has no field 'PRICE'"});
    // The new name "name" collides with NAME even though the case differs, and the message shows
    // the stored upper-case name.
    expectError([&] { alterColumn(path, "AMOUNT", fieldDef("name", 'N', 5)); }, dbf::ErrorKind::BadArgument,
                {"'orders.dbf' already has a field 'NAME'"});
    // A width of 30 is outside the 1 to 20 that the message gives for this field.
    expectError([&] { alterColumn(path, "AMOUNT", fieldDef("AMOUNT", 'N', 30)); }, dbf::ErrorKind::BadArgument,
                {"'orders.dbf': field 'AMOUNT': the width must be 1 to 20"});
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"orders.dbf"}));
}

} // namespace
} // namespace dorvak::ops
