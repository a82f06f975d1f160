// dbf_vtab_test.cpp: the "dbf" virtual-table module seen through plain SQL: the SQL
// value of each field type, blanks and NULLs, padding under the RTRIM collation,
// deleted records, the hidden columns, record-number seeks and their plans, real
// files, and the errors a user meets when a table cannot be opened or written.

#include "engine/sql/dbf_vtab.h"

// Project
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"
#include "support/temp_dir.h"

// Third party
#include <gtest/gtest.h>
#include <sqlite3.h>

// std
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dorvak::sql {
namespace {

using dbf::FieldSpec;
using dbf::Value;
using test::TempDir;
using Rows = std::vector<std::string>;

/// An in-memory database with the module registered.
class Db {
public:
    // Each Db is a fresh in-memory database, so tables attached in one test case never reach
    // another; the module must be registered before any CREATE VIRTUAL TABLE ... USING dbf can
    // name it.
    Db()
    {
        sqlite3_open(":memory:", &m_db);
        registerDbfModule(m_db);
    }
    // The handle is closed here, once; the deleted copy operations keep a second object from
    // closing the same handle again.
    ~Db() { sqlite3_close(m_db); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // The raw handle serves tests that prepare and step statements themselves, to read cell types
    // one by one or to interrupt a scan between two steps.
    sqlite3* handle() const { return m_db; }

    /// Runs statements: "" when they succeed, else SQLite's message.
    std::string exec(const std::string& sql)
    {
        // SQLite allocates the error text itself, so it has to be freed with sqlite3_free after it
        // has been copied into the returned string.
        char* error = nullptr;
        // sqlite3_exec runs every statement in the text in turn. Tests compare the result with ""
        // for success or with the exact message they expect.
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
            return "";
        // "?" stands in when a failure hands back no message, so a failure never looks like the
        // empty success result.
        std::string message = error ? error : "?";
        sqlite3_free(error);
        return message;
    }

    /// CREATE VIRTUAL TABLE temp.<name> USING dbf('<file>'<more>).
    std::string attach(const std::string& name, const std::filesystem::path& file, const std::string& more = "")
    {
        // The path goes between single quotes and `more` goes inside the parentheses, e.g.
        // attach("t", dir / "t.dbf", ", 0, 1") runs CREATE VIRTUAL TABLE temp.t USING
        // dbf('<dir>/t.dbf', 0, 1). Paths holding a quote are passed through exec instead.
        return exec("CREATE VIRTUAL TABLE temp." + name + " USING dbf('" + file.string() + "'" + more + ")");
    }

    /// The rows of a query, cells joined by '|', NULL as "NULL"; a failure is one row "error: ...".
    Rows rows(const std::string& sql)
    {
        // Rows come back in the order SQLite steps them, so tests that compare whole vectors also
        // check the order.
        Rows out;
        sqlite3_stmt* stmt = nullptr;
        // A statement that does not prepare gives a single row "error: <message>", so the test can
        // still compare it with Rows.
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return {std::string("error: ") + sqlite3_errmsg(m_db)};
        int rc;
        // Stepping stops at the first result that is not a row. Any rows read before an error stay
        // in the output, followed by the error row.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::string row;
            for (int col = 0; col < sqlite3_column_count(stmt); ++col) {
                if (col > 0)
                    row += '|';
                // sqlite3_column_text turns integers and reals into text and returns a null
                // pointer for SQL NULL, which is written as "NULL".
                const unsigned char* text = sqlite3_column_text(stmt, col);
                // The length is taken from sqlite3_column_bytes after the text call, so embedded
                // zero bytes and trailing blanks survive in the cell.
                row += text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, col))
                            : "NULL";
            }
            out.push_back(row);
        }
        // SQLITE_DONE is the only normal end. Any other code, such as SQLITE_INTERRUPT, is
        // recorded as a final error row.
        if (rc != SQLITE_DONE)
            out.push_back(std::string("error: ") + sqlite3_errmsg(m_db));
        sqlite3_finalize(stmt);
        return out;
    }

    /// The details of EXPLAIN QUERY PLAN, joined by "; ".
    std::string plan(const std::string& sql)
    {
        // Each EXPLAIN QUERY PLAN row is id|parent|notused|detail, and only the text after the
        // last '|' is kept. For example, "2|0|0|SCAN t0 VIRTUAL TABLE INDEX 1:recno=" becomes
        // "SCAN t0 VIRTUAL TABLE INDEX 1:recno=".
        std::string out;
        for (const std::string& row : rows("EXPLAIN QUERY PLAN " + sql))
            out += (out.empty() ? "" : "; ") + row.substr(row.rfind('|') + 1);
        return out;
    }

    // The statement is prepared but never stepped, so the names are the result columns SQLite
    // would give. Hidden columns are absent from those of SELECT *.
    Rows columnNames(const std::string& sql)
    {
        Rows names;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return {std::string("error: ") + sqlite3_errmsg(m_db)};
        for (int col = 0; col < sqlite3_column_count(stmt); ++col)
            names.push_back(sqlite3_column_name(stmt, col));
        sqlite3_finalize(stmt);
        return names;
    }

private:
    sqlite3* m_db = nullptr;
};

/// Creates a Visual FoxPro table in code page 1252 holding `records`; an empty record
/// vector stands for a blank record.
std::filesystem::path makeTable(const std::filesystem::path& path, const std::vector<FieldSpec>& fields,
                                const std::vector<std::vector<Value>>& records)
{
    dbf::TableDefinition definition;
    // Every table is created in code page 1252, which is what the 'Grüße' and 'Ålesund' cases
    // count on for their one-byte letters.
    definition.codePage = 1252;
    definition.fields = fields;
    auto table = dbf::Table::create(path, definition);
    for (const std::vector<Value>& values : records) {
        // An empty value vector appends a record without values, which is how the blank cases and
        // the 500-record interrupt test get blank records.
        if (values.empty())
            table->appendRecord();
        else
            table->appendRecord(values);
    }
    // The path is returned so that a caller can build and attach a table in one expression.
    return path;
}

