// cdx_samples.cpp: tables with compound indexes built by our writer, for the
// independent index check (cdx_check.py).
//
//   cdx_samples OUTDIR FIXTURES
//
// Writes into OUTDIR:
//   big.dbf/.cdx    100,000 records; tags deep enough for several interior levels,
//                   with repeated keys, descending, unique, candidate and FOR tags
//   kinds.dbf/.cdx  every indexable field type, NULLs and varchars, and every
//                   function of the key expressions
//   copies of the real FoxPro tables of FIXTURES/realworld/foxprodb whose indexes
//   are rebuilt from their own tag definitions
// and prints the path of each table, one per line. Values come from a fixed
// pseudo-random sequence, so every run writes the same files.

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/cdx_writer.h"
#include "engine/dbf/dbc_field_names.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using dorvak::dbf::CdxTagDef;
using dorvak::dbf::FieldSpec;
using dorvak::dbf::Table;
using dorvak::dbf::TableDefinition;
using dorvak::dbf::Value;

// A small deterministic generator (64-bit LCG, high bits).
class Random {
public:
    // Returns a value in [0, bound); bound must be nonzero, since the result is taken modulo it.
    uint32_t next(uint32_t bound)
    {
        // Unsigned arithmetic wraps modulo 2^64, so the state never overflows and the sequence
        // depends only on the seed.
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        // Shifting by 33 keeps the top 31 bits, the better-mixed ones; the low bits of a
        // power-of-two modulus LCG repeat with short periods.
        return static_cast<uint32_t>((m_state >> 33) % bound);
    }
    // True for draws 0 to percent-1 out of 100; for example, chance(3) holds for 0, 1 or 2, about
    // 3% of calls.
    bool chance(uint32_t percent) { return next(100) < percent; }

private:
    // A fixed seed: every new Random restarts the same sequence, so writeBig and writeKinds each
    // begin from it.
    uint64_t m_state = 20240601;
};

FieldSpec field(const char* name, char type, int width = 0, int decimals = 0, bool nullable = false)
{
    FieldSpec tagDef;
    tagDef.name = name;
    tagDef.type = type;
    tagDef.width = width;
    tagDef.decimals = decimals;
    tagDef.nullable = nullable;
    return tagDef;
}

// With the defaults the tag is ascending, neither unique nor candidate, and has an empty FOR
// expression.
CdxTagDef tag(const char* name, const char* key, const char* forCondition = "", bool descending = false,
               bool unique = false, bool candidate = false)
{
    CdxTagDef tagDef;
    tagDef.name = name;
    tagDef.keyExpression = key;
    tagDef.forExpression = forCondition;
    tagDef.descending = descending;
    tagDef.unique = unique;
    tagDef.candidate = candidate;
    return tagDef;
}

// Builds length characters, with length uniform in [least, most]: least 4 and most 9 give next(6),
// 0 to 5, so 4 to 9. most must not be below least, or the size_t difference wraps.
std::string word(Random& random, size_t least, size_t most)
{
    // Mostly ASCII, with letters whose case the code page maps (é, ü, Ä) and one it does not (ß).
    static const char* const Extra[] = {"é", "ü", "Ä", "ß"};
    std::string text;
    const size_t length = least + random.next(static_cast<uint32_t>(most - least + 1));
    for (size_t idx = 0; idx < length; ++idx) {
        // About 3% of characters come from Extra. Of the rest, 20% are uppercase, so keys differ
        // in case and UPPER tags reorder them.
        if (random.chance(3))
            text += Extra[random.next(4)];
        else
            text += static_cast<char>((random.chance(20) ? 'A' : 'a') + random.next(26));
    }
    return text;
}

