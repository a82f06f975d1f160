// write_samples.cpp: writes sample tables with our engine for the cross-checks
// against independent DBF readers (crosscheck.py), and OUTDIR/expected.json
// describing what each table holds.
//
//   dbf_write_samples OUTDIR
//
// Every value is given twice, side by side: as the Value handed to the engine and
// as its expected reading in a neutral JSON form written from the same literals
// (never from the engine's own reading), so a fault in writing shows up as a
// difference with the other readers:
//   null                blank: an empty date, datetime, number or logical
//   {"null": true}      SQL NULL (_NullFlags bit set)
//   true / false        logical
//   12, -1234.56        numbers (currency as its exact decimal text)
//   "2024-03-05"        date
//   "2024-03-05 13:35:39.123"  datetime
//   "text"              texts and text memos, as given (no padding)
//   "hex:00ff"          binary data (G, Q, W)

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/memo_file.h"
#include "engine/dbf/table.h"
#include "support/json.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using dorvak::dbf::CivilDate;
using dorvak::dbf::FieldSpec;
using dorvak::dbf::Layout;
using dorvak::dbf::Table;
using dorvak::dbf::TableDefinition;
using dorvak::dbf::Value;

using dorvak::test::jsonString;

/// One field value of a sample record: what is written, and the expected reading.
struct Cell {
    bool write = true; // false: leave the field as appendRecord made it
    Value value;
    std::string json;
    std::vector<Value> earlier = {}; // written before `value`, which replaces them
};

Cell text(std::string_view utf8) { return {true, Value::fromText(utf8), jsonString(utf8)}; }

Cell integer(int64_t v) { return {true, Value::fromInteger(v), std::to_string(v)}; }

/// A number with decimals, given as its exact decimal text.
Cell number(const char* literal) { return {true, Value::fromDouble(std::strtod(literal, nullptr)), literal}; }

/// A currency amount, given as its decimal text with at most four decimals.
Cell currency(const char* literal)
{
    std::string_view digits(literal);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    uint64_t units = 0; // unsigned: the most negative amount has no positive int64
    int decimals = -1;
    for (char c : digits) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        units = units * 10 + (c - '0');
        if (decimals >= 0)
            ++decimals;
    }
    for (int idx = decimals < 0 ? 0 : decimals; idx < 4; ++idx)
        units *= 10;
    const int64_t signedUnits = negative ? static_cast<int64_t>(0 - units) : static_cast<int64_t>(units);
    return {true, Value::fromCurrency(signedUnits), literal};
}

Cell logical(bool v) { return {true, Value::fromLogical(v), v ? "true" : "false"}; }

Cell date(int year, int month, int day)
{
    char iso[16];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year, month, day);
    return {true, Value::fromDate(CivilDate{year, month, day}), jsonString(iso)};
}

Cell dateTime(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute, second, ms);
    return {true, Value::fromDateTime(CivilDate{year, month, day}, hour, minute, second, ms), jsonString(iso)};
}

Cell binary(std::string_view bytes)
{
    std::string hex = "hex:";
    char digits[4];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    return {true, Value::fromBinary(bytes), jsonString(hex)};
}

/// Written as the field's blank bytes; reads as no value.
Cell blank(Value::Kind kind) { return {true, Value::blankOf(kind), "null"}; }

Cell sqlNull() { return {true, Value::null(), "{\"null\": true}"}; }

/// Not written: the value appendRecord gives (auto-increment, an untouched field).
Cell untouched(std::string json) { return {false, Value{}, std::move(json)}; }

/// `first` written, then replaced by `last`: memos that shrink, grow or empty,
/// a NULL that gets a value and a value that becomes NULL.
Cell over(const Cell& first, Cell last)
{
    last.earlier.insert(last.earlier.begin(), first.value);
    return last;
}

struct SampleRecord {
    bool deleted = false;
    std::vector<Cell> cells;
    bool undeleted = false; // deleted, then recalled
};

struct Sample {
    std::string file;
    TableDefinition definition;
    std::vector<SampleRecord> records;
};

/// ASCII text of `size` bytes (so as many bytes in any code page) made of numbered
/// lines, for memos of a chosen length.
std::string memoText(size_t size, std::string_view tag)
{
    std::string out;
    for (int line = 1; out.size() < size; ++line)
        out += std::string(tag) + " line " + std::to_string(line) + ".\r\n";
    out.resize(size);
    return out;
}

