// connection_test.cpp: SELECT statements run through the connection over real
// files: table names resolved in the data folder, deleted records hidden or
// shown, record numbers, joins, grouping and the program's own queries.

#include "engine/sql/connection.h"

#include "engine/dbf/table.h"
#include "engine/sql/sql_error.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dorvak::sql {
namespace {

using dbf::Value;

// orders.dbf: five records, the third flagged deleted.
std::filesystem::path makeOrders(const test::TempDir& dir, const std::string& fileName = "orders.dbf")
{
    dbf::TableDefinition definition;
    definition.codePage = 1252;
    definition.fields = {{"ID", 'I'}, {"NAME", 'C', 10}, {"CITY", 'C', 10}, {"AMOUNT", 'N', 8, 2}};
    const auto path = dir / fileName;
    auto table = dbf::Table::create(path, definition);
    const struct {
        int id;
        const char* name;
        const char* city;
        double amount;
    } rows[] = {{1, "Anna", "Oslo", 10.5}, {2, "Boris", "Riga", 20}, {3, "Carla", "Oslo", 99},
                {4, "Anna", "Rome", 1.25}, {5, "Dmitri", "Riga", 5}};
    for (const auto& row : rows) {
        table->appendRecord(std::vector<Value>{Value::fromInteger(row.id), Value::fromText(row.name),
                                               Value::fromText(row.city), Value::fromDouble(row.amount)});
    }
    table->setDeleted(3, true);
    return path;
}

// Rows as text, one line per row, values joined by '|', trailing blanks removed.
std::string rows(const QueryResult& result)
{
    std::string text;
    for (const auto& row : result.rows) {
        for (size_t column = 0; column < row.size(); ++column) {
            std::string value = row[column].toDisplayString();
            while (!value.empty() && value.back() == ' ')
                value.pop_back();
            text += (column ? "|" : "") + value;
        }
        text += "\n";
    }
    return text;
}

TEST(Connection, queriesRunOverTheFilesOfTheDataFolder)
{
    test::TempDir dir;
    const auto path = makeOrders(dir);
    Connection connection(dir.path());
    struct Case {
        const char* statement;
        const char* rows;
    };
    const Case cases[] = {
        {"SELECT city, COUNT(*), SUM(amount) FROM orders GROUP BY city ORDER BY city", "Oslo|1|10.5\nRiga|2|25\nRome|1|1.25\n"},
        {"select name from ORDERS.DBF where city = 'Riga' order by 1", "Boris\nDmitri\n"},
        {"SELECT RECNO(), name FROM orders WHERE RECNO() IN (2, 3, 4)", "2|Boris\n4|Anna\n"},
        {"SELECT DISTINCT name FROM orders WHERE name LIKE 'A%'", "Anna\n"},
        {"SELECT t0.name, t1.id FROM orders t0 JOIN orders AS t1 ON t0.name = t1.name AND t0.id < t1.id", "Anna|4\n"},
        {"SELECT name FROM orders WHERE 'or' $ name OR amount BETWEEN 19 AND 21", "Boris\n"},
        // The duplicates query: per group of equal names the highest record number.
        {"SELECT MAX(rn) FROM (select recno() as rn, name from orders) as t0 GROUP BY name HAVING COUNT(*) > 1", "4\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(connection.query(c.statement)), c.rows) << c.statement;
    // A quoted full path names the same table.
    EXPECT_EQ(rows(connection.query("SELECT COUNT(*) FROM \"" + path.string() + "\"")), "4\n");
}

// A GROUP BY on a character field of a big table with few groups is handed to SQLite
// already grouped; with an ORDER BY the sorted plan runs. Both give the same groups,
// counts and sums (added in record order), deleted records left out; a field with a
// value per record keeps the sorted plan and gives the same as it did.
TEST(Connection, groupingABigTableGivesWhatSortingGives)
{
    test::TempDir dir;
    dbf::TableDefinition definition;
    definition.codePage = 1252;
    definition.fields = {{"NAME", 'C', 10}, {"CITY", 'C', 10}, {"AMOUNT", 'N', 10, 2}};
    auto table = dbf::Table::create(dir / "big.dbf", definition);
    const char* cities[] = {"Oslo", "Riga", "Århus", "Bergen", "Rome"};
    std::vector<std::vector<Value>> records;
    for (int recNo = 1; recNo <= 60000; ++recNo) {
        records.push_back({Value::fromText("n" + std::to_string(recNo)), Value::fromText(cities[recNo * 7 % 5]),
                           Value::fromDouble((recNo % 1000) * 0.01 + 0.07)});
    }
    table->appendRecords(records);
    for (uint32_t recNo = 5; recNo <= 60000; recNo += 97)
        table->setDeleted(recNo, true);
    table.reset();

    Connection connection(dir.path());
    const std::string grouped = rows(connection.query("SELECT city, COUNT(*), SUM(amount) FROM big GROUP BY city"));
    EXPECT_EQ(grouped, rows(connection.query("SELECT city, COUNT(*), SUM(amount) FROM big GROUP BY city ORDER BY city")));
    EXPECT_EQ(grouped.substr(0, grouped.find('|')), "Bergen");
    EXPECT_EQ(std::count(grouped.begin(), grouped.end(), '\n'), 5);
    const std::string perName =
        rows(connection.query("SELECT name, COUNT(*) FROM big WHERE amount > 9.9 GROUP BY name HAVING COUNT(*) = 1"));
    EXPECT_EQ(perName, rows(connection.query("SELECT name, COUNT(*) FROM big WHERE amount > 9.9 GROUP BY name "
                                             "HAVING COUNT(*) = 1 ORDER BY name")));
}

TEST(Connection, setDeletedOffShowsFlaggedRecords)
{
    test::TempDir dir;
    makeOrders(dir);
    Connection connection(dir.path());
    EXPECT_EQ(rows(connection.query("SELECT COUNT(*) FROM orders")), "4\n");
    connection.setDeleted(false);
    EXPECT_EQ(rows(connection.query("SELECT COUNT(*) FROM orders")), "5\n");
    EXPECT_EQ(rows(connection.query("SELECT name FROM orders WHERE DELETED()")), "Carla\n");
}

TEST(Connection, errorsNameTheTableOrTheFunction)
{
    test::TempDir dir;
    makeOrders(dir);
    Connection connection(dir.path());
    struct Case {
        const char* statement;
        const char* message;
    };
    const Case cases[] = {
        {"SELECT * FROM customers", "customers' does not exist"},
        {"SELECT ALLTRIMX(name) FROM orders", "line 1, column 8: unknown function 'ALLTRIMX'"},
        {"SELECT nosuch FROM orders", "no such column: nosuch"},
        {"SELECT name FROM orders WHERE", "line 1, column 30: expected an expression"},
    };
    for (const Case& c : cases) {
        try {
            connection.query(c.statement);
            ADD_FAILURE() << "no error for " << c.statement;
        } catch (const SqlError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// The result was written beside the target as out~into.dbf, a fixed name: a
// user's own file of that name was replaced, then renamed over the target.
TEST(Connection, selectIntoLeavesAUsersFileNamedLikeItsTemporaryAlone)
{
    test::TempDir dir;
    makeOrders(dir);
    test::writeFile(dir / "out~into.dbf", "mine");
    Connection connection(dir.path());

    EXPECT_EQ(connection.execute("SELECT name FROM orders WHERE city = 'Oslo' INTO TABLE out"), 1);

    EXPECT_EQ(test::readFile(dir / "out~into.dbf"), "mine");
    EXPECT_EQ(rows(connection.query("SELECT name FROM out")), "Anna\n");
}

} // namespace
} // namespace dorvak::sql
