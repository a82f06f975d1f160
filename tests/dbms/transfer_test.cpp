// Transfers between DBF tables and servers: names and quoting, SQLite (no
// server), then round trips of the real-world tables through a private
// PostgreSQL, a private MariaDB and psqlODBC, each read back by dbfread; and
// what a refused row or a Cancel leaves behind.
#include "dbms/transfer.h"

#include "engine/dbf/table.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"
#include "support/test_servers.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

// Declared in the global namespace so gtest finds it for QString arguments and prints them as
// quoted UTF-8 in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

#ifndef DORVAK_PYTHON
// The interpreter that runs the dbfread comparison can be chosen at build time; otherwise this
// path is used.
#define DORVAK_PYTHON "/usr/bin/python3"
#endif

namespace dorvak::dbms {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

QString qs(const fs::path& path) { return QString::fromStdString(path.string()); }

/// Runs a shell command; its output, with "ERROR <status>" first when it failed.
std::string run(const std::string& command)
{
    std::string out;
    // 2>&1 merges error output into the captured text, so a failing script's traceback comes back
    // in the result.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return "ERROR popen";
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    // pclose returns a raw wait status, not the exit code, so a script that exits with 1 reports
    // as "ERROR 256" on Linux.
    const int status = ::pclose(pipe);
    return status == 0 ? out : "ERROR " + std::to_string(status) + "\n" + out;
}

// Compares two tables with dbfread: texts without trailing blanks (empty and
// NULL alike), numbers by value, a datetime at midnight as its date. Prints "same <records>" or the first differences.
const char* const CompareScript = R"(
import sys, datetime, dbfread
def rows(path):
    # A table without a code page mark is read in the system code page, as we do.
    # Bytes the code page leaves undefined stay as they are on both sides.
    table = dbfread.DBF(path, recfactory=list, char_decode_errors='surrogateescape')
    if table.encoding == 'ascii':
        table = dbfread.DBF(path, recfactory=list, encoding='cp1252', char_decode_errors='surrogateescape')
    return [[v for (name, v) in r if name != '_NullFlags'] for r in table]
def norm(v):
    if isinstance(v, bytes):
        v = v.decode('latin-1')
    if isinstance(v, str):
        v = v.rstrip()
        return v or None
    if isinstance(v, datetime.datetime) and v.time() == datetime.time(0):
        return v.date()
    if isinstance(v, (int, float)) and not isinstance(v, bool):
        return round(float(v), 6)
    return v
# A server table has no order of its own (PostgreSQL puts a row wherever it
# fits), so the records are compared as sorted lists.
key = lambda row: repr([norm(v) for v in row])
a, b = sorted(rows(sys.argv[1]), key=key), sorted(rows(sys.argv[2]), key=key)
problems = []
if len(a) != len(b):
    problems.append('records %d != %d' % (len(a), len(b)))
for n, (ra, rb) in enumerate(zip(a, b), 1):
    if len(ra) != len(rb):
        problems.append('record %d: %d fields != %d' % (n, len(ra), len(rb)))
        break
    for i, (x, y) in enumerate(zip(ra, rb)):
        if norm(x) != norm(y):
            problems.append('record %d field %d: %r != %r' % (n, i + 1, x, y))
print('\n'.join(problems[:10]) if problems else 'same %d' % len(a))
)";