FieldSpec field(const char* name, char type, int width = 0, int decimals = 0)
{
    FieldSpec fieldSpec;
    fieldSpec.name = name;
    fieldSpec.type = type;
    fieldSpec.width = width;
    fieldSpec.decimals = decimals;
    return fieldSpec;
}

FieldSpec nullable(FieldSpec fieldSpec)
{
    fieldSpec.nullable = true;
    return fieldSpec;
}

// Visual FoxPro: every type both peers read. Most nullable fields come first:
// one of the peers numbers null bits by field position, which only agrees with
// the format (bits numbered over the nullable fields) when they lead the record.
// There are ten null bits, so _NullFlags takes two bytes; the last nullable field
// stands after the others, where that peer cannot see its NULLs.
Sample visualFoxPro()
{
    Sample sample;
    sample.file = "vfp_types.dbf";
    sample.definition.layout = Layout::VisualFoxPro;
    sample.definition.codePage = 1252;
    FieldSpec id = field("ID", 'I');
    id.autoinc = true;
    id.autoincNext = 100;
    id.autoincStep = 5;
    sample.definition.fields = {
        nullable(field("NC", 'C', 10)), nullable(field("NN", 'N', 8, 2)), nullable(field("NI", 'I')),
        nullable(field("ND", 'D')),     nullable(field("NL", 'L')),       nullable(field("NT", 'T')),
        nullable(field("NY", 'Y')),     nullable(field("NB", 'B', 0, 2)), nullable(field("NM", 'M')),
        id,                             field("NAME", 'C', 20),           field("QTY", 'N', 6),
        field("PRICE", 'N', 10, 2),     field("RATIO", 'F', 12, 4),       field("BIG", 'N', 20),
        field("BORN", 'D'),             field("STAMP", 'T'),              field("ACTIVE", 'L'),
        field("COUNT", 'I'),            field("WEIGHT", 'B', 0, 3),       field("COST", 'Y'),
        field("NOTES", 'M'),            field("OLE", 'G'),                nullable(field("LATE", 'C', 6)),
    };
    const size_t oneBlock = dorvak::dbf::MemoFile::DefaultFptBlockSize - 8; // block header + data = one block
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte)
        allBytes += static_cast<char>(byte);

    sample.records = {
        {false,
         {over(sqlNull(), text("plain")), number("12.5"), integer(7), date(2001, 2, 3), logical(true),
          dateTime(2020, 5, 17, 8, 30, 0, 250), currency("1.5"), number("2.25"), text("nullable memo"),
          untouched("100"), text("Café Überstraße"), integer(42), number("1234.56"), number("3.1416"),
          integer(12345678901234567), date(2024, 2, 29), dateTime(1994, 11, 21, 13, 35, 39), logical(true),
          integer(2147483647), number("1.5"), currency("18"), over(text(memoText(300, "replaced")), text("")),
          binary(""), text("late")},
         true},
        {false,
         {sqlNull(), over(number("1"), sqlNull()), sqlNull(), sqlNull(), sqlNull(), sqlNull(), sqlNull(), sqlNull(),
          sqlNull(), untouched("105"), text("negative"), integer(-42), number("-1234.56"), number("-0.0625"),
          integer(-9876543210), blank(Value::Kind::Date), blank(Value::Kind::DateTime), logical(false),
          integer(-2147483647 - 1), number("-0.0025"), currency("-12.3456"), over(text("tiny"), text("Short memo.")),
          binary(std::string_view("\x01\x00\x02\xff", 4)), sqlNull()}},
        {true,
         {text("deleted"), sqlNull(), integer(0), sqlNull(), sqlNull(), blank(Value::Kind::DateTime), currency("0"),
          sqlNull(), text(""), untouched("110"), text("one block memo"), integer(0), number("0"), number("0.0001"),
          integer(0), date(1900, 1, 1), dateTime(2024, 2, 29, 23, 59, 59, 123), blank(Value::Kind::Logical),
          integer(0), number("0"), currency("0"), text(memoText(oneBlock, "one")), binary(allBytes), text("")}},
        {false,
         {sqlNull(), number("-9999.99"), sqlNull(), date(1999, 12, 31), logical(false), sqlNull(), sqlNull(),
          number("-1.5"), over(text("was here"), sqlNull()), untouched("115"), text("exactly twenty chars"),
          integer(999999), number("-999999.99"), number("-9999.9999"), integer(-1), date(2038, 1, 19),
          dateTime(1970, 1, 1, 0, 0, 0, 1), logical(true), integer(1), number("123456789.125"),
          currency("922337203685477.5807"), over(text("ten bytes!"), text(memoText(oneBlock + 1, "over"))),
          binary(std::string(200, '\x7f')), sqlNull()}},
        {false,
         {text("  lead"), blank(Value::Kind::Double), integer(-1), blank(Value::Kind::Date),
          blank(Value::Kind::Logical), dateTime(1899, 12, 30, 13, 35, 38, 999), currency("-0.0001"), number("0"),
          text(memoText(100, "nullable")), untouched("120"), text("tabs\tand \"quotes\""),
          blank(Value::Kind::Integer), blank(Value::Kind::Double), blank(Value::Kind::Double),
          blank(Value::Kind::Integer), date(1, 1, 1), dateTime(2000, 1, 1, 12, 0, 0), logical(false), integer(-7),
          number("1e-300"), currency("-922337203685477.5808"), text(memoText(700, "several blocks")), binary(""),
          text("x")}},
        {true,
         {text("last"), number("0.01"), integer(1), date(2024, 12, 31), logical(true),
          dateTime(2024, 12, 31, 0, 0, 0), currency("100"), number("0.5"), text("last"), untouched("125"),
          text("deleted too"), integer(5), integer(7), currency("2.5"), integer(INT64_MAX), date(9999, 12, 31),
          dateTime(9999, 12, 31, 23, 59, 59, 999), logical(true), number("3"), number("-1e+300"), currency("0.0001"),
          text("Memo of a deleted record,\r\nwith two lines."), binary("x"), text("last")}},
    };
    return sample;
}