Value text(const std::string& s) { return Value::fromText(s); }
Value integer(int64_t v) { return Value::fromInteger(v); }

/// Ten records NAME 'r1'..'r10', QTY 10..100, the given ones marked deleted.
std::filesystem::path tenRecords(const std::filesystem::path& path, std::vector<uint32_t> deleted)
{
    std::vector<std::vector<Value>> records;
    for (int recNo = 1; recNo <= 10; ++recNo) {
        std::string name = "r";
        name += std::to_string(recNo);
        // Record n gets NAME "r<n>" and QTY n*10. With NAME six characters wide, record 1 reads
        // back as "r1    " and QTY 10.
        records.push_back({text(name), integer(recNo * 10)});
    }
    makeTable(path, {{"NAME", 'C', 6}, {"QTY", 'N', 5}}, records);
    // The flags are set after creation through a second, writable open of the same file; record
    // numbers start at 1.
    auto table = dbf::Table::open(path, {.writable = true});
    for (uint32_t recNo : deleted)
        table->setDeleted(recNo, true);
    return path;
}

// Field types --------------------------------------------------------------------

/// One field F and one record.
struct TypeCase {
    const char* name;
    char type;
    int width;                  // 0: the type's fixed width
    int decimals;
    // Only a nullable field can hold the Value::null() cases; the blank cases use non-nullable
    // fields, except the one nullable blank date.
    bool nullable;
    std::optional<Value> value; // nullopt: a blank record
    const char* declaredType;
    const char* quoted;         // quote(F): shows the SQL type as well as the value
};

// The cases are run through GetParam, one test per TypeCase.
class ColumnTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(ColumnTypeTest, FieldValueBecomesSqlValue)
{
    const TypeCase& c = GetParam();
    TempDir dir;
    std::vector<Value> record;
    // With no value the record vector stays empty, so makeTable writes a blank record rather than
    // a NULL.
    if (c.value)
        record.push_back(*c.value);
    // The braces fill FieldSpec as name, type, width, decimals and nullable, giving a table of one
    // field F and one record.
    const auto path = makeTable(dir / "t.dbf", {{"F", c.type, c.width, c.decimals, c.nullable}}, {record});

    Db db;
    ASSERT_EQ(db.attach("t0", path), "");
    // quote() tells the storage classes apart: text is quoted, a blob is written X'..', and a real
    // always shows a decimal point, e.g. 5.0.
    EXPECT_EQ(db.rows("SELECT quote(F) FROM t0"), Rows{c.quoted});
    EXPECT_EQ(db.rows("SELECT type FROM pragma_table_xinfo('t0') WHERE name = 'F'"), Rows{c.declaredType});
}

// 29 February exists only in a leap year, so the date must pass through unchanged to read back as
// '2024-02-29'.
const dbf::CivilDate Leap2024{2024, 2, 29};

// The expected texts carry the rules: 'Grüße' is five one-byte 1252 characters padded to width 6
// as 'Grüße '. Currency 12345 reads as 1.2345 and -180000 as -18.0 (divided by 10000).
// 13:35:38.999 rounds to :39, and 23:59:59.600 on 31 December rounds into 2024-01-01. Blank
// numbers and logicals read as 0 and blank dates as '', never as NULL.
const TypeCase TypeCases[] = {
    {"CharacterKeepsItsPadding", 'C', 10, 0, false, text("ab"), "TEXT", "'ab        '"},
    {"CharacterIsDecodedFromItsCodePage", 'C', 6, 0, false, text("Grüße"), "TEXT", "'Grüße '"},
    {"BlankCharacterIsBlanksNotNull", 'C', 3, 0, false, std::nullopt, "TEXT", "'   '"},
    {"VarcharKeepsItsOwnLength", 'V', 10, 0, false, text("abc"), "TEXT", "'abc'"},
    {"MemoIsText", 'M', 0, 0, false, text("line 1\r\nline 2"), "TEXT", "'line 1\r\nline 2'"},
    {"EmptyMemoIsEmptyText", 'M', 0, 0, false, std::nullopt, "TEXT", "''"},
    {"NumericWithDecimalsIsReal", 'N', 12, 2, false, Value::fromDouble(-1234.5), "REAL", "-1234.5"},
    {"WholeNumericWithDecimalsStaysReal", 'N', 8, 2, false, Value::fromDouble(5), "REAL", "5.0"},
    {"NumericWithoutDecimalsIsInteger", 'N', 6, 0, false, integer(-42), "INTEGER", "-42"},
    {"WideNumericIsInteger", 'N', 20, 0, false, integer(123456789012345), "INTEGER", "123456789012345"},
    {"BlankNumericIsZero", 'N', 6, 0, false, std::nullopt, "INTEGER", "0"},
    {"FloatWithDecimalsIsReal", 'F', 10, 4, false, Value::fromDouble(3.1416), "REAL", "3.1416"},
    {"IntegerIsInteger", 'I', 0, 0, false, integer(-2147483647), "INTEGER", "-2147483647"},
    {"DoubleIsReal", 'B', 8, 3, false, Value::fromDouble(18.125), "REAL", "18.125"},
    {"CurrencyIsRealInUnits", 'Y', 0, 0, false, Value::fromCurrency(12345), "REAL", "1.2345"},
    {"WholeCurrencyIsReal", 'Y', 0, 0, false, Value::fromCurrency(-180000), "REAL", "-18.0"},
    {"DateIsIsoText", 'D', 0, 0, false, Value::fromDate(Leap2024), "TEXT", "'2024-02-29'"},
    {"BlankDateIsEmptyText", 'D', 0, 0, false, std::nullopt, "TEXT", "''"},
    {"BlankDateOfANullableFieldIsEmptyTextNotNull", 'D', 8, 0, true, Value::blankOf(Value::Kind::Date), "TEXT",
         "''"},
    {"DateTimeIsIsoText", 'T', 0, 0, false, Value::fromDateTime({1994, 11, 21}, 13, 35, 39), "TEXT",
         "'1994-11-21 13:35:39'"},
    {"DateTimeRoundsToTheNearestSecond", 'T', 0, 0, false, Value::fromDateTime({1994, 11, 21}, 13, 35, 38, 999),
         "TEXT", "'1994-11-21 13:35:39'"},
    {"DateTimeRoundingCarriesIntoTheNextDay", 'T', 0, 0, false,
         Value::fromDateTime({2023, 12, 31}, 23, 59, 59, 600), "TEXT", "'2024-01-01 00:00:00'"},
    {"BlankDateTimeIsEmptyText", 'T', 0, 0, false, std::nullopt, "TEXT", "''"},
    {"TrueIsOne", 'L', 0, 0, false, Value::fromLogical(true), "INTEGER", "1"},
    {"FalseIsZero", 'L', 0, 0, false, Value::fromLogical(false), "INTEGER", "0"},
    {"BlankLogicalIsFalse", 'L', 0, 0, false, std::nullopt, "INTEGER", "0"},
    {"GeneralIsBlob", 'G', 0, 0, false, Value::fromBinary(std::string("\x01\x02\x00\x03", 4)), "BLOB",
         "X'01020003'"},
    {"PictureIsBlob", 'P', 0, 0, false, Value::fromBinary("\x89PNG"), "BLOB", "X'89504E47'"},
    {"BlobIsBlob", 'W', 0, 0, false, Value::fromBinary("blob"), "BLOB", "X'626C6F62'"},
    {"VarbinaryIsBlobOfItsLength", 'Q', 6, 0, false, Value::fromBinary(std::string("\x00\xFF", 2)), "BLOB",
         "X'00FF'"},
    {"NullCharacterIsNull", 'C', 5, 0, true, Value::null(), "TEXT", "NULL"},
    {"NullIntegerIsNull", 'I', 4, 0, true, Value::null(), "INTEGER", "NULL"},
    {"NullNumericIsNull", 'N', 8, 2, true, Value::null(), "REAL", "NULL"},
    {"NullLogicalIsNull", 'L', 1, 0, true, Value::null(), "INTEGER", "NULL"},
    {"NullDateIsNull", 'D', 8, 0, true, Value::null(), "TEXT", "NULL"},
    {"NullMemoIsNull", 'M', 4, 0, true, Value::null(), "TEXT", "NULL"},
};

