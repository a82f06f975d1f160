// "-edb" and "-idb" driven as a user drives them: the real program against a
// SQLite file (no server needed), exit codes, messages and the log checked.

#include "engine/dbf/table.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <fstream>

namespace dorvak::app {
namespace {

using namespace dorvak::test;

// exitCode stays -1 when the program does not finish within the 60 seconds dorvak() waits.
struct Outcome {
    int exitCode = -1;
    std::string err;
};

class BatchDbms : public ::testing::Test {
protected:
    // The fake home gets the data and config folders that the XDG variables below point at.
    BatchDbms()
    {
        std::filesystem::create_directories(home / "data");
        std::filesystem::create_directories(home / "config");
    }
    // Drops the named connection that select() keeps for the test. Each query there is scoped, so
    // no copy is still in use here.
    ~BatchDbms() override { QSqlDatabase::removeDatabase(QStringLiteral("batch-dbms-check")); }

    // The program runs without a display and with a temporary home, so it cannot reach the user's
    // settings or log. Its stdin is empty. The password goes only through the environment, and
    // only when one is given. Only stderr is captured.
    Outcome dorvak(const QStringList& arguments, const QString& password = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.path().string()));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((home / "data").string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string()));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(home.path().string()));
        if (!password.isEmpty())
            environment.insert(QStringLiteral("DORVAK_DB_PASSWORD"), password);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(work.path().string()));
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(QStringLiteral(DORVAK_BINARY), arguments);
        Outcome run;
        // After a timeout the default Outcome returns, with exit code -1 and empty err.
        if (!process.waitForFinished(60000))
            return run;
        run.exitCode = process.exitCode();
        run.err = process.readAllStandardError().toStdString();
        return run;
    }

    // The same file that select() opens: the SQLite database shop.db in the work folder.
    QString connection() const { return QStringLiteral("sqlite:") + QString::fromStdString((work / "shop.db").string()); }

    /// The rows of a query on the SQLite file, fields joined by "|".
    QStringList select(const QString& statement)
    {
        // Reuses the named connection once it exists instead of adding the same name again.
        QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("batch-dbms-check"))
                              ? QSqlDatabase::database(QStringLiteral("batch-dbms-check"))
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("batch-dbms-check"));
        db.setDatabaseName(QString::fromStdString((work / "shop.db").string()));
        EXPECT_TRUE(db.open());
        QStringList rows;
        {
            // The inner scope ends the query before db.close(), because the connection should not
            // be closed with a live query on it.
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
            while (query.next()) {
                QStringList row;
                // Takes at most the first two columns and stops at the first invalid one. A
                // count(*) row therefore gives one field, such as "5".
                for (int col = 0; col < 2 && query.value(col).isValid(); ++col)
                    row << query.value(col).toString();
                rows << row.join(u'|');
            }
        }
        db.close();
        return rows;
    }

    std::filesystem::path table(const std::filesystem::path& path)
    {
        // Three records with record 2 (Bob) deleted. An export with -od sends Anna|1 and Cid|3,
        // and one without it sends all three.
        return makeTable(path, {field("NAME", 'C', 10), field("QTY", 'N', 5)},
                         {{text("Anna"), integer(1)}, {text("Bob"), integer(2)}, {text("Cid"), integer(3)}}, {2});
    }

    TempDir home;
    TempDir work;
};

