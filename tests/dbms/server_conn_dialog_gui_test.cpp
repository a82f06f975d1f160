// The server connection dialog driven through its controls against a SQLite
// file: connecting, the table list, the preview, the common fields, the command
// line, the checks on OK and the request handed to the transfer, both ways.
#include "dbms/server_conn_dialog.h"

#include "support/environment.h"
#include "support/modal_answerer.h"
#include "support/temp_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>

#include <gtest/gtest.h>

namespace dorvak::dbms {
namespace {

using namespace dorvak::test;

class ServerConnDialogTest : public ::testing::Test {
protected:
    ServerConnDialogTest()
    {
        database = QString::fromStdString((dir / "sales data.db").string());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(database);
            db.open();
            QSqlQuery query(db);
            for (const char* statement : {
                     "CREATE TABLE orders (ID integer, NAME text, CITY text, EXTRA text)",
                     "INSERT INTO orders VALUES (1, 'Ann', 'Oslo', 'x'), (2, 'Bob', NULL, 'y'), (3, 'Cy', 'Rome', 'z')",
                     "CREATE TABLE \"we\"\"ird\" (NAME text)",
                     "INSERT INTO \"we\"\"ird\" VALUES ('quoted')",
                 })
                query.exec(QString::fromLatin1(statement));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        connectionString = TfrmServerConn::buildConnectionString(0, {}, 0, database, {});
        dialog.setActiveTable(QStringLiteral("/data/orders.dbf"), {"ID", "NAME", "CITY", "QTY"});
    }

    template <typename T> T* child(const char* name) const { return dialog.findChild<T*>(QLatin1String(name)); }
    void connectTo(const QString& text)
    {
        child<QComboBox>("cbConnStr")->setEditText(text);
        dialog.Connect();
    }
    void chooseTable(const QString& name)
    {
        auto* tables = child<QComboBox>("cbTables");
        const int row = tables->findText(name);
        ASSERT_GE(row, 0) << name.toStdString();
        tables->setCurrentIndex(row);
        Q_EMIT tables->activated(row);
    }
    QStringList tableList() const
    {
        QStringList names;
        auto* tables = child<QComboBox>("cbTables");
        for (int row = 0; row < tables->count(); ++row)
            names << tables->itemText(row);
        return names;
    }

