#pragma once
// transfer_steps.h: what the two directions of a transfer share: the messages
// of a failed transfer, the server's own identifier quoting, statements on one
// connection and a transaction that is rolled back unless committed. Internal
// to transfer*.cpp.
#include "dbms/transfer.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <cstdint>

namespace dorvak::dbms::detail {

constexpr int ProgressEvery = 100; // rows between progress reports

QString transferError(const QString& message);
QString noEqualFields();
QString rowError(int64_t row, const QString& message);
QString createError(const QString& message, const QString& statement);
QString clearError(const QString& message, const QString& statement);
QString errorText(const QSqlError& error);

/// `name` in the server's own identifier quotes, a quote inside it doubled:
/// back quotes for MySQL, the driver's own for ODBC, double quotes elsewhere.
QString serverQuoted(const QString& name, const QSqlDatabase& db);

/// Statements of one open connection; the first failure is kept.
class Server {
public:
    explicit Server(QSqlDatabase db)
        : m_db(std::move(db))
    {
    }
    bool exec(const QString& statement)
    {
        QSqlQuery query(m_db);
        if (query.exec(statement))
            return true;
        m_error = errorText(query.lastError());
        return false;
    }
    const QString& error() const { return m_error; }
    QSqlDatabase& db() { return m_db; }

private:
    QSqlDatabase m_db;
    QString m_error;
};

/// A transaction that is rolled back unless committed.
class ServerTransaction {
public:
    ServerTransaction(QSqlDatabase& db, bool wanted)
        : m_db(db)
    {
        if (wanted && db.driver()->hasFeature(QSqlDriver::Transactions))
            m_open = db.transaction();
    }
    ~ServerTransaction() { rollback(); }
    ServerTransaction(const ServerTransaction&) = delete;
    ServerTransaction& operator=(const ServerTransaction&) = delete;
    bool open() const { return m_open; }
    bool commit()
    {
        if (!m_open)
            return true;
        m_open = false;
        return m_db.commit();
    }
    void rollback()
    {
        if (m_open)
            m_db.rollback();
        m_open = false;
    }

private:
    QSqlDatabase& m_db;
    bool m_open = false;
};


/// DBF to server (transfer_export.cpp) and server to DBF (transfer_import.cpp).
TransferResult exportTable(const TransferRequest& request, const TransferProgress& progress);
TransferResult importTable(const TransferRequest& request, const TransferProgress& progress);

} // namespace dorvak::dbms::detail
