// transfer_export.cpp: DBF to server.
//
// Export sends multi-row INSERTs of ExportBatchRows rows with positional
// markers, all values bound, never pasted into the text; into PostgreSQL within
// one transaction it streams the rows with COPY instead (transfer_copy.h). When a batch is
// refused the rows are sent again one at a time to find the refused row: with
// one transaction it ends the transfer (behind a savepoint, so the transaction
// can still be rolled back cleanly); without, each refused row is noted and the
// export goes on.
//
// Numbers of N and F fields go to the server as their stored digits (bound as
// text the server converts), so no value passes through a double.
#include "dbms/transfer_copy.h"
#include "dbms/transfer_steps.h"

#include "engine/codepage/system_code_page.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/ops/pack.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace dorvak::dbms::detail {

namespace fs = std::filesystem;

namespace {

constexpr int ExportBatchRows = 250;
constexpr int MaxBoundValues = 30000; // below every driver's limit of markers per statement

QString decimalText(int64_t timesTenThousand)
{
    const bool negative = timesTenThousand < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(timesTenThousand) : static_cast<uint64_t>(timesTenThousand);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}

/// The stored digits of an N or F field when they form a plain decimal number.
QString storedDigits(const dbf::Table& table, uint32_t recNo, int fieldIdx)
{
    const auto raw = table.rawField(recNo, fieldIdx);
    QString digits = QString::fromLatin1(reinterpret_cast<const char*>(raw.data()), static_cast<qsizetype>(raw.size())).trimmed();
    int idx = digits.startsWith(u'-') || digits.startsWith(u'+') ? 1 : 0;
    bool seenDigit = false;
    bool seenPoint = false;
    for (; idx < digits.size(); ++idx) {
        const QChar c = digits[idx];
        if (c.isDigit())
            seenDigit = true;
        else if (c == u'.' && !seenPoint)
            seenPoint = true;
        else
            return QString();
    }
    return seenDigit ? digits : QString();
}

QMetaType nullTypeOf(const dbf::Field& field)
{
    switch (field.type) {
    case dbf::FieldType::Integer: return QMetaType::fromType<qlonglong>();
    case dbf::FieldType::Double: return QMetaType::fromType<double>();
    case dbf::FieldType::Logical: return QMetaType::fromType<bool>();
    case dbf::FieldType::Date: return QMetaType::fromType<QDate>();
    case dbf::FieldType::DateTime: return QMetaType::fromType<QDateTime>();
    case dbf::FieldType::General:
    case dbf::FieldType::Picture:
    case dbf::FieldType::Blob:
    case dbf::FieldType::Varbinary: return QMetaType::fromType<QByteArray>();
    default: return QMetaType::fromType<QString>();
    }
}

/// The value bound for one DBF field.
QVariant exportValue(const dbf::Table& table, uint32_t recNo, int fieldIdx, const dbf::Value& value, bool textDates)
{
    const dbf::Field& field = table.fields()[static_cast<size_t>(fieldIdx)];
    if (value.isNull() || value.blank)
        return QVariant(nullTypeOf(field));
    switch (value.kind) {
    case dbf::Value::Kind::Logical: return QVariant(value.logical);
    case dbf::Value::Kind::Integer:
    case dbf::Value::Kind::Double:
        if (field.type == dbf::FieldType::Numeric || field.type == dbf::FieldType::Float) {
            const QString digits = storedDigits(table, recNo, fieldIdx);
            if (!digits.isEmpty())
                return QVariant(digits);
        }
        if (value.kind == dbf::Value::Kind::Integer)
            return QVariant(static_cast<qlonglong>(value.integer));
        return QVariant(value.number);
    case dbf::Value::Kind::Currency: return QVariant(decimalText(value.integer));
    case dbf::Value::Kind::Date:
    case dbf::Value::Kind::DateTime: {
        const dbf::CivilDate civil = dbf::civilFromJulianDay(value.julianDay);
        const QDate date(civil.year, civil.month, civil.day);
        if (value.kind == dbf::Value::Kind::Date)
            return textDates ? QVariant(date.toString(Qt::ISODate)) : QVariant(date);
        const QTime time = QTime::fromMSecsSinceStartOfDay(value.milliseconds);
        if (textDates)
            return QVariant(date.toString(Qt::ISODate) + u' '
                            + time.toString(time.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss")));
        return QVariant(QDateTime(date, time, Qt::UTC));
    }
    case dbf::Value::Kind::Text: {
        QString result = QString::fromUtf8(value.bytes);
        if (field.type == dbf::FieldType::Character) {
            qsizetype end = result.size();
            while (end > 0 && result[end - 1] == u' ')
                --end;
            result.truncate(end);
        }
        return QVariant(result);
    }
    case dbf::Value::Kind::Binary:
        return QVariant(QByteArray(value.bytes.data(), static_cast<qsizetype>(value.bytes.size())));
    case dbf::Value::Kind::Null: break;
    }
    return QVariant(nullTypeOf(field));
}

// ---------------------------------------------------------------- export

/// The column type of a created server table. Blob, Picture and Varbinary
/// fields get the type a General field gets on that system: their bytes
/// need a binary column, which their own type text is not on any server.
/// A currency field on PostgreSQL gets numeric(19,4), a datetime on MySQL DATETIME(3).
QString serverColumnType(const QString& typeText, Dbms dbms)
{
    const QString name = typeText.left(typeText.indexOf(u'(')).trimmed().toLower();
    const bool binary = name == QLatin1String("blob") || name == QLatin1String("picture")
                        || name == QLatin1String("varbinary");
    if (binary && dbms != Dbms::None && dbms != Dbms::VisualFoxPro)
        return fieldTypeToDbms(QStringLiteral("General(4,0)"), dbms);
    // PostgreSQL's money keeps two places, a currency field four.
    if (name == QLatin1String("currency") && dbms == Dbms::PostgreSql)
        return QStringLiteral("numeric(19,4)");
    // MySQL's DATETIME drops the milliseconds a datetime field holds.
    if (name == QLatin1String("datetime") && dbms == Dbms::MySql)
        return QStringLiteral("DATETIME(3)");
    return fieldTypeToDbms(typeText, dbms);
}

struct ExportColumn {
    int fieldIdx;
    QString serverName;
};

QString insertStatement(const QString& table, const QString& columnList, int columns, int rows)
{
    QString markers = QStringLiteral("(");
    for (int idx = 0; idx < columns; ++idx)
        markers += idx ? QStringLiteral(",?") : QStringLiteral("?");
    markers += u')';
    QString statement = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columnList);
    statement.reserve(statement.size() + rows * (markers.size() + 1));
    for (int row = 0; row < rows; ++row) {
        if (row)
            statement += u',';
        statement += markers;
    }
    return statement;
}

} // namespace

TransferResult exportTable(const TransferRequest& request, const TransferProgress& progress)
{
    TransferResult result;
    std::unique_ptr<dbf::Table> table;
    try {
        table = dbf::Table::open(fs::path(request.dbfFile.toStdString()));
    } catch (const std::exception& error) {
        result.error = transferError(QString::fromStdString(error.what()));
        return result;
    }

    ServerConnection connection;
    QString openError;
    if (!connection.open(request.connectionString, request.password, &openError)) {
        result.error = transferError(openError);
        return result;
    }
    Server server(connection.database());
    QSqlDatabase& db = server.db();
    const ServerKind kind = connection.target().kind;
    const IdentifierQuotes quotes = identifierQuotes(request.quotes);
    // DDL is part of the transaction where the server keeps it there.
    const bool transactionalDdl = kind == ServerKind::PostgreSql || kind == ServerKind::Sqlite;
    // The statements go before the transaction's end, so that the transaction
    // is over when they are freed.
    std::optional<QSqlQuery> single;
    std::optional<QSqlQuery> batch;
    std::unique_ptr<ServerTransaction> transaction;
    if (transactionalDdl)
        transaction = std::make_unique<ServerTransaction>(db, request.oneTransaction);

    QString serverTable;
    if (isCreateRequest(request.serverTable)) {
        const QString baseName = QFileInfo(request.dbfFile).completeBaseName();
        const IdentifierQuotes doubleQuotes{u'"', u'"'};
        serverTable = request.serverTable.trimmed().startsWith(u'"')
                          ? quoteIdentifier(baseName, doubleQuotes, db)
                          : quoteIdentifier(baseName, {}, db);
        if (kind == ServerKind::MySql && serverTable.startsWith(u'"'))
            serverTable = serverQuoted(baseName, db);
        const bool ifExists = kind != ServerKind::Odbc;
        server.exec(QStringLiteral("DROP TABLE %1%2").arg(ifExists ? QStringLiteral("IF EXISTS ") : QString(), serverTable));
        QStringList columns;
        QStringList fieldNames;
        for (int fieldIdx : table->userFields())
            fieldNames << QString::fromStdString(table->fields()[static_cast<size_t>(fieldIdx)].name);
        // A table may hold two fields of one name; the second gets a counter.
        const QStringList columnNames = uniqueDbfFieldNames(fieldNames);
        for (int idx = 0; idx < columnNames.size(); ++idx) {
            const QString typeText =
                QString::fromStdString(dbf::FieldTypeText(table->path(), table->userFields()[static_cast<size_t>(idx)]));
            columns << quoteIdentifier(columnNames[idx], quotes, db) + u' ' + serverColumnType(typeText, request.dbms);
        }
        QString create = QStringLiteral("CREATE TABLE %1 (%2)").arg(serverTable, columns.join(QStringLiteral(", ")));
        // Texts are Unicode, whatever the server's default character set.
        if (kind == ServerKind::MySql)
            create += QStringLiteral(" CHARACTER SET utf8mb4");
        if (!server.exec(create)) {
            result.error = createError(server.error(), create);
            return result;
        }
    } else {
        const std::optional<QString> reference = serverTableReference(request.serverTable, db);
        if (!reference) {
            result.error = transferError(QStringLiteral("\"%1\" is no table name").arg(request.serverTable));
            return result;
        }
        serverTable = *reference;
    }
    if (!transaction)
        transaction = std::make_unique<ServerTransaction>(db, request.oneTransaction);

    if (request.emptyTable && !isCreateRequest(request.serverTable)) {
        const QString statement = QStringLiteral("DELETE FROM ") + serverTable;
        if (!server.exec(statement)) {
            result.error = clearError(server.error(), statement);
            return result;
        }
    }

    QSqlRecord serverColumns;
    {
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(serverTable))) {
            result.error = transferError(errorText(probe.lastError()));
            return result;
        }
        serverColumns = probe.record();
    }
    const uint32_t recordCount = table->recordCount();
    if (recordCount == 0) {
        result.ok = transaction->commit();
        if (!result.ok)
            result.error = transferError(errorText(db.lastError()));
        return result;
    }

    std::vector<ExportColumn> columns;
    QStringList names;
    std::vector<bool> used(static_cast<size_t>(serverColumns.count()), false);
    const bool byPosition = isCreateRequest(request.serverTable);
    for (size_t idx = 0; idx < table->userFields().size(); ++idx) {
        const int fieldIdx = table->userFields()[idx];
        const QString name = QString::fromStdString(table->fields()[static_cast<size_t>(fieldIdx)].name);
        for (int col = 0; col < serverColumns.count(); ++col) {
            // A created table has a column for each field in field order; any
            // other is matched by name, each column taken once.
            const bool match = byPosition ? static_cast<size_t>(col) == idx
                                          : serverColumns.fieldName(col).compare(name, Qt::CaseInsensitive) == 0;
            if (match && !used[static_cast<size_t>(col)]) {
                used[static_cast<size_t>(col)] = true;
                columns.push_back({fieldIdx, serverColumns.fieldName(col)});
                // The server's own spelling, so that a name it keeps in capitals
                // or in lower case is met exactly; without quotes of the user's,
                // in the server's own quotes.
                const QString serverName = serverColumns.fieldName(col);
                names << (quotes.enabled() ? quoteIdentifier(serverName, quotes, db) : serverQuoted(serverName, db));
                break;
            }
        }
    }
    if (columns.empty()) {
        result.error = noEqualFields();
        return result;
    }

    const int columnCount = static_cast<int>(columns.size());
    const int batchRows = std::max(1, std::min(ExportBatchRows, MaxBoundValues / columnCount));
    const QString columnList = names.join(u',');
    single.emplace(db);
    batch.emplace(db);
    if (!single->prepare(insertStatement(serverTable, columnList, columnCount, 1))
        || (batchRows > 1 && !batch->prepare(insertStatement(serverTable, columnList, columnCount, batchRows)))) {
        result.error = transferError(errorText(single->lastError().isValid() ? single->lastError() : batch->lastError()));
        return result;
    }
    // Into PostgreSQL, all or nothing: one COPY stream.
    std::unique_ptr<PgCopyWriter> copy;
    std::vector<QVariant> copyRow;
    if (kind == ServerKind::PostgreSql && transaction->open()) {
        QString copyError;
        copy = PgCopyWriter::start(db, serverTable, columnList, &copyError);
        if (!copy && !copyError.isEmpty()) {
            result.error = transferError(copyError);
            return result;
        }
    }
    const bool textDates = kind == ServerKind::Sqlite;
    const bool savepoints = transaction->open() && kind != ServerKind::Odbc;

    // Rows waiting to be sent, with their record numbers.
    std::vector<QVariant> pending;
    std::vector<uint32_t> pendingRecNos;
    pending.reserve(static_cast<size_t>(batchRows * columnCount));
    bool stopped = false;

    const auto sendOne = [&](size_t row) -> bool {
        for (int col = 0; col < columnCount; ++col)
            single->bindValue(col, pending[row * static_cast<size_t>(columnCount) + static_cast<size_t>(col)]);
        if (single->exec()) {
            ++result.rows;
            return true;
        }
        const QString message = rowError(pendingRecNos[row], errorText(single->lastError()));
        if (transaction->open()) {
            result.error = message;
            stopped = true;
            return false;
        }
        result.error += message + QStringLiteral("\r\n");
        return true;
    };
    const auto flush = [&]() {
        const size_t rows = pendingRecNos.size();
        if (rows == 0)
            return;
        bool sent = false;
        if (static_cast<int>(rows) == batchRows && batchRows > 1) {
            if (savepoints)
                server.exec(QStringLiteral("SAVEPOINT dorvak_batch"));
            for (int idx = 0; idx < batchRows * columnCount; ++idx)
                batch->bindValue(idx, pending[static_cast<size_t>(idx)]);
            sent = batch->exec();
            if (sent)
                result.rows += static_cast<int64_t>(rows);
            else if (savepoints)
                server.exec(QStringLiteral("ROLLBACK TO SAVEPOINT dorvak_batch"));
            else if (transaction->open()) {
                // Without a savepoint the failed statement may have spoilt the transaction.
                result.error = rowError(pendingRecNos.front(), errorText(batch->lastError()));
                stopped = true;
            }
        }
        for (size_t row = 0; !sent && !stopped && row < rows; ++row)
            if (!sendOne(row))
                break;
        pending.clear();
        pendingRecNos.clear();
    };

    dbf::Value value;
    for (uint32_t recNo = 1; recNo <= recordCount && !stopped; ++recNo) {
        if (request.omitDeleted && table->isDeleted(recNo))
            continue;
        try {
            std::vector<QVariant>& target = copy ? copyRow : pending;
            if (copy)
                copyRow.clear();
            for (const ExportColumn& column : columns) {
                table->read(recNo, column.fieldIdx, value);
                target.push_back(exportValue(*table, recNo, column.fieldIdx, value, textDates));
            }
        } catch (const std::exception& error) {
            result.error = rowError(recNo, QString::fromStdString(error.what()));
            return result;
        }
        if (copy) {
            copy->addRow(copyRow, recNo);
            ++result.rows;
            QString copyError;
            if (!copy->sendIfFull(&copyError)) {
                result.error = transferError(copyError);
                result.rows = 0;
                return result;
            }
        } else {
            pendingRecNos.push_back(recNo);
            if (static_cast<int>(pendingRecNos.size()) == batchRows)
                flush();
        }
        if (recNo % ProgressEvery == 0) {
            table->releaseRecords(recNo >= ProgressEvery ? recNo - ProgressEvery + 1 : 1, recNo);
            if (progress && !progress(recNo, recordCount)) {
                result.cancelled = true;
                if (transaction->open())
                    result.rows = 0; // rolled back
                return result;
            }
        }
    }
    if (copy) {
        QString copyError;
        uint32_t failedRecNo = 0;
        if (!copy->finish(&copyError, &failedRecNo)) {
            result.error = failedRecNo ? rowError(failedRecNo, copyError) : transferError(copyError);
            result.rows = 0;
            return result;
        }
    }
    if (!stopped)
        flush();
    if (stopped)
        return result;
    if (progress)
        progress(recordCount, recordCount);
    if (!transaction->commit()) {
        result.error = transferError(errorText(db.lastError()));
        result.rows = 0;
        return result;
    }
    // Without one transaction, refused rows are reported while the rest stays.
    while (result.error.endsWith(u'\n') || result.error.endsWith(u'\r'))
        result.error.chop(1);
    result.ok = result.error.isEmpty();
    return result;
}

// ---------------------------------------------------------------- import

} // namespace dorvak::dbms::detail