// Varchar fields: only one of the peers opens these tables, and it ignores the
// length byte (crosscheck.py reads it back). Q and W have their own table, since
// that peer refuses a whole table over one field type it does not know. The B
// field in a table without memo fields is the case where that peer wants a memo
// file for B.
Sample visualFoxProVarchar()
{
    Sample sample;
    sample.file = "vfp_varchar.dbf";
    sample.definition.layout = Layout::VisualFoxPro;
    sample.definition.codePage = 1252;
    sample.definition.fields = {field("CODE", 'C', 8), field("VNAME", 'V', 10), nullable(field("VNOTE", 'V', 10)),
                                field("NUM", 'I'), field("AMOUNT", 'B', 0, 2)};
    sample.records = {
        {false, {text("short"), text("short"), text("x"), integer(1), number("0.1")}},
        {false, {text("full"), text("exactly10!"), sqlNull(), integer(2), number("-7.25")}},
        {true, {text("empty"), text(""), text("Ölfaß 9 ch"), integer(3), number("0")}},
        {false, {text("blanks"), text("ab  "), text(""), integer(4), number("1e10")}},
        {false, {text("nine"), over(text("longer one"), text("123456789")), over(text("y"), sqlNull()), integer(5),
                 number("3")}},
    };
    return sample;
}

Sample visualFoxProBinary()
{
    Sample sample;
    sample.file = "vfp_varbinary.dbf";
    sample.definition.layout = Layout::VisualFoxPro;
    sample.definition.codePage = 1252;
    sample.definition.fields = {field("LABEL", 'C', 10), field("QDATA", 'Q', 8), nullable(field("QNULL", 'Q', 4)),
                                field("WBLOB", 'W')};
    sample.records = {
        {false, {text("short"), binary(std::string_view("\x00\x01\x02", 3)), binary("ab"), binary("")}},
        {false, {text("full"), binary(std::string_view("\xff\x00\xff\x00\xff\x00\xff\x00", 8)), sqlNull(),
                 binary(std::string(300, '\x00') + "end")}},
        {true, {text("empty"), binary(""), binary("abcd"), binary("blob")}},
    };
    return sample;
}

