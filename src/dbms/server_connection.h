#pragma once
// server_connection.h: a connection string, as the user types it, opened as a
// Qt SQL connection.
//
// Three forms: a URL for a native driver (postgresql://user@host:port/db,
// mysql:// or mariadb://, sqlite:/path/file.db), or any other text holding "=",
// which is an ODBC connection string ("DSN=...;" or "Driver=...;Server=...;")
// handed to unixODBC as it is. A password may sit in the text; everything that
// stores, logs or shows a connection string uses withoutPassword() first.
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace dorvak::dbms {

/// The driver families we reach servers through.
enum class ServerKind { Sqlite, PostgreSql, MySql, Odbc };

/// A connection string taken apart.
struct ConnectionTarget {
    ServerKind kind = ServerKind::Odbc;
    QString driver;   // the Qt SQL driver: "QSQLITE", "QPSQL", "QMYSQL", "QODBC"
    QString host;     // empty: the driver's default (a local socket)
    int port = -1;    // -1: the driver's default
    QString database; // database name, SQLite file, or the whole ODBC string
    QString user;
    QString password; // as written in the text; usually empty
    QString options;  // driver options, "KEY=value;KEY=value"
};

/// Parses `text`; std::nullopt and a message in `error` when it is no connection string.
std::optional<ConnectionTarget> parseConnectionString(const QString& text, QString* error);

/// `text` with any password it holds taken out: the form that is kept in the
/// history, written to logs and shown in command lines.
QString withoutPassword(const QString& text);

/// One open connection, closed and unregistered when it goes.
class ServerConnection {
public:
    ServerConnection() = default;
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    /// Opens `text`; `password`, when not empty, is used instead of one in the
    /// text. False and a message in `error` on failure (the message never holds
    /// the password).
    bool open(const QString& text, const QString& password, QString* error, int timeoutSeconds = 60);
    void close();
    bool isOpen() const;

    /// The open database; valid while this object is open.
    QSqlDatabase database() const;
    const ConnectionTarget& target() const { return m_target; }

private:
    QString m_name; // the connection's name in QSqlDatabase's registry
    ConnectionTarget m_target;
};

} // namespace dorvak::dbms
