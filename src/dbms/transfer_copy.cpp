// transfer_copy.cpp: the COPY text format: one line per row, values separated by
// tabs, \N for NULL, backslash escapes for backslash, tab, CR and LF.
#include "dbms/transfer_copy.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>

#include <libpq-fe.h>

namespace dorvak::dbms {

namespace {

// The buffer is sent once it holds at least this many bytes (1 MiB). The constructor reserves an
// extra 64 KiB for the row that crosses the mark.
constexpr qsizetype SendBytes = 1 << 20;

PGconn* pg(void* connection) { return static_cast<PGconn*>(connection); }

QString lastMessage(PGconn* connection)
{
    return QString::fromUtf8(PQerrorMessage(connection)).trimmed();
}

// Only backslash, tab, LF and CR are escaped; every other byte, including multi-byte UTF-8, passes
// through as it is.
void appendEscaped(QByteArray& out, const QByteArray& text)
{
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

// NULL is \N. Doubles use 17 significant digits so they read back to the same value. Dates and
// datetimes are written in ISO form without a zone. Bytes get "\\x" plus hex, which the COPY
// unescaping turns into the \x form of a bytea. Everything else, such as the digit strings of
// numbers, goes as escaped UTF-8.
void appendValue(QByteArray& out, const QVariant& value)
{
    if (value.isNull()) {
        out += "\\N";
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Bool: out += value.toBool() ? 't' : 'f'; break;
    case QMetaType::LongLong: out += QByteArray::number(value.toLongLong()); break;
    case QMetaType::Double: out += QByteArray::number(value.toDouble(), 'g', 17); break;
    case QMetaType::QDate: out += value.toDate().toString(Qt::ISODate).toLatin1(); break;
    case QMetaType::QDateTime:
        out += value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    case QMetaType::QByteArray: out += "\\\\x" + value.toByteArray().toHex(); break;
    default: appendEscaped(out, value.toString().toUtf8());
    }
}

} // namespace

PgCopyWriter::PgCopyWriter(void* connection)
    : m_connection(connection)
{
    m_buffer.reserve(SendBytes + 64 * 1024);
}

// A writer dropped without finish() cancels the copy; after finish() abort() does nothing, since
// m_open is already false.
PgCopyWriter::~PgCopyWriter() { abort(); }

std::unique_ptr<PgCopyWriter> PgCopyWriter::start(const QSqlDatabase& db, const QString& table,
                                                  const QString& columnList, QString* error)
{
    // A driver that offers no PGconn handle gives nullptr with `error` untouched. The export then
    // sees an empty error and keeps its prepared INSERTs.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // QPSQL hands out its PGconn*, named by the struct behind the typedef.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    PGconn* connection = *static_cast<PGconn* const*>(handle.data());
    if (!connection)
        return nullptr;
    // table and columnList go into the text unchanged, so they must already be quoted identifiers.
    const QByteArray statement = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columnList).toUtf8();
    PGresult* result = PQexec(connection, statement.constData());
    // Only PGRES_COPY_IN means the server waits for data; any other status is a refusal whose
    // message goes to `error`.
    const bool copying = PQresultStatus(result) == PGRES_COPY_IN;
    if (!copying && error)
        *error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    PQclear(result);
    if (!copying)
        return nullptr;
    return std::unique_ptr<PgCopyWriter>(new PgCopyWriter(connection));
}

// Each line's record number is stored in line order, so COPY line N maps to m_recNos[N-1].
void PgCopyWriter::addRow(const std::vector<QVariant>& values, uint32_t recNo)
{
    for (size_t idx = 0; idx < values.size(); ++idx) {
        if (idx)
            m_buffer += '\t';
        appendValue(m_buffer, values[idx]);
    }
    m_buffer += '\n';
    m_recNos.push_back(recNo);
}

// Below SendBytes nothing goes to the server and the call returns true.
bool PgCopyWriter::sendIfFull(QString* error) { return m_buffer.size() < SendBytes || send(error); }

bool PgCopyWriter::send(QString* error)
{
    if (!m_buffer.isEmpty() && PQputCopyData(pg(m_connection), m_buffer.constData(), static_cast<int>(m_buffer.size())) != 1) {
        if (error)
            *error = lastMessage(pg(m_connection));
        return false;
    }
    m_buffer.clear();
    return true;
}

bool PgCopyWriter::finish(QString* error, uint32_t* failedRecNo)
{
    *failedRecNo = 0;
    bool ok = send(error) && PQputCopyEnd(pg(m_connection), nullptr) == 1;
    m_open = false;
    while (PGresult* result = PQgetResult(pg(m_connection))) {
        if (PQresultStatus(result) != PGRES_COMMAND_OK && ok) {
            ok = false;
            if (error)
                *error = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
            // "COPY orders, line 420, column name: ..." names the line of the refused row.
            const QString context = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_CONTEXT));
            static const QRegularExpression line(QStringLiteral("line (\\d+)"));
            const QRegularExpressionMatch match = line.match(context);
            const qsizetype lineNo = match.hasMatch() ? match.captured(1).toLongLong() : 0;
            if (lineNo >= 1 && static_cast<size_t>(lineNo) <= m_recNos.size())
                *failedRecNo = m_recNos[static_cast<size_t>(lineNo - 1)];
        }
        PQclear(result);
    }
    // When no result carried a message, the connection's own last message is used.
    if (!ok && error && error->isEmpty())
        *error = lastMessage(pg(m_connection));
    return ok;
}

void PgCopyWriter::abort()
{
    if (!m_open)
        return;
    m_open = false;
    // Ending the copy with an error message makes the server drop the rows it got; the results are
    // drained so the connection can run the caller's rollback.
    PQputCopyEnd(pg(m_connection), "cancelled");
    while (PGresult* result = PQgetResult(pg(m_connection)))
        PQclear(result);
}

} // namespace dorvak::dbms
