// SQL scripts: the statements for each system, values that carry quotes,
// backslashes and line breaks, and a script run by sqlite3 that gives back the
// table's rows.
#include "dbms/sql_script.h"

#include "model/table_model.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace dorvak::dbms {
namespace {

using namespace dorvak::test;

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

QStringList script(const model::Dataset& dataset, const ScriptOptions& options, int64_t maxInserts = -1,
                   const QString& table = QStringLiteral("T1"))
{
    QStringList lines;
    generateScript(dataset, table, options, maxInserts, QStringLiteral("-- and so on..."),
                   [&](const QString& line) { lines << line; });
    return lines;
}

/// True when `program` runs and exits 0; its output is dropped.
bool isInstalled(const QString& program, const QString& versionFlag)
{
    QProcess process;
    process.start(program, {versionFlag});
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

ScriptOptions insertsOnly()
{
    ScriptOptions options;
    options.create = false;
    return options;
}

// The values a script must carry unchanged: quotes of both kinds, a backslash,
// a line break inside a text, blanks at both ends, a NULL and an empty date.
class SqlScriptTest : public ::testing::Test {
protected:
    SqlScriptTest()
    {
        makeTable(dir / "t1.dbf",
                  {field("ID", 'I'), field("NAME", 'C', 30, 0, true), field("PRICE", 'N', 10, 2),
                   field("DAY", 'D', 0, 0, true), field("OK", 'L')},
                  {{integer(1), text("it's"), number(1.5), date(2024, 3, 5), logical(true)},
                   {integer(2), text("back\\slash \"dq\""), number(2), dbf::Value::blankOf(dbf::Value::Kind::Date),
                    logical(false)},
                   {integer(3), text("line1\r\nline2"), number(-3.25), date(1999, 12, 31), logical(true)},
                   {integer(4), dbf::Value::null(), number(0), date(2000, 2, 29), logical(false)},
                   {integer(5), text("  lead and trail  "), number(12345.67), date(2024, 1, 1), logical(true)}},
                  {4});
        model.open(q(dir / "t1.dbf"));
    }

    TempDir dir;
    model::TableModel model;
};

TEST_F(SqlScriptTest, CreateTableFollowsTheTypeMapAndNullFlags)
{
    ScriptOptions options;
    options.insert = false;
    options.syntax = Dbms::MsSql;
    EXPECT_EQ(script(model, options).join(QLatin1Char('|')),
              QStringLiteral("CREATE TABLE T1 (|\tID Integer NOT NULL,|\tNAME Varchar(30) NULL,|"
                             "\tPRICE Numeric(10,2) NOT NULL,|\tDAY DateTime NULL,|\tOK Bit NOT NULL);|"));

    // Our own dialect keeps the DBF type texts, shortened where the decimals are 0.
    options.syntax = Dbms::VisualFoxPro;
    options.brackets = true;
    options.select = true;
    options.addGo = true;
    EXPECT_EQ(
        script(model, options).join(QLatin1Char('|')),
        QStringLiteral("SELECT |\t[ID],|\t[NAME],|\t[PRICE],|\t[DAY],|\t[OK] |FROM |\t[T1]|GO||"
                       "CREATE TABLE [T1] (|\t[ID] Integer(4) NOT NULL,|\t[NAME] Character(30) NULL,|"
                       "\t[PRICE] Numeric(10,2) NOT NULL,|\t[DAY] Date(8) NULL,|\t[OK] Logical(1) NOT NULL);|GO|"));
}

TEST_F(SqlScriptTest, ValuesFollowTheOptions)
{
    ScriptOptions options = insertsOnly();
    options.dateFormat = QStringLiteral("dd.MM.yyyy");
    QStringList lines = script(model, options);
    EXPECT_EQ(lines.value(0), QStringLiteral("INSERT INTO T1 VALUES (1, 'it''s', 1.50, '05.03.2024', 1);"));
    EXPECT_EQ(lines.value(1), QStringLiteral("INSERT INTO T1 VALUES (2, 'back\\slash \"dq\"', 2.00, NULL, 0);"))
        << "a backslash is plain text outside MySQL; an empty date becomes NULL";
    EXPECT_EQ(lines.value(2), QStringLiteral("INSERT INTO T1 VALUES (3, 'line1\u00B6line2', -3.25, '31.12.1999', 1);"));
    EXPECT_EQ(lines.value(3), QStringLiteral("INSERT INTO T1 VALUES (4, NULL, 0.00, '29.02.2000', 0);"));
    EXPECT_EQ(lines.value(4),
              QStringLiteral("INSERT INTO T1 VALUES (5, '  lead and trail', 12345.67, '01.01.2024', 1);"));

    options.syntax = Dbms::MySql;
    options.quote = QStringLiteral(" \"");
    options.trimSpaces = false;
    options.replaceBool = false;
    options.replaceCrLf = false;
    options.skipDeleted = true;
    options.definedFields = true;
    options.definedFieldList = QStringLiteral(" ID, NAME, PRICE, DAY, OK ");
    lines = script(model, options);
    EXPECT_EQ(
        lines.value(0),
        QStringLiteral("INSERT INTO T1 (ID, NAME, PRICE, DAY, OK) VALUES (1, \"it's%1\", 1.50, \"05.03.2024\", True);")
            .arg(QString(30 - 4, QLatin1Char(' '))));
    EXPECT_TRUE(lines.value(1).contains(QStringLiteral("\"back\\\\slash \"\"dq\"\"")));
    // The line break stays inside the literal: the statement crosses two lines.
    EXPECT_TRUE(lines.value(2).endsWith(QStringLiteral("\"line1")));
    EXPECT_TRUE(lines.value(3).startsWith(QStringLiteral("line2")));
    EXPECT_TRUE(lines.value(4).startsWith(QStringLiteral("INSERT INTO T1 (ID, NAME, PRICE, DAY, OK) VALUES (5,")))
        << "record 4 is deleted and skipped";
}

TEST_F(SqlScriptTest, PreviewAndGoSteps)
{
    TempDir many;
    std::vector<std::vector<dbf::Value>> rows;
    for (int i = 1; i <= 25; ++i)
        rows.push_back({integer(i)});
    makeTable(many / "n.dbf", {field("N", 'I')}, rows);
    model::TableModel table;
    table.open(q(many / "n.dbf"));

    ScriptOptions options = insertsOnly();
    options.addGo = true;
    options.goStep = 3;
    const QStringList preview = script(table, options, PreviewInserts);
    EXPECT_EQ(preview.filter(QStringLiteral("INSERT")).size(), 10);
    EXPECT_EQ(preview.filter(QStringLiteral("GO")).size(), 3);
    EXPECT_EQ(preview.indexOf(QStringLiteral("GO")), 3) << "GO follows the 3rd INSERT";
    EXPECT_EQ(preview.last(), QStringLiteral("-- and so on..."));

    const QStringList all = script(table, options);
    EXPECT_EQ(all.filter(QStringLiteral("INSERT")).size(), 25);
    EXPECT_NE(all.last(), QStringLiteral("-- and so on..."));

    int64_t seen = 0;
    const ScriptResult cancelled = generateScript(
        table, QStringLiteral("n"), options, -1, {}, [](const QString&) {},
        [&](int64_t done, int64_t) {
            seen = done;
            return done < 7;
        });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(seen, 7);
}

TEST(SqlScriptNames, IdentifiersFromFileNamesCannotBreakOut)
{
    EXPECT_EQ(scriptTableName(QStringLiteral("/data/orders.2024.dbf")), QStringLiteral("orders.2024"));
    const struct {
        const char* name;
        bool brackets;
        Dbms syntax;
        const char* written;
    } cases[] = {
        {"orders", false, Dbms::PostgreSql, "orders"},
        {"my orders", false, Dbms::PostgreSql, "\"my orders\""},
        {"x\"; DROP TABLE y; --", false, Dbms::None, "\"x\"\"; DROP TABLE y; --\""},
        {"a`b", false, Dbms::MySql, "`a``b`"},
        {"a]b", true, Dbms::MsSql, "[a]]b]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scriptIdentifier(QString::fromUtf8(c.name), c.brackets, c.syntax).toStdString(), c.written) << c.name;
}

TEST_F(SqlScriptTest, FilesCarryTheirEncodingAndAFailedSaveKeepsTheOldFile)
{
    const QString path = q(dir / "out.sql");
    const auto lines = [](const ScriptLineSink& sink) {
        sink(QStringLiteral("SELECT 'é';"));
        sink(QString());
        return true;
    };
    QString error;
    ASSERT_TRUE(writeScriptFile(path, ScriptEncoding::Ansi, 1252, lines, &error)) << error.toStdString();
    EXPECT_EQ(readFile(dir / "out.sql"), "SELECT '\xE9';\r\n\r\n");
    ASSERT_TRUE(writeScriptFile(path, ScriptEncoding::Utf8, 1252, lines, &error));
    EXPECT_EQ(readFile(dir / "out.sql"), "\xEF\xBB\xBFSELECT '\xC3\xA9';\r\n\r\n");
    ASSERT_TRUE(writeScriptFile(path, ScriptEncoding::Utf16, 1252, lines, &error));
    EXPECT_EQ(readFile(dir / "out.sql"),
              std::string("\xFF\xFES\0E\0L\0E\0C\0T\0 \0'\0\xE9\0'\0;\0\r\0\n\0\r\0\n\0", 2 + 2 * 15));

    EXPECT_FALSE(writeScriptFile(
        path, ScriptEncoding::Utf8, 1252,
        [](const ScriptLineSink& sink) {
            sink(QStringLiteral("half"));
            return false;
        },
        &error));
    EXPECT_EQ(readFile(dir / "out.sql").substr(0, 2), "\xFF\xFE") << "a cancelled save leaves the old script";
    EXPECT_FALSE(writeScriptFile(q(dir / "no" / "such" / "x.sql"), ScriptEncoding::Utf8, 1252, lines, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The script, run by the sqlite3 program, recreates every value: quotes,
// backslashes, a line break inside a text and non-ASCII letters.
TEST_F(SqlScriptTest, Sqlite3RunsTheScriptAndGetsTheRowsBack)
{
    if (!isInstalled(QStringLiteral("sqlite3"), QStringLiteral("-version")))
        GTEST_SKIP() << "sqlite3 is not installed";
    ScriptOptions options;
    options.syntax = Dbms::PostgreSql;
    options.replaceCrLf = false;
    options.dateFormat = QStringLiteral("yyyy-MM-dd");
    const QString scriptFile = q(dir / "t1.sql");
    QString error;
    ASSERT_TRUE(writeScriptFile(
        scriptFile, ScriptEncoding::Utf8, 1252,
        [&](const ScriptLineSink& sink) {
            return !generateScript(model, QStringLiteral("T1"), options, -1, {}, sink).cancelled;
        },
        &error))
        << error.toStdString();

    EXPECT_NE(readFile(dir / "t1.sql").find("'line1\r\nline2'"), std::string::npos);

    const QString database = q(dir / "t1.db");
    QProcess sqlite;
    sqlite.setStandardInputFile(scriptFile);
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), database});
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sqlite3_check"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT ID, NAME, PRICE, DAY, OK FROM T1 ORDER BY ID")));
        const struct {
            int id;
            QVariant name;
            double price;
            QVariant day;
            int ok;
        } expected[] = {
            {1, QStringLiteral("it's"), 1.5, QStringLiteral("2024-03-05"), 1},
            {2, QStringLiteral("back\\slash \"dq\""), 2, QVariant(), 0},
            // The sqlite3 shell reads its input by lines and drops the CR before each
            // LF, inside a literal too; the script itself holds CR LF (checked above).
            {3, QStringLiteral("line1\nline2"), -3.25, QStringLiteral("1999-12-31"), 1},
            {4, QVariant(), 0, QStringLiteral("2000-02-29"), 0},
            {5, QStringLiteral("  lead and trail"), 12345.67, QStringLiteral("2024-01-01"), 1},
        };
        for (const auto& row : expected) {
            ASSERT_TRUE(query.next()) << row.id;
            EXPECT_EQ(query.value(0).toInt(), row.id);
            EXPECT_EQ(query.value(1).isNull(), row.name.isNull()) << row.id;
            EXPECT_EQ(query.value(1).toString(), row.name.toString()) << row.id;
            EXPECT_DOUBLE_EQ(query.value(2).toDouble(), row.price) << row.id;
            EXPECT_EQ(query.value(3).toString(), row.day.toString()) << row.id;
            EXPECT_EQ(query.value(4).toInt(), row.ok) << row.id;
        }
        EXPECT_FALSE(query.next());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sqlite3_check"));
}

/// A throwaway PostgreSQL cluster in a temporary folder, reached through a
/// socket there on a free port; stopped and removed with the object. initdb
/// refuses root, so under root the server runs as "nobody".
class PrivatePostgres {
public:
    static constexpr const char* Bin = "/usr/lib/postgresql/15/bin";