// Each generated test takes its name from the case's name field, so those names must stay unique
// and be valid identifiers.
INSTANTIATE_TEST_SUITE_P(DbfVtab, ColumnTypeTest, testing::ValuesIn(TypeCases),
                         [](const testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

// Character comparison ------------------------------------------------------------

TEST(DbfVtabTest, CharacterValuesKeepTheirPaddingButCompareWithoutIt)
{
    TempDir dir;
    // Five six-wide values that differ only in padding, case or a leading blank, with 'ab'
    // appearing twice (records 1 and 4).
    const auto path = makeTable(dir / "t.dbf", {{"NAME", 'C', 6}},
                                {{text("ab")}, {text("abc")}, {text("AB")}, {text("ab")}, {text(" ab")}});
    Db db;
    ASSERT_EQ(db.attach("t0", path), "");
    // The comparison ignores the padding while the value keeps it: both matches still read back as
    // six characters long.
    EXPECT_EQ(db.rows("SELECT recno, quote(NAME), length(NAME) FROM t0 WHERE NAME = 'ab'"),
              (Rows{"1|'ab    '|6", "4|'ab    '|6"}));
    // Trailing blanks in the literal are ignored as well, so 'ab   ' finds the same two records as
    // 'ab'.
    EXPECT_EQ(db.rows("SELECT recno FROM t0 WHERE NAME = 'ab   '"), (Rows{"1", "4"}));
    EXPECT_EQ(db.rows("SELECT recno FROM t0 WHERE NAME IN ('abc', 'x')"), Rows{"2"});
    // RTRIM ignores trailing blanks only: letter case and leading blanks still count.
    EXPECT_EQ(db.rows("SELECT recno FROM t0 WHERE NAME = 'AB'"), Rows{"3"});
    // Grouping and ordering use the same collation. ' ab' (blank 0x20) comes before 'AB' (0x41),
    // which comes before 'ab' (0x61). 'ab' comes before 'abc' because, once the padding is set
    // aside, the shorter text sorts first.
    EXPECT_EQ(db.rows("SELECT quote(NAME), count(*) FROM t0 GROUP BY NAME ORDER BY NAME"),
              (Rows{"' ab   '|1", "'AB    '|1", "'ab    '|2", "'abc   '|1"}));
}

TEST(DbfVtabTest, TextsStayValidAfterTheCursorMoves)
{
    // max() and min() keep their running result while the scan goes on; a text handed
    // over without a copy would change under them as the next record is decoded.
    TempDir dir;
    const auto path = makeTable(dir / "t.dbf", {{"NAME", 'C', 3}, {"NOTES", 'M'}},
                                {{text("bb"), text("m2")}, {text("dd"), text("m9")}, {text("aa"), text("m1")},
                                 {text("cc"), text("m5")}});
    Db db;
    ASSERT_EQ(db.attach("t0", path), "");
    // The running max and min have to outlive three later records. The character results keep
    // their padding to width 3 ("dd "), while the memos have none.
    EXPECT_EQ(db.rows("SELECT max(NAME), min(NAME), max(NOTES), min(NOTES) FROM t0"), Rows{"dd |aa |m9|m1"});
}

// Deleted records and hidden columns -----------------------------------------------

TEST(DbfVtabTest, DeletedRecordsAreHiddenUnlessAsked)
{
    TempDir dir;
    const auto path = tenRecords(dir / "t.dbf", {2, 4, 10});
    struct Case {
        const char* arguments;
        const char* query;
        Rows expected;
    };
    // Per the usage message of the error cases, the second argument is the code page and the third
    // the deleted flag. With records 2, 4 and 10 deleted and hidden, 7 records remain, numbered 1
    // to 9, and IN (2, 3, 4) keeps only 3. With the flag at 1, all 10 show, and sum(deleted)
    // counts the 3 flagged records.
    const Case cases[] = {
        {"", "SELECT count(*), min(recno), max(recno) FROM t", {"7|1|9"}},
        {", 0, 0", "SELECT count(*), sum(deleted) FROM t", {"7|0"}},
        {", 0, 1", "SELECT count(*), sum(deleted) FROM t", {"10|3"}},
        {", 0, 1", "SELECT recno, deleted FROM t WHERE recno BETWEEN 1 AND 4", {"1|0", "2|1", "3|0", "4|1"}},
        {"", "SELECT recno FROM t WHERE recno IN (2, 3, 4)", {"3"}},
        {", 0, 1", "SELECT recno, NAME FROM t WHERE recno = 10", {"10|r10   "}},
        {", 0, 1", "SELECT recno FROM t WHERE deleted", {"2", "4", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arguments) + ": " + c.query);
        // A new database for every case, since each attaches the same name "t" and a second CREATE
        // on one connection would fail.
        Db db;
        ASSERT_EQ(db.attach("t", path, c.arguments), "");
        EXPECT_EQ(db.rows(c.query), c.expected);
    }
}

TEST(DbfVtabTest, RecnoAndDeletedAreHiddenButSelectable)
{
    TempDir dir;
    const auto path = tenRecords(dir / "t.dbf", {3});
    Db db;
    ASSERT_EQ(db.attach("t0", path, ", 0, 1"), "");
    EXPECT_EQ(db.columnNames("SELECT * FROM t0"), (Rows{"NAME", "QTY"}));
    EXPECT_EQ(db.rows("SELECT name FROM pragma_table_info('t0')"), (Rows{"NAME", "QTY"}));
    EXPECT_EQ(db.rows("SELECT name, hidden FROM pragma_table_xinfo('t0') WHERE hidden"),
              (Rows{"recno|1", "deleted|1"}));
    // rowid and recno hold the same number, and deleted is an integer 0 or 1; record 3 was
    // flagged, so its row shows 1.
    EXPECT_EQ(db.rows("SELECT recno, rowid, deleted, typeof(recno), typeof(deleted), * FROM t0 LIMIT 3"),
              (Rows{"1|1|0|integer|integer|r1    |10", "2|2|0|integer|integer|r2    |20",
                    "3|3|1|integer|integer|r3    |30"}));
}

TEST(DbfVtabTest, FieldNamesThatClashStayReachable)
{
    TempDir dir;
    const auto path = makeTable(dir / "t.dbf", {{"DELETED", 'L'}, {"RECNO", 'N', 4}, {"AAA", 'C', 2}, {"BBB", 'C', 2}},
                                {{Value::fromLogical(true), integer(77), text("a1"), text("b1")}});
    {
        // Two descriptors with one name: rename the second descriptor BBB to AAA.
        std::string bytes = test::readFile(path);
        // The header takes 32 bytes and each field descriptor 32 more, with the name at its start.
        // The fourth field, BBB, starts at 32 + 3 * 32 = 128.
        const size_t name = 32 + 3 * 32;
        ASSERT_EQ(bytes.substr(name, 3), "BBB");
        bytes.replace(name, 3, "AAA");
        // The file now has two fields named AAA, which storage code would refuse to create but a
        // file read from disk can contain.
        test::writeFile(path, bytes);
    }
    const auto table = dbf::Table::open(path);
    // The second AAA becomes AAA_2. Because user fields already take the names DELETED and RECNO,
    // the hidden columns move to _recno and _deleted.
    EXPECT_EQ(dbfColumnNames(*table), (Rows{"DELETED", "RECNO", "AAA", "AAA_2", "_recno", "_deleted"}));

    Db db;
    ASSERT_EQ(db.attach("t0", path), "");
    // DELETED and RECNO read the user's own fields (true as 1, and 77), while _deleted is 0
    // because the record is not flagged.
    EXPECT_EQ(db.rows("SELECT DELETED, RECNO, _recno, _deleted, AAA, AAA_2 FROM t0"), Rows{"1|77|1|0|a1|b1"});
}

// Seeks and order ----------------------------------------------------------------------

struct SeekCase {
    const char* name;
    const char* where;
    Rows recNos;
    // The text searched for in the plan, e.g. "INDEX 1:recno=" for a seek to one record number and
    // "INDEX 0:scan" for a full scan.
    const char* plan; // in the EXPLAIN QUERY PLAN detail; idxNum:idxStr
};

class SeekTest : public testing::TestWithParam<SeekCase> {};

TEST_P(SeekTest, RecordNumberConstraintsSeek)
{
    const SeekCase& c = GetParam();
    TempDir dir;
    // Record 4 is deleted and hidden, so a seek to it must find nothing even though the record
    // exists in the file.
    const auto path = tenRecords(dir / "t.dbf", {4});
    Db db;
    ASSERT_EQ(db.attach("t0", path), "");
    const std::string query = std::string("SELECT recno FROM t0 WHERE ") + c.where;
    EXPECT_EQ(db.rows(query), c.recNos);
    // The result alone cannot tell a seek from a scan, so the plan text is checked as well.
    EXPECT_NE(db.plan(query).find(c.plan), std::string::npos) << db.plan(query);
}

// '3' and 3.0 seek record 3, while 2.5, 0, 11 and 'x' match nothing but still take the seek plan.
// For (7, 2, 7, 99, 4, '2'), the repeated 7 and the repeat '2' count once, 99 lies past the end
// and 4 is deleted, which leaves 2 and 7 in ascending order. A range such as recno > 8, or a
// constraint on another column, falls back to the full scan.
INSTANTIATE_TEST_SUITE_P(
    DbfVtab, SeekTest,
    testing::Values(SeekCase{"Equality", "recno = 3", {"3"}, "INDEX 1:recno="},
                    SeekCase{"EqualityWrittenBackwards", "3 = recno", {"3"}, "INDEX 1:recno="},
                    SeekCase{"Rowid", "rowid = 3", {"3"}, "INDEX 1:recno="},
                    SeekCase{"Is", "recno IS 3", {"3"}, "INDEX 1:recno="},
                    SeekCase{"TextThatIsANumber", "recno = '3'", {"3"}, "INDEX 1:recno="},
                    SeekCase{"WholeReal", "recno = 3.0", {"3"}, "INDEX 1:recno="},
                    SeekCase{"Parameter", "recno = (SELECT 2 + 1)", {"3"}, "INDEX 1:recno="},
                    SeekCase{"Fraction", "recno = 2.5", {}, "INDEX 1:recno="},
                    SeekCase{"Zero", "recno = 0", {}, "INDEX 1:recno="},
                    SeekCase{"PastTheEnd", "recno = 11", {}, "INDEX 1:recno="},
                    SeekCase{"Text", "recno = 'x'", {}, "INDEX 1:recno="},
                    SeekCase{"DeletedRecord", "recno = 4", {}, "INDEX 1:recno="},
                    SeekCase{"InList", "recno IN (5, 2)", {"2", "5"}, "INDEX 2:recno IN"},
                    SeekCase{"InListWithRepeatsAndMisses", "recno IN (7, 2, 7, 99, 4, '2')", {"2", "7"},
                             "INDEX 2:recno IN"},
                    SeekCase{"InSubquery", "recno IN (SELECT 9 UNION SELECT 1)", {"1", "9"}, "recno"},
                    SeekCase{"RangeScans", "recno > 8", {"9", "10"}, "INDEX 0:scan"},
                    SeekCase{"OtherColumnScans", "QTY = 30", {"3"}, "INDEX 0:scan"}),
    [](const testing::TestParamInfo<SeekCase>& info) { return std::string(info.param.name); });

TEST(DbfVtabTest, PhysicalOrderSatisfiesOrderByRecno)
{
    TempDir dir;
    const auto path = tenRecords(dir / "t.dbf", {4});
    Db db;
    ASSERT_EQ(db.attach("t0", path), "");
    struct Case {
        const char* query;
        Rows expected;
        // True when the plan shows a TEMP B-TREE, meaning the scan's own order did not satisfy the
        // ORDER BY.
        bool sorts; // SQLite adds a sorting step
    };
    // Ascending recno or rowid, with any further keys, is met by reading in record order, and so
    // are IN lists, which come back ascending. DESC or an order on another column needs a sort.
    const Case cases[] = {
        {"SELECT recno FROM t0 WHERE recno < 6 ORDER BY recno", {"1", "2", "3", "5"}, false},
        {"SELECT recno FROM t0 WHERE recno < 6 ORDER BY rowid, NAME", {"1", "2", "3", "5"}, false},
        {"SELECT recno FROM t0 WHERE recno < 6 ORDER BY recno DESC", {"5", "3", "2", "1"}, true},
        {"SELECT recno FROM t0 WHERE recno < 6 ORDER BY QTY DESC", {"5", "3", "2", "1"}, true},
        {"SELECT recno FROM t0 WHERE recno IN (9, 1, 5) ORDER BY recno", {"1", "5", "9"}, false},
        {"SELECT recno FROM t0 WHERE recno IN (9, 1, 5) ORDER BY recno DESC", {"9", "5", "1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(db.rows(c.query), c.expected);
        EXPECT_EQ(db.plan(c.query).find("TEMP B-TREE") != std::string::npos, c.sorts) << db.plan(c.query);
    }
}

TEST(DbfVtabTest, TablesJoinGroupAndSort)
{
    TempDir dir;
    const auto customers = makeTable(dir / "customers.dbf", {{"ID", 'I'}, {"NAME", 'C', 8}},
                                     {{integer(1), text("Ann")}, {integer(2), text("Bob")}, {integer(3), text("Cy")}});
    const auto orders = makeTable(dir / "orders.dbf", {{"CUST", 'I'}, {"AMOUNT", 'N', 8, 2}},
                                  {{integer(1), Value::fromDouble(10.5)},
                                   {integer(2), Value::fromDouble(3)},
                                   {integer(1), Value::fromDouble(4.5)},
                                   {integer(3), Value::fromDouble(7)},
                                   {integer(2), Value::fromDouble(1)}});
    // The fourth order (Cy, 7) is flagged deleted, so Cy drops out of the join: Ann sums 10.5 +
    // 4.5 = 15.0 and Bob 3 + 1 = 4.0.
    dbf::Table::open(orders, {.writable = true})->setDeleted(4, true);

    Db db;
    ASSERT_EQ(db.attach("c", customers), "");
    ASSERT_EQ(db.attach("o", orders), "");
    EXPECT_EQ(db.rows("SELECT rtrim(c.NAME), count(*), sum(o.AMOUNT) FROM o JOIN c ON c.ID = o.CUST "
                      "GROUP BY c.NAME ORDER BY sum(o.AMOUNT) DESC"),
              (Rows{"Ann|2|15.0", "Bob|2|4.0"}));

    // A join on the record number seeks into the inner table once per outer row.
    const std::string byRecno = "SELECT o.recno, rtrim(c.NAME) FROM o JOIN c ON c.recno = o.CUST ORDER BY o.recno";
    EXPECT_EQ(db.rows(byRecno), (Rows{"1|Ann", "2|Bob", "3|Ann", "5|Bob"}));
    // The inner table c is reached through the recno seek, INDEX 1:recno=, once for each outer
    // row.
    EXPECT_NE(db.plan(byRecno).find("SCAN c VIRTUAL TABLE INDEX 1:recno="), std::string::npos) << db.plan(byRecno);
}

// Grouping ------------------------------------------------------------------------

/// A GROUP BY on character columns alone is served grouped by the table; the same
/// statement with COLLATE BINARY keys goes through SQLite's sorter. Both must give the
/// same rows in the same order: NULL first, texts in byte order (a control character
/// before the padding, 1252 letters after ASCII), deleted records left out, sums added
/// in record order.
TEST(DbfVtabTest, GroupedScanGivesWhatTheSorterGives)
{
    TempDir dir;
    // Eight values indexed by recNo % 8, e.g. record 1 is "Bergen" and record 8 is "Oslo". "" is
    // the blank value, "ab\x01" holds a control character, and "Ålesund" starts with a letter
    // above ASCII.
    const std::vector<std::string> cities = {"Oslo", "Bergen", "ab\x01", "Ålesund", "ab", "Bergen", "", "Oslo"};
    std::vector<std::vector<Value>> records;
    for (int recNo = 1; recNo <= 40; ++recNo) {
        const std::string& city = cities[static_cast<size_t>(recNo) % cities.size()];
        // Every seventh record has a NULL city, odd records are side "N", AMOUNT is recNo * 0.1
        // and QTY is recNo.
        records.push_back({recNo % 7 == 0 ? Value::null() : text(city), text(recNo % 2 ? "N" : "S"),
                           Value::fromDouble(recNo * 0.1), integer(recNo)});
    }
    const auto path = makeTable(dir / "g.dbf",
                                {{"CITY", 'C', 8, 0, true}, {"SIDE", 'C', 1}, {"AMOUNT", 'N', 8, 2}, {"QTY", 'N', 4}},
                                records);
    // Record 3 ("Ålesund") is deleted, so the hidden and shown runs differ in their counts and
    // sums.
    dbf::Table::open(path, {.writable = true})->setDeleted(3, true);

    struct Case {
        const char* query; // %s stands where the reference puts COLLATE BINARY
    };
    const Case cases[] = {
        {"SELECT quote(CITY), count(*), sum(AMOUNT), min(QTY) FROM t0 GROUP BY CITY%s"},
        {"SELECT quote(CITY), SIDE, count(*), total(AMOUNT) FROM t0 GROUP BY CITY%s, SIDE%s"},
        {"SELECT quote(CITY), count(*) FROM t0 WHERE QTY > 10 GROUP BY CITY%s HAVING count(*) > 1"},
        {"SELECT quote(CITY), count(*) FROM t0 WHERE recno IN (1, 2, 3, 9, 10, 17) GROUP BY CITY%s"},
    };
    // Every %s is replaced: "" gives the grouped statement, and " COLLATE BINARY" gives the
    // reference that goes through the sorter.
    auto fill = [](const char* query, const char* collate) {
        std::string sql = query;
        for (size_t at = sql.find("%s"); at != std::string::npos; at = sql.find("%s"))
            sql.replace(at, 2, collate);
        return sql;
    };
    // Both runs must agree, with deleted records hidden and with them shown.
    for (const bool showDeleted : {false, true}) {
        Db db;
        ASSERT_EQ(db.attach("t0", path, showDeleted ? ", 0, 1" : ""), "");
        for (const Case& c : cases) {
            const std::string grouped = fill(c.query, "");
            const Rows expected = db.rows(fill(c.query, " COLLATE BINARY"));
            EXPECT_EQ(db.rows(grouped), expected) << grouped;
            // The plan must show the grouped scan and no TEMP B-TREE; otherwise both statements
            // would have gone through the sorter and compared nothing.
            EXPECT_NE(db.plan(grouped).find("grouped by"), std::string::npos) << db.plan(grouped);
            EXPECT_EQ(db.plan(grouped).find("TEMP B-TREE"), std::string::npos) << db.plan(grouped);
        }
        // The reference itself: NULL first, "ab\x01" before "ab", the 1252 letter last.
        const Rows rows = db.rows(fill(cases[0].query, ""));
        // Seven groups: NULL plus six distinct texts. The blank (0x20) comes first, then "Bergen",
        // "Oslo", "ab\x01" (0x01 below the 0x20 padding of "ab"), then "ab", and last "Å" (above
        // ASCII).
        ASSERT_EQ(rows.size(), 7u);
        EXPECT_EQ(rows[0].substr(0, 5), "NULL|");
        EXPECT_EQ(rows[4].substr(0, 5), "'ab\x01 ");
        // Three bytes: the quote plus the two bytes that Å takes in the UTF-8 the cell is read as.
        EXPECT_EQ(rows[6].substr(0, 3), "'Å");
        EXPECT_EQ(rows[1].substr(0, 11), "'        '|") << "the blank value is a group of its own";
    }
}

// Real files ------------------------------------------------------------------------

/// Compares one SQL cell with the value the storage layer reads for it.
void expectSameValue(sqlite3_stmt* stmt, int col, const Value& value)
{
    const int type = sqlite3_column_type(stmt, col);
    // A blank date or datetime is expected as empty text, the same '' the type cases show, rather
    // than NULL.
    if (value.blank && (value.kind == Value::Kind::Date || value.kind == Value::Kind::DateTime)) {
        EXPECT_EQ(type, SQLITE_TEXT); // the empty date is ''
        EXPECT_EQ(sqlite3_column_bytes(stmt, col), 0);
        return;
    }
    // A null value, or a blank of any kind other than text, is expected as SQL NULL.
    const bool null = value.isNull() || (value.blank && value.kind != Value::Kind::Text);
    if (null) {
        EXPECT_EQ(type, SQLITE_NULL);
        return;
    }
    // Reads exactly sqlite3_column_bytes bytes, so blobs with zero bytes and padded texts compare
    // in full.
    const auto bytes = [&](const void* data) {
        return std::string(static_cast<const char*>(data), sqlite3_column_bytes(stmt, col));
    };
    switch (value.kind) {
    case Value::Kind::Integer:
    case Value::Kind::Logical:
        EXPECT_EQ(type, SQLITE_INTEGER);
        // A logical is compared as its 0 or 1, and every other integer kind through its integer
        // member.
        EXPECT_EQ(sqlite3_column_int64(stmt, col), value.kind == Value::Kind::Logical ? value.logical : value.integer);
        break;
    case Value::Kind::Double:
    case Value::Kind::Currency:
        EXPECT_EQ(type, SQLITE_FLOAT);
        EXPECT_EQ(sqlite3_column_double(stmt, col), value.toDouble());
        break;
    case Value::Kind::Date:
    case Value::Kind::DateTime:
        EXPECT_EQ(type, SQLITE_TEXT);
        // Dates and datetimes must read exactly as the storage layer's display string.
        EXPECT_EQ(bytes(sqlite3_column_text(stmt, col)), value.toDisplayString());
        break;
    case Value::Kind::Text:
        EXPECT_EQ(type, SQLITE_TEXT);
        EXPECT_EQ(bytes(sqlite3_column_text(stmt, col)), value.bytes);
        break;
    case Value::Kind::Binary:
        EXPECT_EQ(type, SQLITE_BLOB);
        EXPECT_EQ(bytes(sqlite3_column_blob(stmt, col)), value.bytes);
        break;
    // Nothing is left to check here, since null values have already returned above.
    case Value::Kind::Null:
        break;
    }
}

TEST(DbfVtabRealFiles, EveryValueOfAFoxProTableWithMemosMatchesTheStorageLayer)
{
    // DORVAK_FIXTURES is supplied from outside this file as the folder holding the sample tables.
    const std::filesystem::path path = std::filesystem::path(DORVAK_FIXTURES) / "realworld/foxprodb/calls.dbf";
    const auto table = dbf::Table::open(path);
    ASSERT_GT(table->recordCount(), 0u);
    Db db;
    // Deleted records are shown, so every record of the file appears and the record numbers run
    // from 1 without gaps.
    ASSERT_EQ(db.attach("calls", path, ", 0, 1"), "");

    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(), "SELECT recno, * FROM calls", -1, &stmt, nullptr), SQLITE_OK);
    uint32_t expectedRecNo = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto recNo = static_cast<uint32_t>(sqlite3_column_int64(stmt, 0));
        // Each row must carry the next record number, which checks both the order and that no
        // record is skipped.
        ASSERT_EQ(recNo, ++expectedRecNo);
        for (size_t pos = 0; pos < table->userFields().size(); ++pos) {
            SCOPED_TRACE("record " + std::to_string(recNo) + ", " + table->fields()[table->userFields()[pos]].name);
            // SQL column 0 is recno, so user field pos is column pos + 1; userFields() maps that
            // position to the field index the storage layer uses.
            expectSameValue(stmt, static_cast<int>(pos) + 1, table->value(recNo, table->userFields()[pos]));
        }
    }
    sqlite3_finalize(stmt);
    // The loop must have seen every record, not stopped early at an error, which the while
    // condition would hide.
    EXPECT_EQ(expectedRecNo, table->recordCount());

    // The time-only field CALL_TIME reads with the date 1899-12-30 before its clock time.
    EXPECT_EQ(db.rows("SELECT CALL_DATE, CALL_TIME, rtrim(SUBJECT), NOTES FROM calls WHERE recno = 1"),
              Rows{"1994-11-21 13:35:39|1899-12-30 13:35:39|Buy flavored coffees.|Nancy told me about their blends. "
                   "Thinking about it. Should call back later."});
    // LIKE and instr reach the memo text by different routes and must count the same records.
    EXPECT_EQ(db.rows("SELECT count(*) FROM calls WHERE NOTES LIKE '%Hazelnut%'"),
              db.rows("SELECT count(*) FROM calls WHERE instr(NOTES, 'Hazelnut') > 0"));
}

TEST(DbfVtabRealFiles, CyrillicTextReadsInTheHeaderCodePageOrTheOneGiven)
{
    const std::filesystem::path path = std::filesystem::path(DORVAK_FIXTURES) / "realworld/cp1251.dbf";
    Db db;
    // With no code page argument, the text is decoded in the code page the file's header names,
    // and reads back as Cyrillic.
    ASSERT_EQ(db.attach("t0", path), "");
    EXPECT_EQ(db.rows("SELECT RN, rtrim(NAME) FROM t0"),
              (Rows{"1|амбулаторно-поликлиническое", "2|больничное", "3|НИИ",
                    "4|образовательное медицинское учреждение"}));
    // The RTRIM comparison also holds for decoded non-ASCII text: the padded value equals 'НИИ'.
    EXPECT_EQ(db.rows("SELECT RN FROM t0 WHERE NAME = 'НИИ'"), Rows{"3"});

    // A code page given as the second argument overrides the header: the same bytes are decoded as
    // 1252.
    ASSERT_EQ(db.attach("t1", path, ", 1252"), "");
    const auto table = dbf::Table::open(path, {.codePage = 1252});
    // The override must match what the storage layer reads when it is opened with the same code
    // page.
    EXPECT_EQ(db.rows("SELECT NAME FROM t1 WHERE recno = 3"), Rows{table->value(3, table->fieldIndex("NAME")).bytes});
    EXPECT_NE(db.rows("SELECT NAME FROM t1 WHERE recno = 3"), db.rows("SELECT NAME FROM t0 WHERE recno = 3"));
}

// Errors ------------------------------------------------------------------------------

struct ArgumentErrorCase {
    const char* name;
    const char* arguments; // after USING dbf
    const char* message;
};

class ArgumentErrorTest : public testing::TestWithParam<ArgumentErrorCase> {};

TEST_P(ArgumentErrorTest, CreateFailsWithTheReason)
{
    Db db;
    // The whole message must match, including the usage hint, and not just a part of it.
    EXPECT_EQ(db.exec(std::string("CREATE VIRTUAL TABLE temp.t0 USING dbf") + GetParam().arguments),
              GetParam().message);
    // A failed CREATE must leave no table behind in temp.sqlite_master.
    EXPECT_EQ(db.rows("SELECT count(*) FROM temp.sqlite_master"), Rows{"0"});
}

// An empty file name counts as none given, -1 fails as not a number rather than as an unknown code
// page, and a fourth argument is one too many.
INSTANTIATE_TEST_SUITE_P(
    DbfVtab, ArgumentErrorTest,
    testing::Values(
        ArgumentErrorCase{"NoArguments", "",
                          "dbf module: no file given; arguments are ('file.dbf', codepage, deleted)"},
        ArgumentErrorCase{"EmptyFileName", "('')",
                          "dbf module: no file given; arguments are ('file.dbf', codepage, deleted)"},
        ArgumentErrorCase{"TooMany", "('x.dbf', 0, 0, 1)",
                          "dbf module: too many arguments; arguments are ('file.dbf', codepage, deleted)"},
        ArgumentErrorCase{"CodePageNotANumber", "('x.dbf', cp1251)", "dbf module: code page 'cp1251' is not a number"},
        ArgumentErrorCase{"NegativeCodePage", "('x.dbf', -1)", "dbf module: code page '-1' is not a number"},
        ArgumentErrorCase{"UnknownCodePage", "('x.dbf', 12345)", "dbf module: code page 12345 is not supported"},
        ArgumentErrorCase{"DeletedNotAFlag", "('x.dbf', 0, 2)", "dbf module: deleted must be 0 or 1, not '2'"}),
    [](const testing::TestParamInfo<ArgumentErrorCase>& info) { return std::string(info.param.name); });

TEST(DbfVtabTest, AFileThatCannotBeOpenedFailsWithTheStorageMessage)
{
    TempDir dir;
    // A file with a .dbf name but no table structure, beside a name with no file at all.
    test::writeFile(dir / "junk.dbf", "this is not a table at all, only a few words of text");
    for (const char* name : {"missing.dbf", "junk.dbf"}) {
        SCOPED_TRACE(name);
        std::string storageMessage;
        try {
            dbf::Table::open(dir / name);
        } catch (const dbf::DbfError& error) {
            storageMessage = error.what();
        }
        // The storage message must name the file, so that the check below proves the module passes
        // that text on.
        ASSERT_NE(storageMessage.find(name), std::string::npos) << storageMessage;
        Db db;
        // Creating the virtual table must fail with exactly the storage layer's message and no
        // wording of its own.
        EXPECT_EQ(db.attach("t0", dir / name), storageMessage);
    }
}

TEST(DbfVtabTest, ThePathMayBeQuotedAnyWay)
{
    TempDir dir;
    const auto plain = tenRecords(dir / "plain.dbf", {});
    // A copy whose name holds an apostrophe, which only the double-quoted form and the doubled ''
    // form can name.
    std::filesystem::copy_file(plain, dir / "it's.dbf");
    const std::string folder = dir.path().string();
    // The four SQL quoting styles: double quotes, single quotes (with the code page also given as
    // a quoted '1252'), brackets and backticks; each must open a table of 10 records.
    for (const std::string& arguments : {"(\"" + folder + "/it's.dbf\")", "('" + folder + "/it''s.dbf', '1252', '0')",
                                         "([" + folder + "/plain.dbf])", "(`" + folder + "/plain.dbf`, 0)"}) {
        SCOPED_TRACE(arguments);
        Db db;
        ASSERT_EQ(db.exec("CREATE VIRTUAL TABLE temp.t0 USING dbf" + arguments), "");
        EXPECT_EQ(db.rows("SELECT count(*) FROM t0"), Rows{"10"});
    }

    // Unquoted, the argument is its source text (it must still be SQL tokens, which a
    // random temporary folder name is not, so this one names a missing file).
    std::string storageMessage;
    try {
        dbf::Table::open("/nowhere/plain.dbf");
    } catch (const dbf::DbfError& error) {
        storageMessage = error.what();
    }
    Db db;
    // The blanks around the unquoted path are dropped, so the error matches opening
    // "/nowhere/plain.dbf" itself.
    EXPECT_EQ(db.exec("CREATE VIRTUAL TABLE temp.t0 USING dbf( /nowhere/plain.dbf , 0)"), storageMessage);
}

TEST(DbfVtabTest, WritesAreRefusedAndLeaveTheFileAlone)
{
    TempDir dir;
    const auto path = tenRecords(dir / "t.dbf", {});
    const std::string before = test::readFile(path);
    Db db;
    ASSERT_EQ(db.attach("t0", path), "");
    for (const char* statement :
         {"INSERT INTO t0(NAME) VALUES ('x')", "UPDATE t0 SET QTY = 1 WHERE recno = 2", "DELETE FROM t0"}) {
        SCOPED_TRACE(statement);
        // INSERT, UPDATE and DELETE all fail with the same message.
        EXPECT_EQ(db.exec(statement), "table t0 may not be modified");
    }
    // Even the failed writes must leave every byte of the file as it was.
    EXPECT_EQ(test::readFile(path), before);
}

TEST(DbfVtabTest, ViewsStoredInADatabaseCannotUseTheTable)
{
    TempDir dir;
    const auto path = tenRecords(dir / "t.dbf", {});
    Db db;
    // This table goes into main rather than temp, so that a view stored in main can refer to it.
    ASSERT_EQ(db.exec("CREATE VIRTUAL TABLE main.t1 USING dbf('" + path.string() + "')"), "");
    ASSERT_EQ(db.exec("CREATE VIEW main.v AS SELECT NAME FROM t1"), "");
    EXPECT_EQ(db.rows("SELECT count(*) FROM t1"), Rows{"10"});
    // A direct query works, while the same table read through the stored view fails with SQLite's
    // unsafe-use error.
    EXPECT_EQ(db.rows("SELECT count(*) FROM v"), Rows{"error: unsafe use of virtual table \"t1\""});
}

TEST(DbfVtabTest, TheModuleIsNotATableByItself)
{
    // Were xCreate and xConnect one function, "dbf" would be an eponymous table.
    Db db;
    // Querying the module's name directly must fail as an unknown table.
    EXPECT_EQ(db.rows("SELECT * FROM dbf"), Rows{"error: no such table: dbf"});
}

TEST(DbfVtabTest, AScanStopsWhenInterrupted)
{
    TempDir dir;
    // 500 empty value vectors give 500 blank records, enough for the scan to still be running when
    // the interrupt arrives.
    const auto path = makeTable(dir / "t.dbf", {{"NAME", 'C', 4}}, std::vector<std::vector<Value>>(500));
    Db db;
    ASSERT_EQ(db.attach("t0", path), "");
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(), "SELECT NAME FROM t0", -1, &stmt, nullptr), SQLITE_OK);
    // The first step must yield a row, so the scan is already running when the interrupt comes.
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    sqlite3_interrupt(db.handle());
    // The interrupt set between the steps must end the running scan at the next step rather than
    // let it read on.
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_INTERRUPT);
    sqlite3_finalize(stmt);
}

} // namespace
} // namespace dorvak::sql