fs::path writeBig(const fs::path& folder)
{
    TableDefinition definition;
    definition.codePage = 1252;
    definition.fields = {field("ID", 'I'), field("NAME", 'C', 30), field("CITY", 'C', 20),
                         field("AMOUNT", 'N', 12, 2), field("CREATED", 'D'), field("FLAG", 'L')};
    const fs::path path = folder / "big.dbf";
    auto table = Table::create(path, definition);
    Random random;
    // Drawing the 150 city names first makes CITY repeat across 100,000 records, which gives the
    // unique CITY tag and CITYDATE duplicate keys to handle.
    std::vector<std::string> cities;
    for (int idx = 0; idx < 150; ++idx)
        cities.push_back(word(random, 3, 12));
    std::vector<std::vector<Value>> rows;
    constexpr int Records = 100000;
    for (int recNo = 1; recNo <= Records; ++recNo) {
        // The day offset is 0 to 8999, added to a fixed Julian day number.
        const int32_t day = static_cast<int32_t>(random.next(9000));
        // The elements of a braced list are evaluated left to right, so the random draws happen in
        // field order and the rows stay the same on every run. AMOUNT is (0..1999999 - 500000) /
        // 100, from -5000.00 to 14999.99.
        rows.push_back({Value::fromInteger(recNo), Value::fromText(word(random, 4, 9) + " " + word(random, 5, 14)),
                        Value::fromText(cities[random.next(150)]),
                        Value::fromDouble((static_cast<double>(random.next(2000000)) - 500000) / 100),
                        Value::fromDate(dorvak::dbf::civilFromJulianDay(2451545 + day)),
                        Value::fromLogical(random.chance(50))});
    }
    // All rows are appended in one call. The deletion pass below then keeps drawing from the same
    // sequence, so which records are deleted is also fixed.
    table->appendRecords(rows);
    for (int recNo = 1; recNo <= Records; ++recNo) {
        if (random.chance(5))
            table->setDeleted(static_cast<uint32_t>(recNo), true);
    }
    // The table is flushed before writeCdx reads it to build the index.
    table->flush();
    // ID is a candidate tag; UNAME and CREATED are descending; CITY is unique; CITYDATE and AMOUNT
    // have FOR conditions.
    const std::vector<CdxTagDef> tags = {
        tag("ID", "ID", "", false, false, true),
        tag("NAME", "NAME"),
        tag("UNAME", "UPPER(NAME)", "", true),
        tag("CITY", "CITY", "", false, true),
        tag("CITYDATE", "CITY+DTOS(CREATED)", "!DELETED()"),
        tag("AMOUNT", "AMOUNT", "AMOUNT > 0 .AND. .NOT. FLAG"),
        tag("CREATED", "CREATED", "", true),
    };
    dorvak::dbf::writeCdx(*table, tags, folder / "big.cdx");
    return path;
}

fs::path writeKinds(const fs::path& folder)
{
    TableDefinition definition;
    definition.codePage = 1252;
    definition.fields = {field("NAME", 'C', 16),      field("VNAME", 'V', 12),    field("NUM", 'N', 10, 2),
                         field("FLT", 'F', 12, 4),     field("INTF", 'I'),         field("SMALL", 'N', 6),
                         field("DBL", 'B', 8, 3),      field("CUR", 'Y'),          field("DAY", 'D'),
                         field("STAMP", 'T'),          field("FLAG", 'L'),         field("NULLC", 'C', 8, 0, true),
                         field("NULLI", 'I', 0, 0, true)};
    const fs::path path = folder / "kinds.dbf";
    auto table = Table::create(path, definition);
    Random random;
    std::vector<std::vector<Value>> rows;
    constexpr int Records = 3000;
    for (int recNo = 1; recNo <= Records; ++recNo) {
        // One draw decides blankness for NUM, DAY, STAMP and FLAG together, so about 4% of records
        // have all four blank at once.
        const bool blank = random.chance(4); // blank numbers, dates, logicals
        const int32_t day = 2415021 + static_cast<int32_t>(random.next(60000));
        const auto date = dorvak::dbf::civilFromJulianDay(day);
        // Seconds of the day are split into time parts: 45296 gives 45296/3600 = 12, 45296/60 % 60
        // = 34 and 45296 % 60 = 56, so 12:34:56.
        const int seconds = static_cast<int>(random.next(86400));
        // NAME is empty 5% of the time; otherwise 30% of values get two leading spaces, which the
        // trimming and padding tags then act on. INTF is next(4000000000) - 2000000000, from
        // -2000000000 to 1999999999, within 32 bits.
        rows.push_back({
            Value::fromText(random.chance(5) ? "" : (random.chance(30) ? "  " : "") + word(random, 1, 12)),
            Value::fromText(word(random, 0, 12)),
            blank ? Value::blankOf(Value::Kind::Double)
                  : Value::fromDouble((static_cast<double>(random.next(2000000)) - 1000000) / 100),
            Value::fromDouble((static_cast<double>(random.next(200000000)) - 100000000) / 10000),
            Value::fromInteger(static_cast<int64_t>(random.next(4000000000u)) - 2000000000),
            Value::fromInteger(static_cast<int64_t>(random.next(60000)) - 30000),
            Value::fromDouble((static_cast<double>(random.next(20000000)) - 10000000) / 1000),
            Value::fromCurrency(static_cast<int64_t>(random.next(2000000000)) - 1000000000),
            blank ? Value::blankOf(Value::Kind::Date) : Value::fromDate(date),
            blank ? Value::blankOf(Value::Kind::DateTime)
                  : Value::fromDateTime(date, seconds / 3600, seconds / 60 % 60, seconds % 60,
                                        static_cast<int>(random.next(1000))),
            blank ? Value::blankOf(Value::Kind::Logical) : Value::fromLogical(random.chance(50)),
            random.chance(20) ? Value::null() : Value::fromText(word(random, 1, 8)),
            random.chance(20) ? Value::null() : Value::fromInteger(static_cast<int64_t>(random.next(100)) - 50),
        });
    }
    table->appendRecords(rows);
    for (int recNo = 1; recNo <= Records; ++recNo) {
        if (random.chance(10))
            table->setDeleted(static_cast<uint32_t>(recNo), true);
    }
    table->flush();
    // Each tag exercises a field type, an ordering flag, or functions and operators of the key and
    // FOR expressions, for the checker to evaluate itself.
    const std::vector<CdxTagDef> tags = {
        tag("VNAME", "VNAME"),
        tag("NUM", "NUM"),
        tag("FLT", "FLT", "", true),
        tag("DBL", "DBL"),
        tag("CUR", "CUR"),
        tag("STAMP", "STAMP"),
        tag("STAMPTXT", "TTOC(STAMP,1)+DTOC(DAY,1)"),
        tag("FLAG", "FLAG", "", false, true),
        tag("NULLC", "NULLC"),
        tag("NULLI", "NULLI", "", true),
        tag("STRNUM", "STR(NUM,9,1)+STR(SMALL)+LEFT(NAME,4)"),
        tag("PADS", "PADL(ALLTRIM(NAME),20,'*')+PADR(LTRIM(VNAME),8)+PADC(RTRIM(NAME),9,'.')"),
        tag("TRIMS", "RTRIM(NAME)-RIGHT(NAME,3)"),
        tag("SUBS", "SUBSTR(NAME,2,5)+LOWER(NAME)+UPPER(VNAME)", "EMPTY(NULLC) .OR. NUM < 0"),
        tag("BIN", "BINTOC(INTF)+BINTOC(SMALL,2)+BINTOC(SMALL % 100,1)", "NOT ISNULL(NULLI)"),
        tag("DEL", "IIF(DELETED(),'D','L')+DTOS(DAY)"),
        tag("DAYS", "DAY", "", true, true),
        tag("ALLT", "ALLTRIM(NAME)"),
        tag("EXACT", "NAME", "NAME = 'a' OR NAME == 'b' .OR. (NAME >= 'X' AND NAME < 'Y') .OR. '\xE9' $ NAME"),
        tag("NUMEXPR", "INTF / 7 + SMALL * 2 - NUM", "!EMPTY(DAY) .AND. DAY > {^1950-01-01} .AND. FLAG"),
    };
    dorvak::dbf::writeCdx(*table, tags, folder / "kinds.cdx");
    return path;
}

