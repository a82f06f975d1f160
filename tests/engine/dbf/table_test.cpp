// table_test.cpp: writing and reading back every field type, memo, NULL and
// auto-increment, and the byte forms other programs leave in fields.

#include "engine/dbf/table.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dorvak::dbf {
namespace {

using test::TempDir;
using Kind = Value::Kind;

CivilDate date(int y, int m, int d) { return CivilDate{y, m, d}; }

Value text(const std::string& s) { return Value::fromText(s); }

// Appends blanks up to width; s must be no longer than width.
std::string padded(const std::string& s, size_t width) { return s + std::string(width - s.size(), ' '); }

// One field of each type the tests write, in a Visual FoxPro table in code page 1252; the fifth
// FieldSpec value makes the last four fields nullable. Nullable and varchar fields bring a hidden
// _NullFlags field, which is not among userFields().
TableDefinition everyTypeDefinition()
{
    TableDefinition definition;
    definition.layout = Layout::VisualFoxPro;
    definition.codePage = 1252;
    definition.fields = {
        {"NAME", 'C', 12},
        {"AMOUNT", 'N', 12, 2},
        {"QTY", 'N', 6, 0},
        {"RATIO", 'F', 10, 4},
        {"BORN", 'D'},
        {"STAMP", 'T'},
        {"OK", 'L'},
        {"NOTES", 'M'},
        {"OLE", 'G'},
        {"PIC", 'P'},
        {"COUNT", 'I'},
        {"PRICE", 'B', 8, 3},
        {"MONEY", 'Y'},
        {"SHORT", 'V', 10},
        {"RAW", 'Q', 6},
        {"BLOB", 'W'},
        {"NNAME", 'C', 5, 0, true},
        {"NCOUNT", 'I', 4, 0, true},
        {"NSHORT", 'V', 8, 0, true},
        {"NBORN", 'D', 8, 0, true},
    };
    return definition;
}

// Two rows in field order. Variant 0 holds ordinary values, multi-byte UTF-8 text and NULLs;
// variant 1 holds edge values: texts exactly as wide as their fields (12, 10 and 6), ±2147483647,
// -99999 filling the six-wide QTY, blank dates, empty memos and binaries, and the date 0001-01-01.
std::vector<Value> sampleRow(int variant)
{
    if (variant == 0) {
        return {text("Grüße"),
                Value::fromDouble(-1234.5),
                Value::fromInteger(42),
                Value::fromDouble(3.1416),
                Value::fromDate(date(2024, 2, 29)),
                Value::fromDateTime(date(1994, 11, 21), 13, 35, 39),
                Value::fromLogical(true),
                text("first line\r\nsecond line"),
                Value::fromBinary(std::string("\x01\x02\x00\x03", 4)),
                Value::fromBinary("\x89PNG"),
                Value::fromInteger(-2147483647),
                Value::fromDouble(18.125),
                Value::fromCurrency(180000),
                text("abc"),
                Value::fromBinary(std::string("\x00\xFF", 2)),
                Value::fromBinary("blob data"),
                Value::null(),
                Value::fromInteger(7),
                Value::null(),
                Value::null()};
    }
    return {text("exactly12chr"),
            Value::fromDouble(0.0),
            Value::fromInteger(-99999),
            Value::fromDouble(-0.5),
            Value::blankOf(Kind::Date),
            Value::blankOf(Kind::DateTime),
            Value::fromLogical(false),
            text(""),
            Value::fromBinary(""),
            Value::fromBinary(""),
            Value::fromInteger(2147483647),
            Value::fromDouble(-1e300),
            Value::fromCurrency(-1),
            text("ten chars!"),
            Value::fromBinary("123456"),
            Value::fromBinary(""),
            text("x"),
            Value::null(),
            text(""),
            Value::fromDate(date(1, 1, 1))};
}

// What reading gives back for a written value: C fields come back padded, N
// fields without decimals as integers, everything else as written.
Value expectedRead(const Field& field, const Value& written)
{
    // NULL reads back as NULL whatever the field.
    if (written.isNull())
        return written;
    // A C field's width counts characters of its code page, while the Value holds UTF-8: every
    // byte but a UTF-8 continuation byte counts as one, so "Grüße", 7 bytes and 5 characters,
    // comes back with 7 blanks to fill width 12.
    if (field.type == 'C' && written.kind == Kind::Text) {
        Value v = written;
        size_t chars = 0;
        for (unsigned char c : written.bytes)
            chars += (c & 0xC0) != 0x80;
        v.bytes += std::string(field.width - chars, ' ');
        return v;
    }
    // An integer written to an N or F field with decimals reads back as a double of the same
    // value; with 0 decimals, as QTY has, it stays an integer.
    if ((field.type == 'N' || field.type == 'F') && field.decimals > 0 && written.kind == Kind::Integer)
        return Value::fromDouble(static_cast<double>(written.integer));
    // Memo text keeps its length and gets no padding.
    if (field.type == 'M' && written.kind == Kind::Text)
        return written;
    return written;
}

TEST(TableRoundTrip, everyFieldTypeSurvivesWriteAndReopen)
{
    TempDir dir;
    const auto path = dir / "every.dbf";
    const TableDefinition definition = everyTypeDefinition();
    {
        auto table = Table::create(path, definition);
        EXPECT_EQ(table->header().fileType, 0x32) << "a table with varchar fields is type 0x32";
        // The first record is written field by field, the second in one piece.
        const uint32_t recNo = table->appendRecord();
        const auto first = sampleRow(0);
        for (size_t pos = 0; pos < first.size(); ++pos)
            table->setValue(recNo, table->userFields()[pos], first[pos]);
        // appendRecord with values returns the new record number; record 2 is then marked deleted
        // to check that the mark survives the reopen alongside the values.
        EXPECT_EQ(table->appendRecord(sampleRow(1)), 2u);
        table->setDeleted(2, true);
        // Written out before the handle closes, so the reopen below reads what reached the files.
        table->flush();
    }
    auto table = Table::open(path);
    ASSERT_EQ(table->recordCount(), 2u);
    ASSERT_EQ(table->userFields().size(), definition.fields.size());
    EXPECT_TRUE(table->problems().empty());
    EXPECT_FALSE(table->isDeleted(1));
    EXPECT_TRUE(table->isDeleted(2));
    std::vector<Value> record;
    for (int variant = 0; variant < 2; ++variant) {
        const auto row = sampleRow(variant);
        // readRecord fills record with one value per user field in userFields() order, which is
        // why record[pos] lines up with row[pos].
        table->readRecord(variant + 1, record);
        ASSERT_EQ(record.size(), row.size());
        for (size_t pos = 0; pos < row.size(); ++pos) {
            const int fieldIdx = table->userFields()[pos];
            const Field& field = table->fields()[fieldIdx];
            SCOPED_TRACE("record " + std::to_string(variant + 1) + ", field " + field.name);
            const Value& got = record[pos];
            // Both read paths must agree for every field, NULLs and blanks included.
            EXPECT_EQ(got, table->value(variant + 1, fieldIdx)) << "readRecord and value agree";
            const Value want = expectedRead(field, row[pos]);
            EXPECT_EQ(got, want) << "got '" << got.toDisplayString() << "', want '" << want.toDisplayString() << "'";
        }
    }
    // The file ends with the end marker right after the last record.
    const std::string bytes = test::readFile(path);
    // Header, two records and one byte for the end marker: no bytes lie after the last record but
    // the marker.
    EXPECT_EQ(bytes.size(), table->header().headerLength + 2u * table->header().recordLength + 1);
    EXPECT_EQ(bytes.back(), '\x1A');
}

// The worked example of _NullFlags: null bits for nullable fields, a length bit for
// each varchar, the varchar's length in its last byte.
TEST(TableNullFlags, bitsFollowFieldOrderWithVarlengthBeforeNull)
{
    TempDir dir;
    TableDefinition definition;
    definition.fields = {{"NAME", 'C', 10, 0, true}, {"NOTE", 'V', 20}, {"QTY", 'I', 4, 0, true},
                         {"CODE", 'Q', 6, 0, true}, {"PRICE", 'Y'}};
    auto table = Table::create(dir / "nulls.dbf", definition);
    // The hidden flags field follows the five user fields, at index 5.
    const int flagsIdx = table->header().nullFlagsField;
    ASSERT_EQ(flagsIdx, 5);
    EXPECT_EQ(table->fields()[flagsIdx].name, "_NullFlags");
    EXPECT_EQ(table->fields()[flagsIdx].width, 1);
    EXPECT_EQ(table->fields()[flagsIdx].flags, 0x05);

    struct Case {
        const char* what;
        std::vector<Value> values;
        uint8_t nullFlags;
    };
    // Bits in field order: NAME's null bit 0, NOTE's length bit 1, QTY's null bit 2, CODE's length
    // bit 3 and null bit 4; PRICE has none. Case one sets bits 0, 1, 3 and 4 (0x1B), a NULL CODE
    // setting both its bits; case two only bit 2 (0x04), since a full 20-byte note and a full
    // 6-byte code set no length bit; case three bits 1 and 3 (0x0A) for an empty note and a 5-byte
    // code.
    const std::vector<Case> cases = {
        {"NULL name and code, short note", {Value::null(), text("abc"), Value::fromInteger(7), Value::null(),
                                            Value::fromCurrency(0)}, 0x1B},
        {"full-width note, NULL quantity", {text("X"), text(std::string(20, 'n')), Value::null(),
                                            Value::fromBinary("123456"), Value::fromCurrency(1)}, 0x04},
        {"empty note, nothing NULL", {text("Y"), text(""), Value::fromInteger(1), Value::fromBinary("12345"),
                                      Value::fromCurrency(2)}, 0x0A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t recNo = table->appendRecord();
        for (size_t pos = 0; pos < c.values.size(); ++pos)
            table->setValue(recNo, static_cast<int>(pos), c.values[pos]);
        // rawField gives the stored bytes; the flags byte is already set right after setValue,
        // with no flush.
        EXPECT_EQ(table->rawField(recNo, flagsIdx)[0], c.nullFlags);
        for (size_t pos = 0; pos < c.values.size(); ++pos) {
            // expectedRead pads NAME to 10 characters and leaves the other values as written.
            Value want = expectedRead(table->fields()[pos], c.values[pos]);
            EXPECT_EQ(table->value(recNo, static_cast<int>(pos)), want) << "field " << table->fields()[pos].name;
        }
    }
    // Record 1's note "abc" is shorter than 20, so its length 3 sits in the field's last byte.
    EXPECT_EQ(table->rawField(1, 1).back(), 3) << "a short varchar keeps its length in its last byte";
    // PRICE was not declared nullable, so NULL is refused with a DbfError.
    EXPECT_THROW(table->setValue(1, 4, Value::null()), DbfError) << "PRICE does not accept NULL";
}

// One memo form to test: a name for the test output, the table layout and the block size the
// definition asks for.
struct MemoCase {
    const char* name;
    Layout layout;
    uint32_t blockSize;
};

// gtest prints a parameter through this, so a failure names its case instead of dumping the
// struct's bytes.
void PrintTo(const MemoCase& c, std::ostream* os) { *os << c.name; }

class MemoRoundTrip : public ::testing::TestWithParam<MemoCase> {};

TEST_P(MemoRoundTrip, memosOfEveryLengthReadBack)
{
    const MemoCase& c = GetParam();
    TempDir dir;
    TableDefinition definition;
    definition.layout = c.layout;
    definition.memoBlockSize = c.blockSize;
    definition.fields = {{"ID", 'N', 4}, {"NOTES", 'M'}};
    // The lengths use 512 for dBase III and the definition's block size otherwise; with 64 they
    // are 0, 1, 56, 62, 64, 65, 197 and 70000, and VfpBlocks33 checks an odd block size.
    const uint32_t bs = c.layout == Layout::DBase3 ? 512 : c.blockSize;
    // Lengths around block boundaries: the memo header (8 bytes) or the dBase III
    // terminator (2 bytes) pushes a memo into the next block.
    const std::vector<size_t> lengths = {0, 1, bs - 8, bs - 2, bs, bs + 1, 3 * bs + 5, 70000};
    const auto path = dir / "memo.dbf";
    {
        auto table = Table::create(path, definition);
        for (size_t idx = 0; idx < lengths.size(); ++idx) {
            const uint32_t recNo = table->appendRecord();
            table->setValue(recNo, 0, Value::fromInteger(static_cast<int64_t>(idx)));
            // Each byte is 'a' plus its position modulo 26, so the last byte shows whether the
            // full length came back: for 70000 bytes, position 69999 gives 'h'.
            std::string memo(lengths[idx], 'a');
            for (size_t pos = 0; pos < memo.size(); ++pos)
                memo[pos] = static_cast<char>('a' + pos % 26);
            table->setValue(recNo, 1, text(memo));
        }
        table->flush();
    }
    auto table = Table::open(path);
    ASSERT_NE(table->memoFile(), nullptr);
    for (size_t idx = 0; idx < lengths.size(); ++idx) {
        SCOPED_TRACE("memo of " + std::to_string(lengths[idx]) + " bytes");
        // Record idx + 1 holds lengths[idx]; the ID field is written but not checked.
        const Value v = table->value(static_cast<uint32_t>(idx + 1), 1);
        ASSERT_EQ(v.kind, Kind::Text);
        ASSERT_EQ(v.bytes.size(), lengths[idx]);
        // An empty memo reads back as empty Text, so there is no last byte to check.
        if (!v.bytes.empty()) {
            EXPECT_EQ(v.bytes.back(), static_cast<char>('a' + (lengths[idx] - 1) % 26));
        }
    }
    // Rewriting a memo with a shorter text keeps the file size (FPT rewrites in place).
    auto writable = Table::open(path, OpenOptions{.writable = true});
    // The size is taken before record 8, which held the 70000-byte memo, gets the short text.
    const auto memoSize = std::filesystem::file_size(writable->memoFile()->path());
    writable->setValue(8, 1, text("short"));
    EXPECT_EQ(writable->value(8, 1).bytes, "short");
    // dBase III is left out of the size check: only the FoxPro memo files are expected to rewrite
    // in place.
    if (c.layout != Layout::DBase3) {
        EXPECT_EQ(std::filesystem::file_size(writable->memoFile()->path()), memoSize);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, MemoRoundTrip,
                         ::testing::Values(MemoCase{"VfpBlocks64", Layout::VisualFoxPro, 64},
                                           MemoCase{"VfpBlocks512", Layout::VisualFoxPro, 512},
                                           MemoCase{"VfpBlocks33", Layout::VisualFoxPro, 33},
                                           MemoCase{"FoxPro2", Layout::FoxPro2, 64},
                                           MemoCase{"DBase3", Layout::DBase3, 512}),
                         [](const auto& info) { return std::string(info.param.name); });

// dBase IV memos: a block size in the header, each memo behind FF FF 08 00 and its
// length plus 8. The table is built byte by byte, as we do not create this form.
TEST(MemoRoundTripDBase4, memosAreReadAndAppendedInTheirOwnForm)
{
    TempDir dir;
    // A 32-byte dBase IV header; record count, header length and record length are little-endian
    // fields whose values here fit in their first byte.
    std::string header(32, '\0');
    header[0] = '\x8B';
    header[4] = 1;         // one record
    header[8] = 32 + 64 + 1; // header length
    // Record length 21: the deletion flag, 10 bytes for NAME and 10 for the memo's block number.
    header[10] = 1 + 10 + 10;
    // Builds a 32-byte field descriptor with the name at offset 0, the type at 11 and the width at
    // 16, every other byte zero.
    auto descriptor = [](const char* name, char type, int width) {
        std::string d(32, '\0');
        d.replace(0, std::strlen(name), name);
        d[11] = type;
        d[16] = static_cast<char>(width);
        return d;
    };
    // After the two descriptors and the CR that ends them comes the one record: a blank deletion
    // flag, "Alpha" padded to 10, and block number 1 right-aligned in 10, then the 0x1A end
    // marker.
    const std::string tableBytes = header + descriptor("NAME", 'C', 10) + descriptor("NOTES", 'M', 10) + "\r" +
                                   " Alpha              1" + "\x1A";
    test::writeFile(dir / "four.dbf", tableBytes);
    // Two 512-byte blocks: block 0 holds the memo header and block 1, at offset 512, the memo the
    // record points to.
    std::string memo(1024, '\0');
    memo[0] = 2;           // next free block
    memo[20] = 0;          // block size 512, little-endian at 20
    memo[21] = 2;
    const std::string first = "First memo\r\n";
    // The length after FF FF 08 00 counts its 8 head bytes too: 12 bytes of text give 20.
    memo.replace(512, 8, std::string("\xFF\xFF\x08\x00", 4) + std::string(1, static_cast<char>(first.size() + 8)) +
                             std::string(3, '\0'));
    memo.replace(520, first.size(), first);
    // Fill bytes after the text up to the end of the block; the read must stop at the stored
    // length.
    std::fill(memo.begin() + 520 + static_cast<long>(first.size()), memo.end(), '\x1F');
    test::writeFile(dir / "four.dbt", memo);

    auto writable = Table::open(dir / "four.dbf", OpenOptions{.writable = true});
    EXPECT_EQ(writable->layout(), Layout::DBase4);
    EXPECT_EQ(writable->value(1, 1).bytes, first) << "the fill after the length does not belong to the memo";
    const std::string second(700, 'x');
    // The 700-byte memo is appended in the dBase IV form, starting at block 2, where the memo
    // header said free space begins.
    writable->appendRecord(std::vector<Value>{text("Beta"), text(second)});
    writable.reset();
    auto table = Table::open(dir / "four.dbf");
    EXPECT_EQ(table->value(1, 1).bytes, first);
    EXPECT_EQ(table->value(2, 1).bytes, second);
    EXPECT_EQ(table->memoFile()->format(), MemoFile::Format::DbtIV);
    EXPECT_EQ(table->memoFile()->nextFreeBlock(), 4u) << "700 bytes and their 8-byte head take two blocks";
}

TEST(TableAppend, autoincrementAssignsNextValuesAndAdvancesTheDescriptor)
{
    TempDir dir;
    TableDefinition definition;
    // FieldSpec's last three values turn autoincrement on with first value 5 and step 3; the two
    // before them are false.
    definition.fields = {{"ID", 'I', 4, 0, false, false, true, 5, 3}, {"NAME", 'C', 10}};
    const auto path = dir / "auto.dbf";
    {
        auto table = Table::create(path, definition);
        EXPECT_EQ(table->header().fileType, 0x31);
        EXPECT_EQ(table->fields()[0].flags, 0x0C);
        table->appendRecord();
        table->appendRecord();
        table->appendRecords(3);
        // NULL asks for the next value; a value given is stored as it is.
        table->appendRecord(std::vector<Value>{Value::null(), text("given")});
        // A value given is kept and uses up no number, so record 8 still gets the next one.
        table->appendRecord(std::vector<Value>{Value::fromInteger(1000), text("kept")});
        // Enough blank records for several write chunks.
        table->appendRecords(200000);
    }
    auto table = Table::open(path);
    const uint32_t count = 7 + 200000;
    ASSERT_EQ(table->recordCount(), count);
    // Records 1 to 6 get 5, 8, 11, 14, 17 and 20.
    for (uint32_t recNo = 1; recNo <= 6; ++recNo)
        EXPECT_EQ(table->value(recNo, 0).integer, 5 + 3 * (recNo - 1));
    EXPECT_EQ(table->value(6, 1).bytes, "given     ");
    EXPECT_EQ(table->value(7, 0).integer, 1000);
    // 23 = 5 + 3 × 6, the seventh number, since record 7's explicit 1000 took none.
    EXPECT_EQ(table->value(8, 0).integer, 23);
    EXPECT_EQ(table->value(count, 0).integer, 23 + 3 * (200000 - 1));
    // autoincNext is the value the next append would get: 23 + 3 × 200000 = 600023.
    EXPECT_EQ(table->fields()[0].autoincNext, 23 + 3 * 200000);
    // A blank append fills a C field with blanks, here 10 of them.
    EXPECT_EQ(table->value(3, 1), text(std::string(10, ' ')));
    // The header's stored count matches recordCount() once the appending handle has closed.
    EXPECT_EQ(table->header().recordCount, count);
    EXPECT_TRUE(table->problems().empty()) << "one end marker, right after the last record";
}

TEST(TableAppend, appendsThroughTwoHandlesDoNotOverwriteEachOther)
{
    TempDir dir;
    TableDefinition definition;
    definition.fields = {{"ID", 'I', 4, 0, false, false, true, 1, 1}};
    const auto path = dir / "shared.dbf";
    Table::create(path, definition);
    // Two writable handles on one file: each append must see the records and the numbers the other
    // handle added.
    auto first = Table::open(path, OpenOptions{.writable = true});
    auto second = Table::open(path, OpenOptions{.writable = true});
    EXPECT_EQ(first->appendRecord(), 1u);
    EXPECT_EQ(second->appendRecord(), 2u);
    // Record 3 gets ID 3, so its number follows the second handle's append and not only the first
    // handle's own two.
    EXPECT_EQ(first->appendRecord(), 3u);
    auto reader = Table::open(path);
    ASSERT_EQ(reader->recordCount(), 3u);
    EXPECT_EQ(reader->value(3, 0).integer, 3);

    // A handle that only edited closes after another one appended: the appends stay.
    first->setDeleted(1, true);
    second->appendRecords(2);
    // first closes after second's two appends; the five records and the deleted mark on record 1
    // all stay.
    first.reset();
    second.reset();
    reader = Table::open(path);
    EXPECT_EQ(reader->recordCount(), 5u);
    EXPECT_TRUE(reader->isDeleted(1));
}

TEST(TableAppend, memosWrittenThroughTwoHandlesKeepTheirOwnBlocks)
{
    TempDir dir;
    TableDefinition definition;
    definition.fields = {{"NOTES", 'M'}};
    const auto path = dir / "memos.dbf";
    Table::create(path, definition);
    auto first = Table::open(path, OpenOptions{.writable = true});
    auto second = Table::open(path, OpenOptions{.writable = true});
    first->appendRecord(std::vector<Value>{text("from the first handle")});
    // Interleaved memo appends from two handles; each record reads back its own text, so no block
    // went to two memos.
    second->appendRecord(std::vector<Value>{text("from the second handle")});
    first->appendRecord(std::vector<Value>{text("the first again")});
    auto reader = Table::open(path);
    ASSERT_EQ(reader->recordCount(), 3u);
    EXPECT_EQ(reader->value(1, 0).bytes, "from the first handle");
    EXPECT_EQ(reader->value(2, 0).bytes, "from the second handle");
    EXPECT_EQ(reader->value(3, 0).bytes, "the first again");
}

TEST(TableWrite, textWithNulAndUndefinedBytesIsWrittenBackUnchanged)
{
    TempDir dir;
    TableDefinition definition;
    definition.codePage = 1252;
    definition.fields = {{"NAME", 'C', 8}};
    auto table = Table::create(dir / "bytes.dbf", definition);
    table->appendRecord();
    // Eight bytes with a NUL and bytes that code page 1252 leaves undefined; setRawField stores
    // them without conversion.
    const std::string stored("a\x00\x81\x8D\xFF b\x9D", 8);
    table->setRawField(1, 0, std::span(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()));
    const Value decoded = table->value(1, 0);
    // The decoded value goes straight back; the raw bytes must come out identical, so decoding
    // keeps what the code page cannot map.
    table->setValue(1, 0, decoded);
    const auto raw = table->rawField(1, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(raw.data()), raw.size()), stored);
}

TEST(TableWrite, refusesValuesThatDoNotFit)
{
    TempDir dir;
    TableDefinition definition;
    definition.codePage = 1252;
    definition.fields = {{"QTY", 'N', 5, 2}, {"COUNT", 'I'}, {"NAME", 'C', 4}, {"DAY", 'D'}};
    auto table = Table::create(dir / "fit.dbf", definition);
    table->appendRecord();
    // 1000 with 2 decimals is "1000.00", 7 characters, more than the width of 5.
    EXPECT_THROW(table->setValue(1, 0, Value::fromDouble(1000.0)), DbfError);
    // 2^33 does not fit the 4-byte integer field.
    EXPECT_THROW(table->setValue(1, 1, Value::fromInteger(int64_t{1} << 33)), DbfError);
    EXPECT_THROW(table->setValue(1, 2, text("Жук")), DbfError) << "1252 has no Cyrillic letters";
    // A date field takes no text value, even one written as a date.
    EXPECT_THROW(table->setValue(1, 3, text("2024-01-01")), DbfError);
    // Too long text is not refused but cut at the width, here after 4 characters.
    table->setValue(1, 2, text("longer than four"));
    EXPECT_EQ(table->value(1, 2).bytes, "long") << "text is cut at the field width";
    // QTY is still blank after the refused writes above.
    EXPECT_EQ(table->value(1, 0).blank, true) << "failed writes leave the field as it was";

    // A table opened without writable refuses writes with ErrorKind::ReadOnly.
    auto readOnly = Table::open(dir / "fit.dbf");
    try {
        readOnly->setValue(1, 2, text("x"));
        FAIL() << "a read-only table accepted a write";
    } catch (const DbfError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::ReadOnly);
    }
}

// Field bytes as other programs write them, read through raw writes.
TEST(TableRead, fieldBytesFromOtherWritersDecode)
{
    struct Case {
        const char* what;
        FieldSpec fieldSpec;
        std::string bytes;
        std::string display; // Value::toDisplayString, "" for blank
        bool blank;
    };
    // A blank, overflowed, zero or impossible value reads as blank with an empty display; 2023 had
    // no 29 February. The two datetime cases differ only in the milliseconds part and show the
    // same second.
    const std::vector<Case> cases = {
        {"negative numeric", {"N", 'N', 8, 2}, "   -1.50", "-1.5", false},
        {"blank numeric", {"N", 'N', 8, 2}, "        ", "", true},
        {"overflowed numeric", {"N", 'N', 8, 2}, "********", "", true},
        {"numeric with leading zeros", {"N", 'N', 5, 0}, "00042", "42", false},
        {"numeric padded with NULs", {"N", 'N', 5, 0}, std::string("12\0\0\0", 5), "12", false},
        {"numeric in E notation", {"N", 'N', 10, 0}, "   1.5E+03", "1500", false},
        {"date", {"D", 'D'}, "20240229", "2024-02-29", false},
        {"blank date", {"D", 'D'}, "        ", "", true},
        {"zero date", {"D", 'D'}, "00000000", "", true},
        {"impossible date", {"D", 'D'}, "20230229", "", true},
        {"datetime", {"T", 'T'}, std::string("\x0E\x61\x25\x00\xF8\xBF\xEA\x02", 8), "1994-11-21 13:35:39", false},
        {"datetime a millisecond short", {"T", 'T'}, std::string("\x0E\x61\x25\x00\xF7\xBF\xEA\x02", 8),
         "1994-11-21 13:35:39", false},
        {"empty datetime", {"T", 'T'}, std::string(8, '\0'), "", true},
        {"logical T", {"L", 'L'}, "T", ".T.", false},
        {"logical y", {"L", 'L'}, "y", ".T.", false},
        {"logical n", {"L", 'L'}, "n", ".F.", false},
        {"logical ?", {"L", 'L'}, "?", "", true},
        {"logical blank", {"L", 'L'}, " ", "", true},
        {"integer -1", {"I", 'I'}, "\xFF\xFF\xFF\xFF", "-1", false},
        {"currency 18", {"Y", 'Y'}, std::string("\x20\xBF\x02\x00\x00\x00\x00\x00", 8), "18.0000", false},
        {"currency -0.0001", {"Y", 'Y'}, std::string(8, '\xFF'), "-0.0001", false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableDefinition definition;
        definition.fields = {c.fieldSpec};
        // Each case gets a new one-field table at the same path, with one record whose bytes are
        // then replaced raw.
        auto table = Table::create(dir / "bytes.dbf", definition);
        table->appendRecord();
        table->setRawField(1, 0, std::span(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()));
        const Value v = table->value(1, 0);
        EXPECT_EQ(v.blank, c.blank);
        EXPECT_EQ(v.toDisplayString(), c.display);
    }
}

TEST(TableCreate, layoutsGetTheirHeaderForm)
{
    struct Case {
        const char* what;
        Layout layout;
        std::vector<FieldSpec> fields;
        uint8_t fileType;
        uint32_t headerLength;
        const char* memoExtension; // nullptr: no memo file
    };
    // Header length is 32 bytes of header, 32 per descriptor and one terminator byte, plus 263 for
    // Visual FoxPro; a nullable field adds the hidden _NullFlags descriptor, hence 64 for one user
    // field.
    const std::vector<Case> cases = {
        {"VFP without memo", Layout::VisualFoxPro, {{"A", 'C', 5}}, 0x30, 32 + 32 + 1 + 263, nullptr},
        {"VFP with memo", Layout::VisualFoxPro, {{"A", 'C', 5}, {"M", 'M'}}, 0x30, 32 + 64 + 1 + 263, ".fpt"},
        {"VFP with NULL", Layout::VisualFoxPro, {{"A", 'C', 5, 0, true}}, 0x30, 32 + 64 + 1 + 263, nullptr},
        {"dBase III", Layout::DBase3, {{"A", 'C', 5}}, 0x03, 32 + 32 + 1, nullptr},
        {"dBase III with memo", Layout::DBase3, {{"A", 'C', 5}, {"M", 'M'}}, 0x83, 32 + 64 + 1, ".dbt"},
        {"FoxPro 2 with memo", Layout::FoxPro2, {{"A", 'C', 5}, {"M", 'M'}}, 0xF5, 32 + 64 + 1, ".fpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        TableDefinition definition;
        definition.layout = c.layout;
        // Code page 866 must show as mark 0x65 in every layout.
        definition.codePage = 866;
        definition.fields = c.fields;
        auto table = Table::create(dir / "t.dbf", definition);
        EXPECT_EQ(table->header().fileType, c.fileType);
        EXPECT_EQ(table->header().headerLength, c.headerLength);
        EXPECT_EQ(table->header().codePageMark, 0x65);
        // A memo file exists only when the definition has a memo field: .dbt for dBase III, .fpt
        // for the FoxPro layouts.
        EXPECT_EQ(std::filesystem::exists(dir / "t.fpt") || std::filesystem::exists(dir / "t.dbt"),
                  c.memoExtension != nullptr);
        if (c.memoExtension) {
            EXPECT_TRUE(std::filesystem::exists(dir / (std::string("t") + c.memoExtension)));
        }
        // Only a Visual FoxPro table with a memo gets table flag 0x02.
        EXPECT_EQ(table->header().tableFlags, c.layout == Layout::VisualFoxPro && c.memoExtension ? 0x02 : 0x00);
    }
}

TEST(TableCreate, rejectsDefinitionsThatCannotBeStored)
{
    struct Case {
        const char* what;
        Layout layout;
        std::vector<FieldSpec> fields;
        const char* message;
    };
    // "A" and "a" count as the same name; a width of 4 cannot hold 3 decimals; varchar and NULL
    // exist only in Visual FoxPro.
    const std::vector<Case> cases = {
        {"no fields", Layout::VisualFoxPro, {}, "at least one field"},
        {"long name", Layout::VisualFoxPro, {{"ELEVENCHARS", 'C', 5}}, "1 to 10 characters"},
        {"same name twice", Layout::VisualFoxPro, {{"A", 'C', 5}, {"a", 'N', 3}}, "appears twice"},
        {"zero width", Layout::VisualFoxPro, {{"A", 'C', 0}}, "width must be 1 to 254"},
        {"varchar in dBase III", Layout::DBase3, {{"A", 'V', 5}}, "not available"},
        {"NULL in dBase III", Layout::DBase3, {{"A", 'C', 5, 0, true}}, "Visual FoxPro"},
        {"too many decimals", Layout::VisualFoxPro, {{"A", 'N', 4, 3}}, "decimals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        TableDefinition definition;
        definition.layout = c.layout;
        definition.fields = c.fields;
        try {
            Table::create(dir / "bad.dbf", definition);
            FAIL() << "created";
        } catch (const DbfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            // Every refusal names the file it was about to create.
            EXPECT_NE(std::string(error.what()).find("bad.dbf"), std::string::npos) << error.what();
        }
    }
}

TEST(TableCreate, cyrillicTextIsStoredInTheTablesCodePage)
{
    TempDir dir;
    TableDefinition definition;
    definition.codePage = 866;
    definition.fields = {{"NAME", 'C', 6}};
    auto table = Table::create(dir / "ru.dbf", definition);
    table->appendRecord();
    // Six letters in code page 866 take one byte each and fill the six-byte field exactly, so the
    // value reads back with no padding.
    table->setValue(1, 0, text("Привет"));
    const auto raw = table->rawField(1, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(raw.data()), raw.size()), "\x8F\xE0\xA8\xA2\xA5\xE2");
    EXPECT_EQ(table->value(1, 0).bytes, "Привет");
    EXPECT_EQ(table->codePage(), 866);
}

// Offsets past 4 GiB: a sparse table whose last record starts beyond 2^32.
TEST(TableLargeFile, recordsBeyondFourGigabytesAreReadAndWritten)
{
    TempDir dir;
    TableDefinition definition;
    definition.layout = Layout::DBase3;
    definition.fields = {{"NAME", 'C', 250}};
    const auto path = dir / "big.dbf";
    uint32_t headerLength = 0;
    {
        auto table = Table::create(path, definition);
        headerLength = table->header().headerLength;
    }
    // 17,300,000 records of 251 bytes (deletion flag and 250) make 4,342,300,000 bytes, so the
    // last record starts past 2^32 = 4,294,967,296.
    const uint32_t count = 17'300'000; // 251 bytes each: about 4.3 GB
    const uint64_t size = headerLength + uint64_t{count} * 251 + 1;
    ASSERT_GT(size, uint64_t{1} << 32);
    // resize_file makes the file that long without writing records; the added bytes read as zero.
    std::filesystem::resize_file(path, size);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // The record count sits at offset 4 of the header; setting it makes open see every record
        // of the resized file.
        file.seekp(4);
        file.write(reinterpret_cast<const char*>(&count), 4);
    }
    auto table = Table::open(path, OpenOptions{.writable = true});
    ASSERT_EQ(table->recordCount(), count);
    // Writing the last record needs an offset past 4 GiB.
    table->setValue(count, 0, text("the last record"));
    // The appended record comes after the last one, as number count + 1.
    const uint32_t appended = table->appendRecord();
    table->setValue(appended, 0, text("one more"));
    table.reset();
    auto reader = Table::open(path);
    EXPECT_EQ(reader->recordCount(), count + 1);
    EXPECT_EQ(reader->value(count, 0).bytes, padded("the last record", 250));
    EXPECT_EQ(reader->value(count + 1, 0).bytes, padded("one more", 250));
}

} // namespace
} // namespace dorvak::dbf