Sample dBase3()
{
    Sample sample;
    sample.file = "dbase3.dbf";
    sample.definition.layout = Layout::DBase3;
    sample.definition.codePage = 1252;
    sample.definition.fields = {field("NAME", 'C', 15), field("QTY", 'N', 5), field("AMOUNT", 'N', 9, 3),
                                field("SEEN", 'D'),      field("OK", 'L'),     field("NOTES", 'M')};
    const size_t block = dorvak::dbf::MemoFile::DbtBlockSize;
    sample.records = {
        {false, {text("Zoë"), integer(-1234), number("-12.345"), date(1985, 7, 4), logical(true), over(text("gone"), text(""))}},
        {true, {text("deleted"), integer(0), number("0"), blank(Value::Kind::Date), logical(false), text("Short.")}},
        // The memo and its two end marks fill one block exactly.
        {false, {text("one block"), integer(99999), number("99999.999"), date(2000, 2, 29), blank(Value::Kind::Logical),
                 text(memoText(block - 2, "one"))},
         true},
        // The text alone fills a block; the end marks open the next one.
        {false, {text("full block"), blank(Value::Kind::Integer), blank(Value::Kind::Double), date(1900, 1, 1),
                 logical(true), text(memoText(block, "full"))}},
        {false, {text("123456789012345"), integer(1), number("0.001"), date(2024, 12, 31), logical(false),
                 over(text("short first"), text(memoText(1300, "several")))}},
    };
    return sample;
}

Sample foxPro2()
{
    Sample sample;
    sample.file = "foxpro2.dbf";
    sample.definition.layout = Layout::FoxPro2;
    sample.definition.codePage = 850;
    sample.definition.fields = {field("NAME", 'C', 20), field("QTY", 'N', 4), field("RATE", 'F', 10, 3),
                                field("DAY", 'D'),       field("OK", 'L'),     field("NOTES", 'M'),
                                field("OLE", 'G')};
    const size_t oneBlock = dorvak::dbf::MemoFile::DefaultFptBlockSize - 8;
    sample.records = {
        {false, {text("Señor Müller"), integer(12), number("-1.125"), date(1991, 8, 25), logical(true), text(""),
                 binary(std::string_view("\xd0\xcf\x11\xe0\x00\x01", 6))}},
        {false, {text("one block"), integer(-999), number("0.5"), blank(Value::Kind::Date), logical(false),
                 text(memoText(oneBlock, "one")), binary("")},
         true},
        {false, {text("several"), blank(Value::Kind::Integer), blank(Value::Kind::Double), date(2000, 1, 1),
                 blank(Value::Kind::Logical), over(text(memoText(700, "longer")), text(memoText(500, "several"))),
                 binary(std::string(130, '\x00'))}},
        {true, {text("deleted"), integer(1), number("123456.789"), date(2020, 6, 30), logical(true),
                text("Short memo."), binary("ole")}},
    };
    return sample;
}

Sample cyrillic866()
{
    Sample sample;
    sample.file = "cp866.dbf";
    sample.definition.layout = Layout::FoxPro2;
    sample.definition.codePage = 866;
    sample.definition.memoBlockSize = 512; // the largest usual FPT block
    sample.definition.fields = {field("NAME", 'C', 30), field("CITY", 'C', 20), field("SUM", 'N', 10, 2),
                                field("NOTE", 'M')};
    sample.records = {
        {false, {text("Привет, мир"), text("Москва"), number("1500.25"), text("Ёлка и ёжик, № 5")}},
        {false, {text("Щука съела ЁЖИКА"), text("Санкт-Петербург"), number("-3.5"),
                 text("Съешь же ещё этих мягких французских булок, да выпей чаю.")}},
        {true, {text("удалённая запись"), text("Казань"), number("0"), text("")}},
        {false, {text("блок"), text(""), number("1234567.99"), text(memoText(512 - 8, "full block"))}},
    };
    return sample;
}

Sample cyrillic1251()
{
    Sample sample;
    sample.file = "cp1251.dbf";
    sample.definition.layout = Layout::VisualFoxPro;
    sample.definition.codePage = 1251;
    sample.definition.memoBlockSize = 33; // an odd size: blocks do not align with anything
    sample.definition.fields = {field("NAME", 'C', 40), field("RN", 'I'), field("NOTE", 'M')};
    sample.records = {
        {false, {text("амбулаторно-поликлиническое"), integer(1), text("Цена: 5 € (№ 12)")}},
        {false, {text("ЁЖИК И ЁЛКА"), integer(2), text("Ђорђе, Љубав, Њива — ћирилица")}},
        {true, {text("больничное"), integer(3), text("")}},
        {false, {text("блок"), integer(4), text(memoText(33 - 8, "one"))}},
        {false, {text("два блока"), integer(5), text(memoText(33 - 7, "two"))}},
    };
    return sample;
}