// Copies every fixture file into OUTDIR/foxprodb. Then, for each table, it reads the tag
// definitions from its existing index and rewrites that index in place from them.
std::vector<fs::path> rebuildReal(const fs::path& folder, const fs::path& fixtures)
{
    const fs::path source = fixtures / "realworld" / "foxprodb";
    const fs::path target = folder / "foxprodb";
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(source)) {
        // overwrite_existing lets a second run into the same OUTDIR replace earlier copies instead
        // of throwing.
        fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
        // Owner write is added because the copied indexes are rewritten below, and the source
        // files may be read-only.
        fs::permissions(target / entry.path().filename(), fs::perms::owner_write, fs::perm_options::add);
    }
    std::vector<fs::path> tables;
    // The last pair is the database container and its index, rebuilt like the tables.
    const std::pair<const char*, const char*> pairs[] = {{"contacts.dbf", "contacts.CDX"},
                                                         {"calls.dbf", "calls.CDX"},
                                                         {"setup.dbf", "setup.CDX"},
                                                         {"types.dbf", "types.CDX"},
                                                         {"FOXPRO-DB-TEST.DBC", "FOXPRO-DB-TEST.DCX"}};
    for (const auto& [tableName, indexName] : pairs) {
        auto table = Table::open(target / tableName);
        // The tags are read before writeCdx replaces the same file. The CdxFile is a temporary
        // destroyed at the end of this statement, before the write begins.
        const std::vector<CdxTagDef> tags = dorvak::dbf::tagDefsOf(*dorvak::dbf::CdxFile::open(target / indexName));
        dorvak::dbf::CdxWriteOptions options;
        // The table's long field names go to the writer with the options.
        options.longFieldNames = dorvak::dbf::longFieldNames(*table);
        dorvak::dbf::writeCdx(*table, tags, target / indexName, options);
        tables.push_back(target / tableName);
    }
    return tables;
}

} // namespace

int main(int argc, char** argv)
{
    // Exit status 2 means wrong usage, 1 means any std::exception, and 0 means success.
    if (argc != 3) {
        std::fprintf(stderr, "usage: cdx_samples OUTDIR FIXTURES\n");
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        fs::create_directories(folder);
        // The braced list calls writeBig before writeKinds.
        std::vector<fs::path> tables = {writeBig(folder), writeKinds(folder)};
        for (const fs::path& path : rebuildReal(folder, argv[2]))
            tables.push_back(path);
        // Paths are printed only after every table is written, so a failure leaves stdout empty
        // and reports on stderr.
        for (const fs::path& path : tables)
            std::printf("%s\n", path.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cdx_samples: %s\n", error.what());
        return 1;
    }
    return 0;
}