    PrivatePostgres()
    {
        if (!QFile::exists(QStringLiteral("%1/initdb").arg(QLatin1String(Bin))) ||
            !isInstalled(QStringLiteral("psql"), QStringLiteral("--version"))) {
            m_why = "PostgreSQL 15 server programs or psql are not installed";
            return;
        }
        m_folder = QString::fromStdString(m_dir.path().string());
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
        m_port = freePort();
        if (!run(QStringLiteral("initdb"),
                 {"-D", data(), "-A", "trust", "-U", "postgres", "--no-sync", "-E", "UTF8", "--locale=C"}) ||
            !run(QStringLiteral("pg_ctl"),
                 {"-D", data(), "-w", "-l", m_folder + "/server.log", "-o",
                  QStringLiteral("-p %1 -k %2 -c listen_addresses=").arg(m_port).arg(m_folder), "start"})) {
            m_why = "the private PostgreSQL server did not start";
            return;
        }
        m_started = true;
    }
    ~PrivatePostgres()
    {
        if (m_started)
            run(QStringLiteral("pg_ctl"), {"-D", data(), "-m", "immediate", "-w", "stop"});
    }
    PrivatePostgres(const PrivatePostgres&) = delete;
    PrivatePostgres& operator=(const PrivatePostgres&) = delete;