std::string layoutName(Layout layout)
{
    switch (layout) {
    case Layout::VisualFoxPro: return "VisualFoxPro";
    case Layout::FoxPro2: return "FoxPro2";
    case Layout::DBase3: return "DBase3";
    default: return "other";
    }
}

/// The width a field should have on disk: fixed widths of each layout, as the
/// format defines them (written out here, not taken from the engine).
int expectedWidth(const FieldSpec& fieldSpec, Layout layout)
{
    switch (fieldSpec.type) {
    case 'D': case 'T': case 'B': case 'Y': return 8;
    case 'L': return 1;
    case 'I': return 4;
    case 'M': case 'G': case 'P': case 'W': return layout == Layout::VisualFoxPro ? 4 : 10;
    default: return fieldSpec.width;
    }
}

std::string writeSample(const std::filesystem::path& folder, const Sample& sample)
{
    auto table = Table::create(folder / sample.file, sample.definition);
    std::vector<int> indexes;
    for (const FieldSpec& fieldSpec : sample.definition.fields)
        indexes.push_back(table->fieldIndex(fieldSpec.name));

    std::string json = "  {\"file\": " + jsonString(sample.file) + ", \"layout\": " +
                       jsonString(layoutName(sample.definition.layout)) +
                       ", \"code_page\": " + std::to_string(sample.definition.codePage) + ",\n   \"fields\": [";
    for (size_t idx = 0; idx < sample.definition.fields.size(); ++idx) {
        const FieldSpec& fieldSpec = sample.definition.fields[idx];
        json += (idx ? ",\n     " : "\n     ");
        json += "{\"name\": " + jsonString(fieldSpec.name) + ", \"type\": " + jsonString(std::string(1, fieldSpec.type)) +
                ", \"width\": " + std::to_string(expectedWidth(fieldSpec, sample.definition.layout)) +
                ", \"decimals\": " + std::to_string(fieldSpec.decimals) +
                ", \"nullable\": " + (fieldSpec.nullable ? "true" : "false") +
                ", \"autoinc\": " + (fieldSpec.autoinc ? "true" : "false") + "}";
    }
    json += "],\n   \"records\": [";
    for (size_t rec = 0; rec < sample.records.size(); ++rec) {
        const SampleRecord& record = sample.records[rec];
        if (record.cells.size() != indexes.size()) {
            throw std::runtime_error(sample.file + ": record " + std::to_string(rec + 1) + " has " +
                                     std::to_string(record.cells.size()) + " values for " +
                                     std::to_string(indexes.size()) + " fields");
        }
        const uint32_t recNo = table->appendRecord();
        for (size_t col = 0; col < indexes.size(); ++col) {
            const Cell& cell = record.cells[col];
            for (const Value& earlier : cell.earlier)
                table->setValue(recNo, indexes[col], earlier);
            if (cell.write)
                table->setValue(recNo, indexes[col], cell.value);
        }
        if (record.undeleted)
            table->setDeleted(recNo, true);
        table->setDeleted(recNo, record.deleted);
        json += (rec ? ",\n     " : "\n     ");
        json += "{\"deleted\": " + std::string(record.deleted ? "true" : "false") + ", \"values\": [";
        for (size_t col = 0; col < record.cells.size(); ++col)
            json += (col ? ", " : "") + record.cells[col].json;
        json += "]}";
    }
    json += "]}";
    table->flush();
    return json;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dbf_write_samples OUTDIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        const std::vector<Sample> samples = {visualFoxPro(), visualFoxProVarchar(), visualFoxProBinary(),
                                             dBase3(),       foxPro2(),             cyrillic866(),
                                             cyrillic1251()};
        std::string json = "{\"tables\": [\n";
        for (size_t idx = 0; idx < samples.size(); ++idx)
            json += (idx ? ",\n" : "") + writeSample(folder, samples[idx]);
        json += "\n]}\n";
        std::ofstream out(folder / "expected.json", std::ios::binary);
        out << json;
        if (!out.flush()) {
            std::fprintf(stderr, "dbf_write_samples: cannot write %s\n", (folder / "expected.json").c_str());
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dbf_write_samples: %s\n", error.what());
        return 1;
    }
    return 0;
}
