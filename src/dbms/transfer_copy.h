#pragma once
// transfer_copy.h: rows sent to PostgreSQL with COPY ... FROM STDIN on the open
// QPSQL connection (through its libpq handle), inside the transaction that
// connection is in. An export into PostgreSQL within one transaction goes this
// way: one stream instead of a statement per batch of rows.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace dorvak::dbms {

class PgCopyWriter {
public:
    /// Starts `COPY table (columns) FROM STDIN`; nullptr (and `error` set when the
    /// server refused it) when the connection is no libpq connection.
    static std::unique_ptr<PgCopyWriter> start(const QSqlDatabase& db, const QString& table, const QString& columnList,
                                               QString* error);
    ~PgCopyWriter();
    PgCopyWriter(const PgCopyWriter&) = delete;
    PgCopyWriter& operator=(const PgCopyWriter&) = delete;

    /// Adds one row of bound-style values (as exportValue gives them) for record `recNo`.
    void addRow(const std::vector<QVariant>& values, uint32_t recNo);
    /// Sends what has gathered when it is enough; false and `error` when the server stopped the copy.
    bool sendIfFull(QString* error);
    /// Ends the copy. False when the server refused a row: `error` holds its
    /// message and `failedRecNo` its record (0 when unknown).
    bool finish(QString* error, uint32_t* failedRecNo);
    /// Gives the copy up (Cancel); the transaction is then rolled back by the caller.
    void abort();

private:
    explicit PgCopyWriter(void* connection);
    bool send(QString* error);

    void* m_connection; // PGconn*
    QByteArray m_buffer;
    std::vector<uint32_t> m_recNos; // record of each line sent, for the error of a refused row
    bool m_open = true;
};

} // namespace dorvak::dbms
