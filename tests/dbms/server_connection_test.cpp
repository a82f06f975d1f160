// Connection strings: the three forms, passwords kept out of what is stored, and
// a real SQLite file opened through the same path a server would take.
#include "dbms/server_connection.h"

#include "support/temp_dir.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace dorvak::dbms {
namespace {

TEST(ServerConnection, ParsesEachForm)
{
    QString error;
    auto pg = parseConnectionString(QStringLiteral("postgresql://ann%20b@db.local:5433/sales?host=/tmp/pg&sslmode=disable"), &error);
    ASSERT_TRUE(pg) << error.toStdString();
    EXPECT_EQ(pg->driver, QStringLiteral("QPSQL"));
    EXPECT_EQ(pg->user, QStringLiteral("ann b"));
    EXPECT_EQ(pg->host, QStringLiteral("/tmp/pg")); // the socket folder wins over the URL's host
    EXPECT_EQ(pg->port, 5433);
    EXPECT_EQ(pg->database, QStringLiteral("sales"));
    EXPECT_EQ(pg->options, QStringLiteral("sslmode=disable"));

    auto maria = parseConnectionString(QStringLiteral("mariadb://root@localhost/test?unix_socket=/tmp/m.sock"), &error);
    ASSERT_TRUE(maria);
    EXPECT_EQ(maria->driver, QStringLiteral("QMYSQL"));
    EXPECT_EQ(maria->options, QStringLiteral("UNIX_SOCKET=/tmp/m.sock"));

    auto lite = parseConnectionString(QStringLiteral("sqlite:/tmp/a%20b.db"), &error);
    ASSERT_TRUE(lite);
    EXPECT_EQ(lite->database, QStringLiteral("/tmp/a b.db"));

    auto odbc = parseConnectionString(QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=5432"), &error);
    ASSERT_TRUE(odbc);
    EXPECT_EQ(odbc->driver, QStringLiteral("QODBC"));

    EXPECT_FALSE(parseConnectionString(QStringLiteral("  "), &error));
    EXPECT_FALSE(parseConnectionString(QStringLiteral("just words"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("just words")));
}

TEST(ServerConnection, PasswordsAreTakenOut)
{
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"postgresql://ann:s3cret@host/db", "postgresql://ann@host/db"},
        {"DSN=sales;UID=ann;PWD=s3cret;", "DSN=sales;UID=ann;"},
        {"Driver={X};pwd={a;b};Server=h", "Driver={X};Server=h"},
        {"Password=s3cret;DSN=sales", "DSN=sales"},
        {"sqlite:/tmp/x.db", "sqlite:/tmp/x.db"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutPassword(QString::fromLatin1(c.text)).toStdString(), c.kept) << c.text;
}

TEST(ServerConnection, OpensASqliteFileAndReportsFailures)
{
    test::TempDir dir;
    const QString file = QString::fromStdString((dir.path() / "t.db").string());
    ServerConnection connection;
    QString error;
    ASSERT_TRUE(connection.open(QStringLiteral("sqlite:") + file, QString(), &error)) << error.toStdString();
    {
        QSqlQuery query(connection.database());
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE t (a INTEGER)")));
    }
    connection.close();
    EXPECT_FALSE(connection.isOpen());

    ServerConnection refused;
    EXPECT_FALSE(refused.open(QStringLiteral("postgresql://nobody:pw123456@127.0.0.1:1/none"), QString(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.contains(QStringLiteral("pw123456")));
}

} // namespace
} // namespace dorvak::dbms