TEST_F(BatchDbms, ExportsEveryTableOfAFolderAndImportsBack)
{
    std::filesystem::create_directories(work / "in");
    table(work / "in" / "first.dbf");
    table(work / "in" / "second.dbf");
    writeFile(work / "in" / "notes.txt", "not a table");
    // notes.txt sits beside the two tables, and only first and second are checked.
    Outcome run = dorvak({"-edb", "in/", "-create", connection(), "-vfp", "-od", "-dq"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(select("SELECT NAME, QTY FROM first"), QStringList({"Anna|1", "Cid|3"}));
    EXPECT_EQ(select("SELECT NAME, QTY FROM second"), QStringList({"Anna|1", "Cid|3"}));

    // Appending to the server table, then emptying it first.
    table(work / "more.dbf");
    EXPECT_EQ(dorvak({"-edb", "more.dbf", "first", connection()}).exitCode, 0);
    // Without -od all three records go, deleted Bob included: 2 already there + 3 = 5.
    EXPECT_EQ(select("SELECT count(*) FROM first"), QStringList({"5"})); // the deleted record too
    EXPECT_EQ(dorvak({"-edb", "more.dbf", "first", connection(), "-edt", "-od"}).exitCode, 0);
    // -edt empties the table first, and -od leaves out Bob, which gives 2.
    EXPECT_EQ(select("SELECT count(*) FROM first"), QStringList({"2"}));

    // Back into a new table, then into the same one emptied first.
    run = dorvak({"-idb", "first", "back.dbf", connection()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(dbf::Table::open(work / "back.dbf")->recordCount(), 2u);
    EXPECT_EQ(dorvak({"-idb", "first", "back.dbf", connection()}).exitCode, 0);
    // A second import into the existing back.dbf appends: 2 + 2 = 4. The next run, with -edt,
    // empties it first and gives 2 again.
    EXPECT_EQ(dbf::Table::open(work / "back.dbf")->recordCount(), 4u);
    EXPECT_EQ(dorvak({"-idb", "first", "back.dbf", connection(), "-ssc", "-edt"}).exitCode, 0);
    EXPECT_EQ(dbf::Table::open(work / "back.dbf")->recordCount(), 2u);
}

TEST_F(BatchDbms, ReportsItsErrors)
{
    table(work / "orders.dbf");
    // -create without a DBMS: reported, and the table still goes out.
    Outcome run = dorvak({"-edb", "orders.dbf", "\"-create\"", connection()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Please specify a DBMS to be used: -mssql, -postgre, -vfp, -mysql, -oracle, or -msaccess"),
              std::string::npos)
        << run.err;
    // The rows are counted without -od, so all 3 records went in despite the error.
    EXPECT_EQ(select("SELECT count(*) FROM \"orders\""), QStringList({"3"}));

    // Each case must exit 1, and its stderr must begin with the message. The transfer errors go on
    // with the driver's own details.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"-edb", "missing.dbf", "orders", connection()}, "Error: File \"missing.dbf\" does not exist\n"},
        {{"-edb", "orders.dbf", "orders"}, "Error: Incorrect or missing parameter(s)\n"},
        {{"-edb", "orders.dbf", "orders.dbf", connection()}, "Error: Incorrect or missing parameter(s)\n"},
        {{"-idb", "orders", "back.dbf"}, "Error: Incorrect or missing parameter(s)\n"},
        {{"-idb", "orders.dbf", "orders.dbf", connection()}, "Error: Incorrect or missing parameter(s)\n"},
        {{"-idb", "nothing", "back.dbf", connection()}, "Error: Error while data transfer:\n"},
        {{"-edb", "orders.dbf", "orders;DROP TABLE orders", connection()}, "Error: Error while data transfer:\n"},
    };
    for (const auto& c : cases) {
        run = dorvak(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(u' ').toStdString();
        // rfind with start 0 matches only at position 0, so this is a prefix test.
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << c.arguments.join(u' ').toStdString() << ": " << run.err;
    }
    // Checked after every case has run: no failed import created back.dbf, and the table name
    // carrying a second statement did not remove orders.
    EXPECT_FALSE(std::filesystem::exists(work / "back.dbf"));
    EXPECT_EQ(select("SELECT count(*) FROM \"orders\""), QStringList({"3"}));
}

TEST_F(BatchDbms, TheLogNeverHoldsThePassword)
{
    table(work / "orders.dbf");
    const std::string log = (work / "dorvak.log").string();
    // Turns logging on for the later runs. The state lives in the temporary config folder.
    ASSERT_EQ(dorvak({"-silent", QString::fromStdString(log)}).exitCode, 0);
    // An ODBC driver that is not there: the connection fails without reaching anything.
    const QString odbc = QStringLiteral("Driver=/nonexistent/driver.so;Server=db;Uid=anna;Pwd=s3cret-word;");
    EXPECT_EQ(dorvak({"-edb", "orders.dbf", "orders", odbc}).exitCode, 1);
    // The second run also puts a password in DORVAK_DB_PASSWORD. Both passwords contain the
    // substring searched for below, so one find covers both.
    EXPECT_EQ(dorvak({"-idb", "orders", "back.dbf", odbc}, QStringLiteral("env-s3cret")).exitCode, 1);
    const std::string written = readFile(log);
    EXPECT_NE(written.find("Error while data transfer:"), std::string::npos) << written;
    // The log keeps the rest of the connection string, which shows the password alone was removed.
    EXPECT_NE(written.find("Uid=anna"), std::string::npos) << written;
    EXPECT_EQ(written.find("s3cret"), std::string::npos) << written;
}

} // namespace
} // namespace dorvak::app
