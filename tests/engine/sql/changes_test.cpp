// changes_test.cpp: what the statement files cannot show: parameters bound by the
// caller, and a change interrupted from another thread leaving the table as it was.

#include "engine/sql/connection.h"

#include "engine/dbf/table.h"
#include "engine/sql/sql_error.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace dorvak::sql {
namespace {

using dbf::Value;

TEST(Changes, parametersAreBoundByNameWithTheirType)
{
    test::TempDir dir;
    Connection connection(dir.path());
    connection.execute(R"(CREATE TABLE "t" (name C(30), born D, n N(8,2), ok L, tag C(10)))");
    connection.setParameter("name", Value::fromText("O'Brien; DROP TABLE t"));
    connection.setParameter("a -> b", Value::fromDate({2024, 3, 5}));
    connection.setParameter("N", Value::fromDouble(12.25));
    connection.setParameter("ok", Value::fromLogical(true));
    EXPECT_EQ(connection.execute(R"(INSERT INTO t (name, born, n, ok, tag) VALUES (:name, :"a -> b", :n, :ok, :name))"),
              1);
    const QueryResult result = connection.query("SELECT name, born, n, ok FROM t WHERE born = :\"a -> b\"");
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.value(0, "NAME").bytes.substr(0, 21), "O'Brien; DROP TABLE t");
    EXPECT_EQ(result.value(0, "born").bytes, "2024-03-05");
    EXPECT_EQ(result.value(0, "n").number, 12.25);
    EXPECT_EQ(result.value(0, "ok").integer, 1);

    try {
        connection.execute("UPDATE t SET n = :missing");
        ADD_FAILURE() << "an unbound parameter ran";
    } catch (const SqlError& error) {
        EXPECT_NE(std::string(error.what()).find(":MISSING"), std::string::npos) << error.what();
    }
}

// big.dbf: `count` records of a number and a memo.
void makeBig(const test::TempDir& dir, int count)
{
    dbf::TableDefinition definition;
    definition.fields = {{"N", 'N', 10, 0}, {"NOTE", 'M'}};
    auto table = dbf::Table::create(dir / "big.dbf", definition);
    std::vector<Value> values{Value::fromInteger(1), Value::fromText("memo")};
    for (int idx = 0; idx < count; ++idx)
        table->appendRecord(values);
}

// Runs `statement` while another thread interrupts the connection again and again
// until it ends, so that one interrupt lands while it runs; it must fail so.
void expectInterrupted(Connection& connection, const std::string& statement)
{
    std::atomic<bool> done{false};
    std::thread stopper([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            connection.interrupt();
        }
    });
    try {
        connection.execute(statement);
        ADD_FAILURE() << "the statement ran to its end: " << statement;
    } catch (const SqlError& error) {
        EXPECT_NE(std::string(error.what()).find("interrupted"), std::string::npos) << error.what();
    }
    done = true;
    stopper.join();
}

// A long UPDATE is interrupted from another thread: the statement fails and no
// record keeps a new value.
TEST(Changes, interruptedUpdateLeavesTheTableAsItWas)
{
    test::TempDir dir;
    makeBig(dir, 200000);
    const std::string before = test::readFile(dir / "big.dbf");
    const auto memoSize = std::filesystem::file_size(dir / "big.fpt");
    Connection connection(dir.path());
    // The subquery makes every change computed before any is written, and slows each row.
    expectInterrupted(connection,
                      "UPDATE big SET n = n + (SELECT COUNT(*) FROM big AS b WHERE b.n = 1) % 7, note = 'new'");
    EXPECT_EQ(test::readFile(dir / "big.dbf"), before);
    EXPECT_EQ(std::filesystem::file_size(dir / "big.fpt"), memoSize);
    EXPECT_EQ(connection.lastRowsAffected(), 0);
}

// A table rewrite (ALTER TABLE) interrupted part-way leaves the table and no
// half-written file beside it.
TEST(Changes, interruptedRewriteLeavesTheTableAsItWas)
{
    test::TempDir dir;
    makeBig(dir, 300000);
    const std::string before = test::readFile(dir / "big.dbf");
    Connection connection(dir.path());
    expectInterrupted(connection, "ALTER TABLE big ADD COLUMN extra C(20)");
    EXPECT_EQ(test::readFile(dir / "big.dbf"), before);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"big.dbf", "big.fpt"}));
}

// A failure part-way through an INSERT ... SELECT takes back the records it appended.
TEST(Changes, failedInsertTakesBackWhatItAppended)
{
    test::TempDir dir;
    Connection connection(dir.path());
    connection.execute(R"(CREATE TABLE "src" (n N(12)))");
    connection.execute(R"(CREATE TABLE "dst" (id I AUTOINC, n N(3), note M))");
    for (int n : {1, 2, 12345, 4})
        connection.execute("INSERT INTO src VALUES (" + std::to_string(n) + ")");
    const std::string before = test::readFile(dir / "dst.dbf");
    EXPECT_THROW(connection.execute("INSERT INTO dst (n, note) SELECT n, 'memo' FROM src"), SqlError);
    EXPECT_EQ(test::readFile(dir / "dst.dbf"), before);
    EXPECT_EQ(connection.execute("INSERT INTO dst (n) VALUES (5)"), 1);
    EXPECT_EQ(connection.query("SELECT id FROM dst").rows.at(0).at(0).integer, 1);
}

} // namespace
} // namespace dorvak::sql