// Same single-quote escaping as the server helpers: each ' becomes '\'' inside the quoted word.
std::string shellQuoted(const std::string& text)
{
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// The whole script goes to python -c as one quoted argument, followed by the two paths as
// sys.argv[1] and [2]. The result starts with "same " only when every record matched.
std::string compareWithDbfread(const fs::path& original, const fs::path& copy)
{
    return run(std::string(DORVAK_PYTHON) + " -c " + shellQuoted(CompareScript) + " " + shellQuoted(original.string())
               + " " + shellQuoted(copy.string()));
}

// "-create" asks for a new server table; the round trips then read it back under the DBF's file
// stem. Deleted records are skipped so both sides of the comparison count the same records.
TransferRequest exportRequest(const QString& connection, const fs::path& dbf, Dbms dbms, const QString& quotes)
{
    TransferRequest request;
    request.connectionString = connection;
    request.serverTable = QStringLiteral("-create");
    request.dbfFile = qs(dbf);
    request.dbms = dbms;
    request.quotes = quotes;
    request.omitDeleted = true; // dbfread leaves deleted records out too
    return request;
}

// The table reference is passed through untouched, so callers quote it themselves when the name
// needs it.
TransferRequest importRequest(const QString& connection, const QString& serverTable, const fs::path& dbf)
{
    TransferRequest request;
    request.connectionString = connection;
    request.serverTable = serverTable;
    request.dbfFile = qs(dbf);
    request.import = true;
    return request;
}

/// Sends each real-world table to the server as a new table, brings it back
/// into a new DBF, and has dbfread compare the two.
const std::vector<const char*> RealWorldTables = {"realworld/dbase_30.dbf", "realworld/dbase_83.dbf",
                                                  "realworld/dbase_03.dbf", "realworld/dbase_f5.dbf",
                                                  "realworld/cp1251.dbf",   "realworld/foxprodb/calls.dbf"};

void roundTripRealWorldTables(const QString& connection, Dbms dbms, const QString& quotes,
                              const std::vector<const char*>& fixtures = RealWorldTables)
{
    TempDir dir;
    for (const char* fixture : fixtures) {
        SCOPED_TRACE(fixture);
        const fs::path source = test::copyFixture(fixture, dir.path());
        // The memo file, under whichever of the three extensions the fixture uses, is copied
        // beside the table so its memo fields can be read and sent.
        for (const char* memo : {".fpt", ".dbt", ".FPT"}) {
            const fs::path memoFixture = fs::path(DORVAK_FIXTURES) / fs::path(fixture).replace_extension(memo);
            if (fs::exists(memoFixture))
                test::copyFixture(fs::path(fixture).replace_extension(memo).string(), dir.path());
        }
        const TransferResult sent = transferDbms(exportRequest(connection, source, dbms, quotes));
        ASSERT_TRUE(sent.ok) << sent.error.toStdString();
        const fs::path back = dir / ("back_" + source.filename().string());
        // The name is quoted with the same quote characters the export was given. An empty
        // QSqlDatabase means no driver is consulted.
        const QString table = quoteIdentifier(QString::fromStdString(source.stem().string()),
                                              identifierQuotes(quotes), QSqlDatabase());
        TransferRequest request = importRequest(connection, table, back);
        // Without this, text coming back from the server would be written in the default code
        // page, and cp1251.dbf would compare unequal.
        request.codePage = dbf::Table::open(source)->codePage(); // server text back in the table's own code page
        const TransferResult received = transferDbms(request);
        ASSERT_TRUE(received.ok) << received.error.toStdString();
        EXPECT_EQ(received.rows, sent.rows);
        const std::string comparison = compareWithDbfread(source, back);
        // rfind at position 0 is a prefix test, so anything but "same N" (including "ERROR …")
        // fails and is printed.
        EXPECT_EQ(comparison.rfind("same ", 0), 0u) << comparison;
    }
}

/// A table with the types the real-world tables lack: currency, double, blob,
/// a wide numeric, NULLs, text beyond the table's code page's ASCII.
fs::path makeTypesTable(const fs::path& path)
{
    using namespace test;
    dbf::FieldSpec blob = field("PIC", 'W', 0, 0, true);
    // Record 1 holds a value of every type, including CR/LF in the memo and a leap-day time just
    // before midnight. Record 2 holds NULL in the nullable fields and zero or negative numbers
    // elsewhere.
    return makeTable(path,
                     {field("ID", 'I'), field("PRICE", 'Y'), field("RATIO", 'B', 8, 4), blob,
                      field("BIG", 'N', 20, 4), field("NOTE", 'M', 0, 0, true), field("NAME", 'C', 12, 0, true),
                      field("WHEN", 'T', 0, 0, true)},
                     {{integer(1), dbf::Value::fromCurrency(-12345678), number(0.1), dbf::Value::fromBinary(std::string("\0\x01\xff", 3)),
                       dbf::Value::fromDouble(1234567890123.4567), text("line one\r\nline two"), text("Ærø café"),
                       dbf::Value::fromDateTime({2024, 2, 29}, 23, 59, 58)},
                      {integer(2), dbf::Value::fromCurrency(0), number(-2.5), dbf::Value::null(), number(0),
                       dbf::Value::null(), dbf::Value::null(), dbf::Value::null()}});
}

/// Exports the types table, imports it into a new DBF and checks every value.
void roundTripTypes(const QString& connection, Dbms dbms, const QString& quotes)
{
    TempDir dir;
    const fs::path source = makeTypesTable(dir / "types.dbf");
    const TransferResult sent = transferDbms(exportRequest(connection, source, dbms, quotes));
    ASSERT_TRUE(sent.ok) << sent.error.toStdString();
    ASSERT_EQ(sent.rows, 2);
    const TransferResult received = transferDbms(
        importRequest(connection, quoteIdentifier(QStringLiteral("types"), identifierQuotes(quotes), QSqlDatabase()),
                      dir / "back.dbf"));
    ASSERT_TRUE(received.ok) << received.error.toStdString();
    auto original = dbf::Table::open(source);
    auto back = dbf::Table::open(dir / "back.dbf");
    ASSERT_EQ(back->recordCount(), 2u);
    ASSERT_EQ(back->userFields().size(), original->userFields().size());
    for (uint32_t recNo = 1; recNo <= 2; ++recNo) {
        for (size_t idx = 0; idx < original->userFields().size(); ++idx) {
            SCOPED_TRACE("record " + std::to_string(recNo) + ", field " + std::to_string(idx + 1));
            const dbf::Value a = original->value(recNo, original->userFields()[idx]);
            const dbf::Value b = back->value(recNo, back->userFields()[idx]);
            // A NULL or blank source field may come back as NULL, as blank, or as an empty text,
            // depending on how the server stored it.
            if (a.isNull() || a.blank) {
                EXPECT_TRUE(b.isNull() || b.blank || (b.kind == dbf::Value::Kind::Text && b.bytes.empty()))
                    << b.toDisplayString();
            } else if (a.kind == dbf::Value::Kind::Text) {
                // Trailing blanks differ with field widths, so both sides are trimmed. For an
                // all-blank text, find_last_not_of returns npos and npos + 1 wraps to 0, which
                // leaves an empty string.
                std::string trimmed = a.bytes;
                trimmed.erase(trimmed.find_last_not_of(' ') + 1);
                std::string other = b.bytes;
                other.erase(other.find_last_not_of(' ') + 1);
                EXPECT_EQ(other, trimmed);
            } else if (a.kind == dbf::Value::Kind::Binary) {
                EXPECT_EQ(b.bytes, a.bytes);
            } else if (a.kind == dbf::Value::Kind::DateTime) {
                // Date-times are compared as display text, so the seconds of 23:59:58 must
                // survive.
                EXPECT_EQ(b.toDisplayString(), a.toDisplayString());
            } else {
                // The remaining kinds (integer, currency, double, numeric) are compared as doubles
                // within gtest's 4-ULP tolerance.
                EXPECT_DOUBLE_EQ(b.toDouble(), a.toDouble());
            }
        }
    }
}

// ------------------------------------------------------------ names and quoting

TEST(TransferNames, UniqueDbfFieldNames)
{
    // Names are cut to ten characters and compared case-insensitively. In the third case,
    // ABCDEFGHIJ clashes with the first name, its counter starts at 1, ABCDEFGHI1 clashes with
    // abcdefghi1, so it becomes ABCDEFGHI2.
    const struct {
        QStringList server;
        QStringList dbf;
    } cases[] = {
        {{"CUSTOMER_NAME", "CUSTOMER_NUMBER"}, {"CUSTOMER_N", "CUSTOMER_1"}},
        // The counter starts again at 1 for each column and rises past names taken.
        {{"id", "ID", "Id"}, {"id", "ID1", "Id2"}},
        {{"ABCDEFGHIJK1", "abcdefghijk2", "ABCDEFGHIJ", "abcdefghiX"}, {"ABCDEFGHIJ", "abcdefghi1", "ABCDEFGHI2", "abcdefghiX"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uniqueDbfFieldNames(c.server), c.dbf) << c.server.join(u',').toStdString();
    // Ten names that clash need a second digit.
    QStringList many(11, QStringLiteral("LONGCOLUMNNAME"));
    // The first name keeps LONGCOLUMN and the next nine become LONGCOLUM1 to LONGCOLUM9. The
    // eleventh needs "10", so only eight letters remain: LONGCOLU10.
    EXPECT_EQ(uniqueDbfFieldNames(many).last(), QStringLiteral("LONGCOLU10"));
}

TEST(TransferNames, QuotesAndTableReferences)
{
    const QSqlDatabase none;
    // Leading blanks in the quote text are skipped and "[" pairs with "]". A closing bracket
    // inside the name is doubled, as the next line shows, and quote text of only blanks leaves the
    // name bare.
    EXPECT_EQ(quoteIdentifier("ID", identifierQuotes(" [Square brackets]"), none), "[ID]");
    EXPECT_EQ(quoteIdentifier("a]b", identifierQuotes("["), none), "[a]]b]");
    EXPECT_EQ(quoteIdentifier("NAME", identifierQuotes("`"), none), "`NAME`");
    EXPECT_EQ(quoteIdentifier("NA\"ME", identifierQuotes("\""), none), "\"NA\"\"ME\"");
    EXPECT_EQ(quoteIdentifier("NAME", identifierQuotes("  "), none), "NAME");
    // No quotes asked for: only a name that needs none goes bare.
    EXPECT_EQ(quoteIdentifier("my table", {}, none), "\"my table\"");
    // The embedded double quote is doubled, so the whole statement text stays inside one quoted
    // identifier.
    EXPECT_EQ(quoteIdentifier("x\"); DROP TABLE t; --", {}, none), "\"x\"\"); DROP TABLE t; --\"");

    EXPECT_TRUE(isCreateRequest("-create"));
    // Case and surrounding quotes don't matter, but the leading dash does.
    EXPECT_TRUE(isCreateRequest("\"-CREATE\""));
    EXPECT_FALSE(isCreateRequest("create"));

    // Accepted references are rewritten with double quotes wherever the input used brackets or
    // backticks. Anything with a second statement, an alias, an open quote, an empty part, no text
    // or more than three parts is refused.
    const struct {
        const char* text;
        const char* reference; // nullptr: refused
    } references[] = {
        {"orders", "orders"},
        {"public.orders", "public.orders"},
        {"\"Order Lines\"", "\"Order Lines\""},
        {"[dbo].[a\"b]", "\"dbo\".\"a\"\"b\""},
        {"`x`", "\"x\""},
        {"orders; DROP TABLE orders", nullptr},
        {"orders o", nullptr},
        {"\"unclosed", nullptr},
        {"a.", nullptr},
        {"", nullptr},
        {"a.b.c.d", nullptr},
    };
    for (const auto& r : references) {
        const std::optional<QString> reference = serverTableReference(QString::fromUtf8(r.text), none);
        if (r.reference)
            EXPECT_EQ(reference.value_or("<refused>").toStdString(), r.reference) << r.text;
        else
            EXPECT_FALSE(reference) << r.text << " gave " << reference->toStdString();
    }
}

// ------------------------------------------------------------ SQLite

class SqliteTransfer : public ::testing::Test {
protected:
    // Each test's TempDir gives it its own database file, so the tests don't share server tables.
    QString connection() const { return "sqlite:" + qs(m_dir / "server.db"); }
    /// Runs statements on the database file directly.
    void execute(const QStringList& statements)
    {
        // Opens a new connection for each call. A failed ASSERT here ends only this helper, not
        // the calling test.
        ServerConnection server;
        QString error;
        ASSERT_TRUE(server.open(connection(), {}, &error)) << error.toStdString();
        QSqlQuery query(server.database());
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    // Returns one string per row with columns joined by "|" and NULL written as "NULL", so whole
    // results compare as lists.
    QStringList select(const QString& statement)
    {
        ServerConnection server;
        QString error;
        EXPECT_TRUE(server.open(connection(), {}, &error)) << error.toStdString();
        QSqlQuery query(server.database());
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        QStringList rows;
        while (query.next()) {
            QStringList row;
            for (int col = 0; col < query.record().count(); ++col)
                row << (query.isNull(col) ? QStringLiteral("NULL") : query.value(col).toString());
            rows << row.join(u'|');
        }
        return rows;
    }
    TempDir m_dir;
};

// The round trip runs on SQLite with the PostgreSQL type dialect and double quotes.
TEST_F(SqliteTransfer, RoundTripsRealWorldTables) { roundTripRealWorldTables(connection(), Dbms::PostgreSql, "\""); }

TEST_F(SqliteTransfer, ExportsOnlySharedFieldsExactlyAndSkipsDeleted)
{
    using namespace test;
    // The last argument marks record 2 deleted. The expected rows below hold records 1 and 3 only.
    const fs::path source = makeTable(m_dir / "people.dbf",
                                      {field("ID", 'N', 20, 0), field("NAME", 'C', 10), field("AMOUNT", 'N', 20, 4),
                                       field("BORN", 'D'), field("EXTRA", 'C', 5)},
                                      {{integer(12345678901234567), text("Zoë  "), number(1234567890123.4567),
                                        date(1999, 12, 31), text("x")},
                                       {integer(2), text("gone"), number(0), date(2000, 1, 1), text("y")},
                                       {integer(3), text(""), number(-0.5), dbf::Value::blankOf(dbf::Value::Kind::Date),
                                        text("z")}},
                                      {2});
    {
        // Digits a double cannot hold.
        auto table = dbf::Table::open(source, {.writable = true});
        // A blank and 19 digits fill the 20-wide AMOUNT field. A double keeps about 15–17
        // significant digits, so only a raw text copy reaches the server unchanged.
        const std::string digits = " 99999999999999.9999"; // the field's width, 20
        table->setRawField(1, 2, std::span(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()));
    }
    // The server's names in another letter case; EXTRA is not there, and SERVERONLY keeps its default.
    execute({"CREATE TABLE people (id TEXT, Name TEXT, amount TEXT, born TEXT, serveronly TEXT DEFAULT 'd')"});
    TransferRequest request = exportRequest(connection(), source, Dbms::None, "");
    request.serverTable = "people";
    const TransferResult result = transferDbms(request);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.rows, 2);
    // Trailing blanks are cut ("Zoë"), an empty text stays empty, a blank date becomes NULL and
    // -0.5 keeps its four decimals as -0.5000.
    EXPECT_EQ(select("SELECT id, Name, amount, born, serveronly FROM people ORDER BY rowid"),
              QStringList({"12345678901234567|Zoë|99999999999999.9999|1999-12-31|d", "3||-0.5000|NULL|d"}));

    // Empty first: the table then holds this export alone, deleted record included.
    request.emptyTable = true;
    request.omitDeleted = false;
    // Three records, not three plus two, show that the rows of the first export were removed.
    ASSERT_TRUE(transferDbms(request).ok);
    EXPECT_EQ(select("SELECT count(*) FROM people"), QStringList({"3"}));
}

TEST_F(SqliteTransfer, ReportsTheTextsOfItsFailures)
{
    using namespace test;
    const fs::path source = makeTable(m_dir / "t.dbf", {field("A", 'C', 5)}, {{text("x")}});
    execute({"CREATE TABLE other (b TEXT)"});
    TransferRequest request = exportRequest(connection(), source, Dbms::None, "");

    request.serverTable = "other";
    // The error texts are compared word for word, with \r\n line breaks.
    EXPECT_EQ(transferDbms(request).error, "There are no equal field names at all");
    request.serverTable = "missing";
    EXPECT_TRUE(transferDbms(request).error.startsWith("Error while data transfer:\r\n"));
    request.serverTable = "other; DROP TABLE other";
    EXPECT_TRUE(transferDbms(request).error.startsWith("Error while data transfer:\r\n"));
    // Statement text in the table name is refused before anything runs, so the table survives with
    // its zero rows.
    EXPECT_EQ(select("SELECT count(*) FROM other"), QStringList({"0"})); // still there

    request.serverTable = "-create";
    request.dbms = Dbms::None;
    execute({"CREATE VIEW t AS SELECT 1 AS a"}); // DROP TABLE fails on a view, CREATE TABLE then fails too
    const TransferResult refused = transferDbms(request);
    EXPECT_TRUE(refused.error.startsWith("Could not create new table:\r\n")) << refused.error.toStdString();
    // With Dbms::None the column type is written as Character(5,0), and the failing SQL text is
    // quoted in the error.
    EXPECT_TRUE(refused.error.contains("\r\nSQL text: CREATE TABLE t (A Character(5,0))")) << refused.error.toStdString();

    request.connectionString = "no connection string";
    EXPECT_TRUE(transferDbms(request).error.startsWith("Error while data transfer:\r\n"));
}

TEST_F(SqliteTransfer, RefusedRowRollsBackUnlessTheTransactionIsOff)
{
    using namespace test;
    std::vector<std::vector<dbf::Value>> rows;
    for (int row = 1; row <= 600; ++row)
        rows.push_back({integer(row), text(row == 420 || row == 431 ? "too long" : "ok")});
    const fs::path source = makeTable(m_dir / "t.dbf", {field("ID", 'I'), field("NAME", 'C', 10)}, rows);
    execute({"CREATE TABLE t (ID INTEGER, NAME TEXT CHECK (length(NAME) < 5))", "INSERT INTO t VALUES (0, 'old')"});
    TransferRequest request = exportRequest(connection(), source, Dbms::None, "");
    request.serverTable = "t";
    request.emptyTable = true;

    const TransferResult all = transferDbms(request);
    EXPECT_FALSE(all.ok);
    EXPECT_TRUE(all.error.startsWith("Error in row # 420:\r\n")) << all.error.toStdString();
    // In one transaction the first refused row undoes everything, including the emptying, so only
    // the old row remains.
    EXPECT_EQ(select("SELECT * FROM t"), QStringList({"0|old"}));

    request.oneTransaction = false;
    const TransferResult some = transferDbms(request);
    EXPECT_FALSE(some.ok);
    // Without the transaction each row stands alone: 600 − 2 = 598 rows are stored. Both refusals
    // are reported, and the old row is gone because the emptying was kept.
    EXPECT_EQ(some.rows, 598);
    EXPECT_TRUE(some.error.startsWith("Error in row # 420:")) << some.error.toStdString();
    EXPECT_TRUE(some.error.contains("Error in row # 431:")) << some.error.toStdString();
    EXPECT_EQ(select("SELECT count(*), min(ID), max(ID) FROM t"), QStringList({"598|1|600"}));
}

TEST_F(SqliteTransfer, CancelLeavesBothSidesAsTheyWere)
{
    using namespace test;
    std::vector<std::vector<dbf::Value>> rows;
    for (int row = 1; row <= 1000; ++row)
        rows.push_back({integer(row)});
    const fs::path source = makeTable(m_dir / "t.dbf", {field("ID", 'I')}, rows);
    execute({"CREATE TABLE t (ID INTEGER)", "INSERT INTO t VALUES (-1)"});
    TransferRequest request = exportRequest(connection(), source, Dbms::None, "");
    request.serverTable = "t";
    request.emptyTable = true;
    int64_t seen = 0;
    // The callback returns whether to go on. It first returns false at done == 500, which triggers
    // the Cancel.
    const TransferResult cancelled = transferDbms(request, [&seen](int64_t done, int64_t total) {
        EXPECT_EQ(total, 1000);
        seen = done;
        return done < 500;
    });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.ok);
    EXPECT_EQ(seen, 500);
    // The emptying was undone too, so the row that was there before is back.
    EXPECT_EQ(select("SELECT * FROM t"), QStringList({"-1"}));

    // Import into an existing table: the records appended before the Cancel go again.
    const fs::path target = makeTable(m_dir / "target.dbf", {field("ID", 'I')}, {{integer(7)}});
    const std::string before = test::readFile(target);
    // Adds 300 rows to t, so the import has more than 200 rows to read before the Cancel at 200.
    execute({"WITH RECURSIVE s(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM s WHERE x < 300) INSERT INTO t SELECT x FROM s"});
    TransferRequest back = importRequest(connection(), "t", target);
    const TransferResult stopped = transferDbms(back, [](int64_t done, int64_t) { return done < 200; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(test::readFile(target), before);
}

TEST_F(SqliteTransfer, ImportFailureLeavesTheDbfAsItWas)
{
    using namespace test;
    const fs::path target = makeTable(m_dir / "target.dbf", {field("N", 'N', 3), field("M", 'M')}, {{integer(7), text("memo")}});
    const std::string before = test::readFile(target);
    const std::string memoBefore = test::readFile(m_dir / "target.fpt");
    // 123456 does not fit the N(3) field, so the import fails at server row 3 after two good rows.
    execute({"CREATE TABLE t (N INTEGER, M TEXT)", "INSERT INTO t VALUES (1, 'a'), (2, 'b'), (123456, 'c')"});

    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "emptied first" : "appended");
        TransferRequest request = importRequest(connection(), "t", target);
        request.emptyTable = empty;
        const TransferResult result = transferDbms(request);
        EXPECT_TRUE(result.error.startsWith("Error in row # 3:\r\n")) << result.error.toStdString();
        // Neither the DBF nor its memo file changes in either mode, even though two rows were
        // already read.
        EXPECT_EQ(test::readFile(target), before);
        EXPECT_EQ(test::readFile(m_dir / "target.fpt"), memoBefore);
    }
    // Nothing is left beside the table.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_dir.path()))
        ++files;
    // Only the two table files and the database remain, so no scratch files were left behind.
    EXPECT_EQ(files, 3); // target.dbf, target.fpt, server.db

    execute({"DELETE FROM t WHERE N > 999"});
    TransferRequest request = importRequest(connection(), "t", target);
    request.emptyTable = true;
    const TransferResult emptied = transferDbms(request);
    ASSERT_TRUE(emptied.ok) << emptied.error.toStdString();
    auto table = dbf::Table::open(target);
    ASSERT_EQ(table->recordCount(), 2u);
    // After emptying, only the server's two rows are in the DBF, and the second one holds "b".
    EXPECT_EQ(table->value(2, 1).bytes, "b");
}

TEST_F(SqliteTransfer, CreatedDbfTakesEveryColumnEvenWhenItsNameWasCut)
{
    execute({"CREATE TABLE c (CUSTOMER_NAME varchar(40), CUSTOMER_NUMBER int, PHOTO blob, \"RATE %\" double)",
             "INSERT INTO c VALUES ('Ann', 7, x'00ff', 2.25), (NULL, NULL, NULL, NULL)"});
    const TransferResult result = transferDbms(importRequest(connection(), "c", m_dir / "c.dbf"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    auto table = dbf::Table::open(m_dir / "c.dbf");
    ASSERT_EQ(table->userFields().size(), 4u);
    const auto& fields = table->fields();
    EXPECT_EQ(fields[table->userFields()[0]].name, "CUSTOMER_N");
    EXPECT_EQ(fields[table->userFields()[1]].name, "CUSTOMER_1");
    EXPECT_EQ(fields[table->userFields()[1]].type, 'I');
    EXPECT_EQ(fields[table->userFields()[2]].type, 'W');
    EXPECT_EQ(fields[table->userFields()[3]].name, "RATE__"); // a DBF name holds letters, digits and "_"
    EXPECT_EQ(table->value(1, table->userFields()[0]).bytes, "Ann" + std::string(38, ' ')); // Character(41)
    EXPECT_EQ(table->value(1, table->userFields()[1]).integer, 7);
    EXPECT_EQ(table->value(1, table->userFields()[2]).bytes, std::string("\0\xff", 2));
    EXPECT_DOUBLE_EQ(table->value(1, table->userFields()[3]).number, 2.25);
    // The all-NULL server row comes back as NULL in every field.
    for (int idx : table->userFields())
        EXPECT_TRUE(table->value(2, idx).isNull()) << fields[idx].name;
}

TEST_F(SqliteTransfer, RoundTripsTheOtherTypes) { roundTripTypes(connection(), Dbms::PostgreSql, "\""); }

/// A table whose file name holds quotes and statement text is sent and read
/// back under exactly that name; nothing else on the server changes.
void hostileNamesStayNames(const QString& connection)
{
    using namespace test;
    TempDir dir;
    // The name contains each quote style plus a statement. It becomes both the DBF file stem and
    // the created table's name.
    const std::string name = "o\"`]; DROP TABLE keep; --";
    const fs::path source = makeTable(dir / (name + ".dbf"), {field("A_B", 'C', 5), field("ID", 'I')},
                                      {{text("x"), integer(1)}});
    ServerConnection direct;
    QString error;
    ASSERT_TRUE(direct.open(connection, {}, &error)) << error.toStdString();
    QSqlQuery query(direct.database());
    // The result is not checked, since keep may not exist yet.
    query.exec("DROP TABLE keep");
    ASSERT_TRUE(query.exec("CREATE TABLE keep (k INTEGER)"));

    const TransferResult sent = transferDbms(exportRequest(connection, source, Dbms::PostgreSql, ""));
    ASSERT_TRUE(sent.ok) << sent.error.toStdString();
    // The MySQL driver quotes with backticks and the others with double quotes. The chosen quote
    // is doubled inside the name, so the reference names exactly the created table.
    const QString quote = direct.database().driverName() == "QMYSQL" ? "`" : "\"";
    QString reference = QString::fromStdString(name);
    reference.replace(quote, quote + quote);
    const TransferResult back = transferDbms(importRequest(connection, quote + reference + quote, dir / "back.dbf"));
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    EXPECT_EQ(back.rows, 1);
    // If the name had run as a statement, keep would be gone and this count would fail.
    EXPECT_TRUE(query.exec("SELECT count(*) FROM keep")) << "the table beside is still there";
}

TEST_F(SqliteTransfer, HostileNamesStayNames) { hostileNamesStayNames(connection()); }

// ------------------------------------------------------------ real servers

TEST(PostgresTransfer, RoundTripsRealWorldTables)
{
    // The first call starts the private server. A run where it could not start ends the test here.
    auto& server = test::postgresServer();
    DORVAK_REQUIRE_SERVER(server);
    roundTripRealWorldTables(QString::fromStdString(server.connectionString()), Dbms::PostgreSql, "\"");
    roundTripTypes(QString::fromStdString(server.connectionString()), Dbms::PostgreSql, "\"");
}

TEST(PostgresTransfer, KeepsNumericsExactAndRollsBackARefusedRow)
{
    auto& server = test::postgresServer();
    DORVAK_REQUIRE_SERVER(server);
    using namespace test;
    TempDir dir;
    std::vector<std::vector<dbf::Value>> rows;
    for (int row = 1; row <= 700; ++row)
        rows.push_back({integer(row), text(row == 650 ? "refused" : "ok")});
    rows[0] = {integer(1), text("ok")};
    // The varchar(5) column refuses row 650's seven-character text.
    const fs::path source = makeTable(dir / "checked.dbf", {field("ID", 'N', 20, 0), field("NAME", 'C', 10)}, rows);
    const QString connection = QString::fromStdString(server.connectionString());
    ServerConnection direct;
    QString error;
    ASSERT_TRUE(direct.open(connection, {}, &error)) << error.toStdString();
    QSqlQuery query(direct.database());
    ASSERT_TRUE(query.exec("DROP TABLE IF EXISTS checked"));
    ASSERT_TRUE(query.exec("CREATE TABLE checked (id numeric(20,0), name varchar(5))"));
    // 20 nines are more than a 64-bit integer holds (about 9.2e18, 19 digits), which is why the
    // column is numeric(20,0).
    ASSERT_TRUE(query.exec("INSERT INTO checked VALUES (99999999999999999999, 'old')"));

    TransferRequest request = exportRequest(connection, source, Dbms::None, "");
    request.serverTable = "checked";
    request.emptyTable = true;
    const TransferResult refused = transferDbms(request);
    EXPECT_TRUE(refused.error.startsWith("Error in row # 650:\r\n")) << refused.error.toStdString();
    ASSERT_TRUE(query.exec("SELECT id::text, name FROM checked"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), "99999999999999999999"); // emptied and filled, then rolled back
    EXPECT_FALSE(query.next());

    request.oneTransaction = false;
    const TransferResult partial = transferDbms(request);
    // Without the transaction all rows but 650 are stored: 700 − 1 = 699.
    EXPECT_EQ(partial.rows, 699);
    ASSERT_TRUE(query.exec("SELECT count(*) FROM checked"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 699);

    // A Cancel in the middle of the stream: emptied and refilled, then all undone.
    request.oneTransaction = true;
    // The Cancel comes at 300 rows, and the rollback leaves the 699 rows of the previous transfer.
    const TransferResult cancelled = transferDbms(request, [](int64_t done, int64_t) { return done < 300; });
    EXPECT_TRUE(cancelled.cancelled);
    ASSERT_TRUE(query.exec("SELECT count(*) FROM checked"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 699);

    // Back into a new DBF: numeric(20,0) keeps all twenty digits.
    ASSERT_TRUE(query.exec("INSERT INTO checked VALUES (99999999999999999999, 'max')"));
    const TransferResult back = transferDbms(importRequest(connection, "checked", dir / "back.dbf"));
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    auto table = dbf::Table::open(dir / "back.dbf");
    ASSERT_EQ(table->recordCount(), 700u);
    bool found = false;
    for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
        if (table->value(recNo, table->userFields()[1]).bytes.starts_with("max")) {
            // The raw field bytes are compared, so the twenty digits can't have passed through a
            // double.
            const auto raw = table->rawField(recNo, table->userFields()[0]);
            EXPECT_EQ(std::string(raw.begin(), raw.end()), "99999999999999999999");
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST(PostgresTransfer, OdbcRoundTrip)
{
    auto& server = test::postgresServer();
    DORVAK_REQUIRE_SERVER(server);
    const std::string odbc = server.odbcConnectionString();
    // The test is skipped if either the driver file or Qt's QODBC plugin is missing.
    if (odbc.empty() || !QSqlDatabase::isDriverAvailable("QODBC"))
        GTEST_SKIP() << "psqlODBC or the Qt ODBC driver is not installed";
    TempDir dir;
    const QString connection = QString::fromStdString(odbc);
    for (const char* fixture : {"realworld/dbase_83.dbf", "realworld/foxprodb/calls.dbf"}) {
        SCOPED_TRACE(fixture);
        const fs::path source = test::copyFixture(fixture, dir.path());
        // The FoxPro fixture's memo file is .FPT and the dBASE one's is .dbt.
        const std::string memo = fs::path(fixture).replace_extension(std::string(fixture).find("foxprodb") != std::string::npos ? ".FPT" : ".dbt").string();
        test::copyFixture(memo, dir.path());
        const TransferResult sent = transferDbms(exportRequest(connection, source, Dbms::PostgreSql, "\""));
        ASSERT_TRUE(sent.ok) << sent.error.toStdString();
        const fs::path back = dir / ("odbc_" + source.filename().string());
        const TransferResult received = transferDbms(
            importRequest(connection, "\"" + QString::fromStdString(source.stem().string()) + "\"", back));
        ASSERT_TRUE(received.ok) << received.error.toStdString();
        const std::string comparison = compareWithDbfread(source, back);
        EXPECT_EQ(comparison.rfind("same ", 0), 0u) << comparison;
    }
}

TEST(MariaDbTransfer, RoundTripsRealWorldTables)
{
    auto& server = test::mariaDbServer();
    DORVAK_REQUIRE_SERVER(server);
    // dbase_30's 145 fields, in Unicode, are more than an InnoDB row holds
    // (the server refuses the CREATE TABLE); its field types are all among the others'.
    std::vector<const char*> tables = RealWorldTables;
    // The first entry is dbase_30, the table the comment above leaves out.
    tables.erase(tables.begin());
    roundTripRealWorldTables(QString::fromStdString(server.connectionString()), Dbms::MySql, "`", tables);
    roundTripTypes(QString::fromStdString(server.connectionString()), Dbms::MySql, "`");
    hostileNamesStayNames(QString::fromStdString(server.connectionString()));
}

} // namespace
} // namespace dorvak::dbms