    TempDir dir;
    QString database;
    QString connectionString;
    TfrmServerConn dialog;
};

TEST_F(ServerConnDialogTest, ExportToAnExistingTableAndToANewOne)
{
    dialog.setConnectionHistory({QStringLiteral("DSN=old;UID=ann;PWD=s3cret;"), QStringLiteral("  "),
                                 QStringLiteral("postgresql://ann:s3cret@db/sales")});
    dialog.show();
    EXPECT_EQ(child<QLabel>("lbStatus")->text(), QStringLiteral("Not connected"));
    EXPECT_FALSE(child<QLineEdit>("edDstFilename")->isVisible());

    connectTo(connectionString);
    ASSERT_TRUE(dialog.isConnected());
    EXPECT_EQ(child<QLabel>("lbStatus")->text(), QStringLiteral("Connected!"));
    EXPECT_EQ(tableList(), (QStringList{"<Create new table...>", "orders", "we\"ird"}));
    EXPECT_EQ(dialog.connectionHistory(),
              (QStringList{connectionString, "DSN=old;UID=ann;", "postgresql://ann@db/sales"}))
        << "the new string on top, blanks and passwords left out";

    chooseTable(QStringLiteral("orders"));
    EXPECT_EQ(child<QLabel>("lbPreview")->text(), QStringLiteral("Table Preview (3 records):"));
    EXPECT_EQ(child<QTableView>("grServer")->model()->rowCount(), 3);
    EXPECT_EQ(child<QLabel>("lbFields")->text(),
              QStringLiteral("3 of 4 server table field names are equal to DBF file field names:\nID,NAME,CITY\n"
                             "Missing fields (1): EXTRA"));
    EXPECT_EQ(child<QLineEdit>("edCommLine")->text(),
              QStringLiteral("-edb \"/data/orders.dbf\" orders \"%1\"").arg(connectionString));
    EXPECT_FALSE(child<QComboBox>("cbDBMS")->isEnabled());

    // A name holding a quote is quoted by the driver, not pasted into the statement.
    chooseTable(QStringLiteral("we\"ird"));
    EXPECT_EQ(child<QTableView>("grServer")->model()->rowCount(), 1);
    EXPECT_TRUE(child<QLabel>("lbFields")->text().startsWith(QStringLiteral("1 of 1 ")));

    // A new table, named in double quotes: the DBMS must be chosen before OK.
    child<QCheckBox>("cbQuote")->click(); // connects again and keeps the chosen table
    chooseTable(QStringLiteral("<Create new table...>"));
    EXPECT_TRUE(child<QComboBox>("cbDBMS")->isEnabled());
    EXPECT_EQ(child<QLabel>("lbFields")->text(),
              QStringLiteral(
                  "New table named \"orders\" will be created. If the table already exists, it will be overwritten."));
    child<QComboBox>("cbQuotes")->setCurrentIndex(1);
    child<QCheckBox>("cbOmitDeleted")->click();
    {
        ModalAnswerer answerer;
        dialog.done(QDialog::Accepted);
        EXPECT_EQ(answerer.asked(), QStringList{"Please select a DBMS to be used"});
        EXPECT_TRUE(dialog.isVisible());
    }
    child<QComboBox>("cbDBMS")->setCurrentIndex(1);
    EXPECT_EQ(child<QLineEdit>("edCommLine")->text(),
              QStringLiteral("-edb \"/data/orders.dbf\" \"-create\" \"%1\" -postgre -sb").arg(connectionString));
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const TransferRequest request = dialog.request();
    EXPECT_EQ(request.connectionString, connectionString);
    EXPECT_EQ(request.serverTable, QStringLiteral("\"-create\""));
    EXPECT_EQ(request.dbfFile, QStringLiteral("/data/orders.dbf"));
    EXPECT_EQ(request.dbms, Dbms::PostgreSql);
    EXPECT_FALSE(request.import);
    EXPECT_TRUE(request.omitDeleted);
    EXPECT_EQ(request.quotes, QStringLiteral("[Square brackets]"));

    // The same dialog shown next for an import lists the tables anew, without
    // the export's "<Create new table...>".
    dialog.setImportMode(true);
    dialog.show();
    ASSERT_TRUE(dialog.isConnected());
    EXPECT_EQ(tableList(), (QStringList{"orders", "we\"ird"}));
}

TEST_F(ServerConnDialogTest, ImportIntoADestinationFile)
{
    dialog.setImportMode(true);
    dialog.show();
    EXPECT_FALSE(child<QComboBox>("cbDBMS")->isEnabled());
    EXPECT_FALSE(child<QComboBox>("cbQuotes")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("cbOmitDeleted")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("edDstFilename")->isVisible());
    EXPECT_EQ(child<QLineEdit>("edDstFilename")->text(), QStringLiteral("/data/orders.dbf"));

    connectTo(connectionString);
    EXPECT_EQ(tableList(), (QStringList{"orders", "we\"ird"})) << "no new table on import";
    chooseTable(QStringLiteral("orders"));
    child<QLineEdit>("edDstFilename")->setText(QStringLiteral("/data/copy.dbf"));
    child<QCheckBox>("cbEmptyTable")->click();
    EXPECT_EQ(child<QLineEdit>("edCommLine")->text(),
              QStringLiteral("-idb orders \"/data/copy.dbf\" \"%1\" -edt").arg(connectionString));

    child<QLineEdit>("edDstFilename")->clear();
    {
        ModalAnswerer answerer;
        dialog.done(QDialog::Accepted);
        EXPECT_EQ(answerer.asked(), QStringList{"Please specify a destination DBF file"});
    }
    child<QLineEdit>("edDstFilename")->setText(QStringLiteral("/data/copy.dbf"));
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TransferRequest request = dialog.request();
    EXPECT_TRUE(request.import);
    EXPECT_TRUE(request.emptyTable);
    EXPECT_EQ(request.serverTable, QStringLiteral("orders"));
    EXPECT_EQ(request.dbfFile, QStringLiteral("/data/copy.dbf"));
}

TEST_F(ServerConnDialogTest, FailuresKeepTheDialogHonest)
{
    dialog.show();
    {
        ModalAnswerer answerer;
        connectTo(QStringLiteral("   "));
        EXPECT_EQ(answerer.asked(), QStringList{"Empty connection string is not allowed!"});
    }
    {
        ModalAnswerer answerer;
        connectTo(QStringLiteral("postgresql://ann:s3cret@127.0.0.1:1/none"));
        ASSERT_EQ(answerer.asked().size(), 1);
        EXPECT_FALSE(answerer.asked().constFirst().contains(QStringLiteral("s3cret")));
    }
    EXPECT_FALSE(dialog.isConnected());
    EXPECT_EQ(child<QLabel>("lbStatus")->text(), QStringLiteral("Not connected"));
    EXPECT_FALSE(child<QLineEdit>("edCommLine")->text().contains(QStringLiteral("s3cret")));
    EXPECT_TRUE(dialog.connectionHistory().isEmpty()) << "a failed connection is not remembered";

    ModalAnswerer answerer;
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(answerer.asked(), QStringList{"No connection available"});
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// With no desktop password store to reach, a password the user asked to keep
// is not kept anywhere else: the user is told, and the connection goes on.
TEST_F(ServerConnDialogTest, APasswordThatCannotBeKeptIsReported)
{
    EnvironmentOverride bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/dorvak-bus");
    dialog.show();
    child<QLineEdit>("edPassword")->setText(QStringLiteral("s3cret"));
    child<QCheckBox>("cbSavePassword")->setChecked(true);
    ModalAnswerer answerer;
    connectTo(connectionString);
    EXPECT_TRUE(dialog.isConnected());
    ASSERT_EQ(answerer.asked().size(), 1);
    EXPECT_TRUE(answerer.asked().constFirst().startsWith(
        QStringLiteral("The password could not be kept in the desktop's password store")));
    EXPECT_FALSE(answerer.asked().constFirst().contains(QStringLiteral("s3cret")));
    for (const QString& entry : dialog.connectionHistory())
        EXPECT_FALSE(entry.contains(QStringLiteral("s3cret")));
}

TEST(ServerConnBuild, BuiltStringsParseBackToTheirParts)
{
    const struct {
        int kind;
        const char* host;
        int port;
        const char* database;
        const char* user;
    } cases[] = {
        {0, "", 0, "/tmp/my 100% data.db", ""},
        {1, "db.local", 5433, "sales", "ann@corp"},
        {2, "", 0, "shop", "root"},
        {3, "", 0, "my;dsn", "ann"},
    };
    for (const auto& c : cases) {
        const QString built = TfrmServerConn::buildConnectionString(
            c.kind, QString::fromUtf8(c.host), c.port, QString::fromUtf8(c.database), QString::fromUtf8(c.user));
        QString error;
        const std::optional<ConnectionTarget> target = parseConnectionString(built, &error);
        ASSERT_TRUE(target) << built.toStdString() << ": " << error.toStdString();
        if (c.kind == 3) {
            EXPECT_EQ(target->kind, ServerKind::Odbc);
            EXPECT_EQ(built, QStringLiteral("DSN={my;dsn};UID=ann;"));
            continue;
        }
        EXPECT_EQ(target->database, QString::fromUtf8(c.database)) << built.toStdString();
        EXPECT_EQ(target->user, QString::fromUtf8(c.user)) << built.toStdString();
        if (c.port > 0) {
            EXPECT_EQ(target->port, c.port);
        }
    }
}

} // namespace
} // namespace dorvak::dbms