    bool started() const { return m_started; }
    const char* why() const { return m_why; }

    /// Runs psql with `arguments` against the cluster; its output, or an error in `error`.
    QString psql(const QStringList& arguments, QString* error) const
    {
        QProcess process;
        process.start(QStringLiteral("psql"), QStringList{"-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", m_folder, "-p",
                                                          QString::number(m_port), "-U", "postgres", "-d", "postgres"} +
                                                  arguments);
        process.waitForFinished(60000);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            *error = QString::fromUtf8(process.readAllStandardError());
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private:
    QString data() const { return m_folder + QStringLiteral("/data"); }

    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

    bool run(const QString& program, const QStringList& arguments) const
    {
        QString command = QStringLiteral("%1/%2").arg(QLatin1String(Bin), program);
        QStringList all = arguments;
        if (::geteuid() == 0) {
            all.prepend(command);
            all = QStringList{"-u", "nobody", "--"} + all;
            command = QStringLiteral("runuser");
        }
        QProcess process;
        process.start(command, all);
        return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    TempDir m_dir;
    QString m_folder;
    int m_port = 0;
    bool m_started = false;
    const char* m_why = "";
};

// The PostgreSQL script, run by psql against a private server, recreates every
// value, the line break inside a text included (psql keeps the CR).
TEST_F(SqlScriptTest, PsqlRunsThePostgreSqlScriptAndGetsTheRowsBack)
{
    PrivatePostgres server;
    if (!server.started())
        GTEST_SKIP() << server.why();
    ScriptOptions options;
    options.syntax = Dbms::PostgreSql;
    options.replaceCrLf = false;
    options.replaceBool = false; // PostgreSQL takes True/False, not 1/0, for a boolean
    options.dateFormat = QStringLiteral("yyyy-MM-dd");
    const QString scriptFile = q(dir / "t1.sql");
    QString error;
    ASSERT_TRUE(writeScriptFile(
        scriptFile, ScriptEncoding::Utf8, 1252,
        [&](const ScriptLineSink& sink) {
            return !generateScript(model, QStringLiteral("T1"), options, -1, {}, sink).cancelled;
        },
        &error))
        << error.toStdString();

    server.psql({"-f", scriptFile}, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // One line per row; texts as hexadecimal UTF-8, so CR and LF show as bytes.
    const QString rows = server.psql(
        {"-At", "-F", "|", "-c",
         "SELECT id, coalesce(encode(convert_to(name, 'UTF8'), 'hex'), 'NULL'), price, coalesce(day::text, 'NULL'), ok "
         "FROM t1 ORDER BY id"},
        &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const auto hex = [](const char* text) { return QString::fromLatin1(QByteArray(text).toHex()); };
    const QStringList expected = {
        QStringLiteral("1|%1|1.50|2024-03-05|t").arg(hex("it's")),
        QStringLiteral("2|%1|2.00|NULL|f").arg(hex("back\\slash \"dq\"")),
        QStringLiteral("3|%1|-3.25|1999-12-31|t").arg(hex("line1\r\nline2")),
        QStringLiteral("4|NULL|0.00|2000-02-29|f"),
        QStringLiteral("5|%1|12345.67|2024-01-01|t").arg(hex("  lead and trail")),
    };
    EXPECT_EQ(rows.trimmed().split(QLatin1Char('\n')), expected);
}

/// A throwaway MariaDB server in a temporary folder, reached through a socket
/// there with networking off; shut down with the object. Under root it runs as
/// "nobody", like the PostgreSQL one.
class PrivateMariaDb {
public:
    PrivateMariaDb()
    {
        if (!QFile::exists(QStringLiteral("/usr/sbin/mariadbd")) ||
            !isInstalled(QStringLiteral("mariadb"), QStringLiteral("--version"))) {
            m_why = "the MariaDB server or client is not installed";
            return;
        }
        m_folder = QString::fromStdString(m_dir.path().string());
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
        const QString user = ::geteuid() == 0 ? QStringLiteral("nobody") : QString::fromLocal8Bit(qgetenv("USER"));
        QStringList install = {"mariadb-install-db", "--no-defaults", "--datadir=" + m_folder + "/data",
                               "--auth-root-authentication-method=normal", "--skip-test-db"};
        QStringList server = {"/usr/sbin/mariadbd",   "--no-defaults",     "--datadir=" + m_folder + "/data",
                              "--socket=" + socket(), "--skip-networking", "--log-error=" + m_folder + "/server.log"};
        if (::geteuid() == 0) {
            install = QStringList{"runuser", "-u", "nobody", "--"} + install + QStringList{"--user=" + user};
            server = QStringList{"runuser", "-u", "nobody", "--"} + server;
        }
        QProcess installer;
        installer.start(install.takeFirst(), install);
        if (!installer.waitForFinished(120000) || installer.exitCode() != 0) {
            m_why = "mariadb-install-db failed";
            return;
        }
        m_server.start(server.takeFirst(), server);
        for (int attempt = 0; attempt < 300 && !QFile::exists(socket()); ++attempt)
            QThread::msleep(100);
        if (!QFile::exists(socket())) {
            m_why = "the private MariaDB server did not start";
            return;
        }
        m_started = true;
    }
    ~PrivateMariaDb()
    {
        if (m_started) {
            QProcess admin;
            admin.start(QStringLiteral("mariadb-admin"), {"--no-defaults", "-S", socket(), "-u", "root", "shutdown"});
            admin.waitForFinished(60000);
        }
        if (m_server.state() != QProcess::NotRunning && !m_server.waitForFinished(60000))
            m_server.kill();
    }
    PrivateMariaDb(const PrivateMariaDb&) = delete;
    PrivateMariaDb& operator=(const PrivateMariaDb&) = delete;

    bool started() const { return m_started; }
    const char* why() const { return m_why; }

    /// Runs the mariadb client with `arguments`, `input` as its standard input
    /// when given; its output, or an error in `error`.
    QString client(const QStringList& arguments, const QString& input, QString* error) const
    {
        QProcess process;
        if (!input.isEmpty())
            process.setStandardInputFile(input);
        process.start(QStringLiteral("mariadb"),
                      QStringList{"--no-defaults", "-S", socket(), "-u", "root", "-N", "-B"} + arguments);
        process.waitForFinished(60000);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            *error = QString::fromUtf8(process.readAllStandardError());
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private:
    QString socket() const { return m_folder + QStringLiteral("/server.sock"); }

    TempDir m_dir;
    QString m_folder;
    QProcess m_server;
    bool m_started = false;
    const char* m_why = "";
};

// The MySQL script, run by the mariadb client against a private server: the
// backslash is escaped as MySQL needs and every value comes back.
TEST_F(SqlScriptTest, MariadbRunsTheMySqlScriptAndGetsTheRowsBack)
{
    PrivateMariaDb server;
    if (!server.started())
        GTEST_SKIP() << server.why();
    ScriptOptions options;
    options.syntax = Dbms::MySql;
    options.replaceCrLf = false;
    options.dateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString scriptFile = q(dir / "t1.sql");
    QString error;
    ASSERT_TRUE(writeScriptFile(
        scriptFile, ScriptEncoding::Utf8, 1252,
        [&](const ScriptLineSink& sink) {
            return !generateScript(model, QStringLiteral("T1"), options, -1, {}, sink).cancelled;
        },
        &error))
        << error.toStdString();

    server.client({"-e", "CREATE DATABASE sales"}, {}, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    server.client({"sales"}, scriptFile, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString rows =
        server.client({"sales", "-e", "SELECT ID, HEX(NAME), PRICE, DAY, OK+0 FROM T1 ORDER BY ID"}, {}, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const auto hex = [](const char* text) { return QString::fromLatin1(QByteArray(text).toHex().toUpper()); };
    const QStringList expected = {
        QStringLiteral("1\t%1\t1.50\t2024-03-05 00:00:00\t1").arg(hex("it's")),
        QStringLiteral("2\t%1\t2.00\tNULL\t0").arg(hex("back\\slash \"dq\"")),
        // Like the sqlite3 shell, the client reads its input by lines and drops
        // the CR before each LF.
        QStringLiteral("3\t%1\t-3.25\t1999-12-31 00:00:00\t1").arg(hex("line1\nline2")),
        QStringLiteral("4\tNULL\t0.00\t2000-02-29 00:00:00\t0"),
        QStringLiteral("5\t%1\t12345.67\t2024-01-01 00:00:00\t1").arg(hex("  lead and trail")),
    };
    EXPECT_EQ(rows.trimmed().split(QLatin1Char('\n')), expected);
}

} // namespace
} // namespace dorvak::dbms
