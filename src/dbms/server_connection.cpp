// server_connection.cpp: connection strings to Qt SQL connections.
//
// URL parts are percent-decoded, so a user or database name may hold any
// character. Query items become driver options, except "host" (a socket folder
// for PostgreSQL) and "unix_socket" (for MariaDB), which the drivers spell in
// their own way.
#include "dbms/server_connection.h"

#include <QAtomicInteger>
#include <QRegularExpression>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

namespace dorvak::dbms {
namespace {

// Strips each PWD or Password entry from an ODBC string, matched without regard to case, and keeps
// the semicolon or string start before it, so "DSN=x;PWD=s;UID=u" becomes "DSN=x;UID=u".
QString withoutOdbcPassword(const QString& text)
{
    // The value is either a braced run, which may hold semicolons, or everything up to the next
    // semicolon, and one trailing semicolon goes with it; the expression is static, so it is built
    // once.
    static const QRegularExpression password(QStringLiteral(R"((^|;)\s*(PWD|Password)\s*=\s*(\{[^}]*\}|[^;]*);?)"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    result.replace(password, QStringLiteral("\\1"));
    return result;
}

} // namespace

std::optional<ConnectionTarget> parseConnectionString(const QString& text, QString* error)
{
    const QString trimmed = text.trimmed();
    ConnectionTarget target;
    // fail writes the message only when the caller passed an error pointer and always yields
    // nullopt, so every rejection below returns through it.
    const auto fail = [&](const QString& message) -> std::optional<ConnectionTarget> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (trimmed.isEmpty())
        return fail(QStringLiteral("empty connection string"));

    const QString lower = trimmed.toLower();
    if (lower.startsWith(QLatin1String("sqlite:"))) {
        target.kind = ServerKind::Sqlite;
        target.driver = QStringLiteral("QSQLITE");
        QString path = trimmed.mid(7);
        if (path.startsWith(QLatin1String("///")))
            path = path.mid(2);
        else if (path.startsWith(QLatin1String("//")))
            return fail(QStringLiteral("'%1': a SQLite file is written sqlite:/path/file.db").arg(trimmed));
        if (path.isEmpty())
            return fail(QStringLiteral("'%1' names no SQLite file").arg(trimmed));
        // Percent-decoded, so a file name holding a space can be written with %20.
        target.database = QUrl::fromPercentEncoding(path.toUtf8());
        return target;
    }

    const bool postgres = lower.startsWith(QLatin1String("postgresql://")) || lower.startsWith(QLatin1String("postgres://"));
    const bool mysql = lower.startsWith(QLatin1String("mysql://")) || lower.startsWith(QLatin1String("mariadb://"));
    if (postgres || mysql) {
        // Strict mode refuses a malformed address instead of repairing it; the message shows the
        // text only after withoutPassword has taken a password out.
        const QUrl url(trimmed, QUrl::StrictMode);
        if (!url.isValid())
            return fail(QStringLiteral("'%1' is not a valid address: %2").arg(withoutPassword(trimmed), url.errorString()));
        target.kind = postgres ? ServerKind::PostgreSql : ServerKind::MySql;
        target.driver = postgres ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL");
        target.host = url.host(QUrl::FullyDecoded);
        // -1 when the URL gives no port, the same as the ConnectionTarget default.
        target.port = url.port(-1);
        target.user = url.userName(QUrl::FullyDecoded);
        target.password = url.password(QUrl::FullyDecoded);
        // The path keeps its leading slash, so "/sales" becomes "sales"; a URL without a path
        // gives an empty database.
        target.database = url.path(QUrl::FullyDecoded).mid(1);
        QStringList options;
        // Items are read in order, so a later host item replaces an earlier one and any host item
        // replaces the URL's own host.
        for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
            if (postgres && key == QLatin1String("host"))
                target.host = value;
            else if (mysql && key == QLatin1String("unix_socket"))
                options << QStringLiteral("UNIX_SOCKET=") + value;
            else
                options << key + u'=' + value;
        }
        target.options = options.join(u';');
        return target;
    }

    // Other text is taken as ODBC only when it holds an equals sign; a bare "mydb" is refused.
    if (!trimmed.contains(u'='))
        return fail(QStringLiteral("'%1' is no connection string: use postgresql://, mysql://, mariadb://, "
                                   "sqlite:/file, or an ODBC string such as DSN=name")
                        .arg(trimmed));
    target.kind = ServerKind::Odbc;
    target.driver = QStringLiteral("QODBC");
    // The whole string goes on as the database name, which the ODBC driver reads as its connection
    // string.
    target.database = trimmed;
    return target;
}

QString withoutPassword(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QString lower = trimmed.toLower();
    // Any text holding "://" is treated as a URL whatever its scheme; an invalid URL, or one with
    // no password, comes back trimmed but otherwise unchanged.
    if (lower.contains(QLatin1String("://"))) {
        QUrl url(trimmed);
        if (url.isValid() && !url.password().isEmpty()) {
            url.setPassword(QString());
            return url.toString();
        }
        return trimmed;
    }
    // sqlite: forms without "://" carry no password, so they pass unchanged.
    if (lower.startsWith(QLatin1String("sqlite:")))
        return trimmed;
    return withoutOdbcPassword(trimmed);
}

ServerConnection::~ServerConnection() { close(); }

bool ServerConnection::open(const QString& text, const QString& password, QString* error, int timeoutSeconds)
{
    // An object reused for a second open first drops the connection it registered before.
    close();
    QString parseError;
    // Parse errors go to a local string, so the message exists whether or not the caller passed
    // error.
    const std::optional<ConnectionTarget> target = parseConnectionString(text, &parseError);
    if (!target) {
        if (error)
            *error = parseError;
        return false;
    }
    m_target = *target;
    if (!QSqlDatabase::isDriverAvailable(m_target.driver)) {
        if (error)
            *error = QStringLiteral("the Qt SQL driver %1 is not installed").arg(m_target.driver);
        return false;
    }
    // The static atomic counter gives each connection a distinct registry name across all objects
    // and threads, so addDatabase never replaces a connection another object still uses.
    static QAtomicInteger<quint64> counter;
    m_name = QStringLiteral("dorvak-server-%1").arg(counter.fetchAndAddRelaxed(1));
    QString failure;
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(m_target.driver, m_name);
        QString options = m_target.options;
        const auto addOption = [&options](const QString& option) {
            options = options.isEmpty() ? option : options + u';' + option;
        };
        // The timeout is appended after the URL's own options: "sslmode=require" with 60 seconds
        // becomes "sslmode=require;connect_timeout=60"; SQLite gets none.
        switch (m_target.kind) {
        case ServerKind::PostgreSql: addOption(QStringLiteral("connect_timeout=%1").arg(timeoutSeconds)); break;
        case ServerKind::MySql: addOption(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(timeoutSeconds)); break;
        case ServerKind::Odbc: addOption(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(timeoutSeconds)); break;
        case ServerKind::Sqlite: break;
        }
        db.setDatabaseName(m_target.database);
        if (!m_target.host.isEmpty())
            db.setHostName(m_target.host);
        if (m_target.port >= 0)
            db.setPort(m_target.port);
        if (!m_target.user.isEmpty())
            db.setUserName(m_target.user);
        db.setConnectOptions(options);
        // A non-empty password argument wins over one written in the text.
        const QString secret = password.isEmpty() ? m_target.password : password;
        // The two-argument open passes the user name already set above.
        opened = secret.isEmpty() ? db.open() : db.open(db.userName(), secret);
        if (!opened) {
            // An empty driver message is replaced, so the caller always gets text, and every
            // occurrence of the password in it is masked as "***".
            failure = db.lastError().text();
            if (failure.trimmed().isEmpty())
                failure = QStringLiteral("the server refused the connection");
            if (!secret.isEmpty())
                failure.replace(secret, QStringLiteral("***"));
        }
    }
    if (!opened) {
        if (error)
            *error = failure;
        // close() unregisters the failed connection and empties m_name, so isOpen() reports false
        // afterwards.
        close();
        return false;
    }
    return true;
}

void ServerConnection::close()
{
    // An empty name means nothing is registered, so a second close, or one before any open, does
    // nothing.
    if (m_name.isEmpty())
        return;
    {
        // false asks for the registered connection without opening it.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}

bool ServerConnection::isOpen() const
{
    return !m_name.isEmpty() && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase ServerConnection::database() const { return QSqlDatabase::database(m_name, false); }

} // namespace dorvak::dbms
