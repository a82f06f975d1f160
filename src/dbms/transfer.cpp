// transfer.cpp: DBF to server (export) and server to DBF (import).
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
#include "dbms/transfer.h"
#include "dbms/transfer_copy.h"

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

namespace dorvak::dbms {

namespace fs = std::filesystem;

namespace {

constexpr int ExportBatchRows = 250;
constexpr int MaxBoundValues = 30000; // below every driver's limit of markers per statement
constexpr int ProgressEvery = 100;

QString transferError(const QString& message)
{
    return QCoreApplication::translate("TfrmDorvak", "Error while data transfer:", "IDS_160") + QStringLiteral("\r\n") + message;
}
QString noEqualFields() { return QCoreApplication::translate("TfrmDorvak", "There are no equal field names at all", "IDS_161"); }
QString rowError(int64_t row, const QString& message)
{
    return QCoreApplication::translate("TfrmDorvak", "Error in row #", "strSErrorInRowNum") + u' ' + QString::number(row) + QStringLiteral(":\r\n") + message;
}
QString createError(const QString& message, const QString& statement)
{
    QString result = QCoreApplication::translate("TfrmDorvak", "Could not create new table:", "IDS_228") + QStringLiteral("\r\n") + message;
    if (!statement.isEmpty())
        result += QStringLiteral("\r\n") + QCoreApplication::translate("TfrmDorvak", "SQL text: ", "IDS_234") + statement;
    return result;
}
QString clearError(const QString& message, const QString& statement)
{
    QString result = QCoreApplication::translate("TfrmDorvak", "Error on clearing table:", "IDS_229") + QStringLiteral("\r\n") + message;
    if (!statement.isEmpty())
        result += QStringLiteral("\r\n") + QCoreApplication::translate("TfrmDorvak", "SQL text: ", "IDS_234") + statement;
    return result;
}

QString errorText(const QSqlError& error)
{
    QString message = error.text().trimmed();
    return message.isEmpty() ? QStringLiteral("the server gave no reason") : message;
}

bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name[0].isDigit())
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

/// `name` in the server's own identifier quotes, a quote inside it doubled:
/// back quotes for MySQL, the driver's own for ODBC, double quotes elsewhere.
QString serverQuoted(const QString& name, const QSqlDatabase& db)
{
    QChar quote = u'"';
    if (db.driverName() == QLatin1String("QMYSQL")) {
        quote = u'`';
    } else if (db.driverName() == QLatin1String("QODBC") && db.driver()) {
        // The ODBC driver knows its quote character (SQL_IDENTIFIER_QUOTE_CHAR).
        const QString probe = db.driver()->escapeIdentifier(QStringLiteral("x"), QSqlDriver::FieldName);
        if (probe.size() == 3 && probe[1] == u'x' && !probe[0].isLetterOrNumber())
            quote = probe[0];
    }
    QString inner = name;
    inner.replace(quote, QString(2, quote));
    return quote + inner + quote;
}

QString stripDoubleQuotes(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"'))
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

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

// ---------------------------------------------------------------- export values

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

/// A DBF type text taken apart: "Numeric(20,4)" gives N, 20, 4.
dbf::FieldSpec specOfTypeText(const QString& name, const QString& typeText)
{
    dbf::FieldSpec spec;
    spec.name = name.toStdString();
    spec.nullable = true;
    const qsizetype open = typeText.indexOf(u'(');
    const QString kind = typeText.left(open).trimmed().toLower();
    const QStringList numbers = typeText.mid(open + 1).chopped(1).split(u',');
    const int first = numbers.value(0).toInt();
    const int second = numbers.value(1).toInt();
    if (kind == QLatin1String("character")) {
        spec.type = 'C';
        spec.width = first;
    } else if (kind == QLatin1String("memo")) {
        spec.type = 'M';
    } else if (kind == QLatin1String("integer")) {
        spec.type = 'I';
    } else if (kind == QLatin1String("logical")) {
        spec.type = 'L';
    } else if (kind == QLatin1String("float")) {
        spec.type = 'F';
        spec.width = first;
        spec.decimals = second;
    } else if (kind == QLatin1String("numeric")) {
        spec.type = 'N';
        spec.width = first;
        spec.decimals = second;
    } else if (kind == QLatin1String("currency")) {
        spec.type = 'Y';
    } else if (kind == QLatin1String("datetime")) {
        spec.type = 'T';
    } else if (kind == QLatin1String("date")) {
        spec.type = 'D';
    } else if (kind == QLatin1String("double")) {
        spec.type = 'B';
        spec.decimals = first;
    } else if (kind == QLatin1String("blob")) {
        spec.type = 'W';
    } else {
        spec.type = 'C';
        spec.width = 254;
    }
    return spec;
}

/// The DBF value for a server value going into `field`.
dbf::Value importValue(const QVariant& data, const dbf::Field& field)
{
    if (data.isNull() || !data.isValid())
        return dbf::Value::null();
    const int type = data.metaType().id();
    switch (field.type) {
    case dbf::FieldType::Character:
    case dbf::FieldType::Varchar:
    case dbf::FieldType::Memo:
        if (type == QMetaType::QByteArray && (field.isBinary() || field.type == dbf::FieldType::Memo))
            return dbf::Value::fromBinary(data.toByteArray().toStdString());
        if (type == QMetaType::QDate)
            return dbf::Value::fromText(data.toDate().toString(Qt::ISODate).toStdString());
        if (type == QMetaType::QDateTime)
            return dbf::Value::fromText(data.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
        if (type == QMetaType::Bool)
            return dbf::Value::fromText(data.toBool() ? "True" : "False");
        return dbf::Value::fromText(data.toString().toStdString());
    case dbf::FieldType::Logical:
        if (type == QMetaType::QString) {
            const QString value = data.toString().trimmed().toLower();
            if (value.size() == 1 && value[0].unicode() <= 1) // a BIT(1) as text
                return dbf::Value::fromLogical(value[0].unicode() == 1);
            return dbf::Value::fromLogical(value == QLatin1String("t") || value == QLatin1String("true")
                                           || value == QLatin1String("1") || value == QLatin1String("y"));
        }
        if (type == QMetaType::QByteArray) { // a BIT column
            const QByteArray bits = data.toByteArray();
            return dbf::Value::fromLogical(std::any_of(bits.begin(), bits.end(), [](char c) { return c != 0 && c != '0'; }));
        }
        return dbf::Value::fromLogical(data.toBool());
    case dbf::FieldType::Date:
    case dbf::FieldType::DateTime: {
        QDateTime moment;
        if (type == QMetaType::QDate)
            moment = QDateTime(data.toDate(), QTime(0, 0));
        else if (type == QMetaType::QDateTime)
            moment = data.toDateTime();
        else if (type == QMetaType::QTime)
            moment = QDateTime(QDate(1899, 12, 30), data.toTime());
        else {
            QString value = data.toString().trimmed();
            if (value.size() > 10 && value[10] == u' ')
                value[10] = u'T';
            moment = QDateTime::fromString(value, Qt::ISODateWithMs);
            if (!moment.isValid())
                moment = QDateTime(QDate::fromString(value.left(10), Qt::ISODate), QTime(0, 0));
        }
        if (!moment.isValid())
            return dbf::Value::null();
        const QDate date = moment.date();
        const QTime time = moment.time();
        if (field.type == dbf::FieldType::Date)
            return dbf::Value::fromDate({date.year(), date.month(), date.day()});
        return dbf::Value::fromDateTime({date.year(), date.month(), date.day()}, time.hour(), time.minute(),
                                        time.second(), time.msec());
    }
    case dbf::FieldType::General:
    case dbf::FieldType::Picture:
    case dbf::FieldType::Blob:
    case dbf::FieldType::Varbinary:
        return dbf::Value::fromBinary(data.toByteArray().toStdString());
    case dbf::FieldType::Currency: {
        // Exact: the digits are scaled by text, not through a double. A money
        // value comes as "-$1,234.57": only the sign, digits and point count.
        QString value;
        for (const QChar c : data.toString())
            if (c.isDigit() || c == u'.' || c == u'-')
                value += c;
        const qsizetype point = value.indexOf(u'.');
        QString fraction = point < 0 ? QString() : value.mid(point + 1);
        fraction = fraction.left(4).leftJustified(4, u'0');
        bool ok = false;
        const qlonglong whole = (point < 0 ? value : value.left(point)).toLongLong(&ok);
        if (ok && std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c.isDigit(); })) {
            const qlonglong sign = value.startsWith(u'-') ? -1 : 1;
            return dbf::Value::fromCurrency(whole * 10000 + sign * fraction.toLongLong());
        }
        return dbf::Value::fromCurrency(static_cast<int64_t>(std::llround(data.toDouble() * 10000)));
    }
    case dbf::FieldType::Integer:
        if (type == QMetaType::Bool)
            return dbf::Value::fromInteger(data.toBool() ? 1 : 0);
        return dbf::Value::fromInteger(data.toLongLong());
    default: {
        if (type == QMetaType::Bool)
            return dbf::Value::fromInteger(data.toBool() ? 1 : 0);
        const QString value = data.toString().trimmed();
        bool ok = false;
        const qlonglong whole = value.toLongLong(&ok);
        if (ok)
            return dbf::Value::fromInteger(whole);
        const double number = value.toDouble(&ok);
        return ok ? dbf::Value::fromDouble(number) : dbf::Value::null();
    }
    }
}

/// The DBF type for a SQLite column: SQLite keeps no types of its own, so its
/// declared type ("varchar(40)", "numeric(10,2)", "date") tells what the column holds.
QString sqliteColumnToDbf(const QString& declared, const QSqlField& field)
{
    const QString lower = declared.trimmed().toLower();
    const qsizetype open = lower.indexOf(u'(');
    const QString name = lower.left(open).trimmed();
    const QStringList sizes = open < 0 ? QStringList() : lower.mid(open + 1).section(u')', 0, 0).split(u',');
    const int first = sizes.value(0).trimmed().toInt();
    const int second = sizes.value(1).trimmed().toInt();
    if (name.contains(QLatin1String("int")))
        return name.contains(QLatin1String("big")) ? QStringLiteral("Numeric(20,0)") : QStringLiteral("Integer(4)");
    if (name == QLatin1String("numeric") || name == QLatin1String("decimal")) {
        const int width = first + (second > 0 ? 2 : 1);
        if (first > 0 && second >= 0 && second <= 18 && width <= 20)
            return QStringLiteral("Numeric(%1,%2)").arg(width).arg(second);
        return QStringLiteral("Numeric(20,4)");
    }
    if (name.contains(QLatin1String("money")))
        return QStringLiteral("Currency(8,0)");
    if (name.contains(QLatin1String("bool")) || name == QLatin1String("bit"))
        return QStringLiteral("Logical(1)");
    if (name.startsWith(QLatin1String("date")) || name.startsWith(QLatin1String("time")))
        return QStringLiteral("DateTime(8,0)");
    if (name.contains(QLatin1String("char")) || name.contains(QLatin1String("text")) || name.contains(QLatin1String("clob")))
        return first > 0 && first + 1 <= 254 ? QStringLiteral("Character(%1)").arg(first + 1) : QStringLiteral("Memo(4)");
    if (name.contains(QLatin1String("blob")) || name.contains(QLatin1String("bytea")) || name.contains(QLatin1String("binary")))
        return QStringLiteral("Blob(4)");
    if (name.contains(QLatin1String("real")) || name.contains(QLatin1String("floa")) || name.contains(QLatin1String("doub")))
        return QStringLiteral("Double(4)");
    return serverFieldToDbf(field, ServerKind::Sqlite);
}

/// Declared types of a SQLite table's columns by name (lower case); empty when unknown.
QHash<QString, QString> sqliteDeclaredTypes(QSqlDatabase& db, const QString& table)
{
    QHash<QString, QString> types;
    QSqlQuery pragma(db);
    if (pragma.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        while (pragma.next())
            types.insert(pragma.value(1).toString().toLower(), pragma.value(2).toString());
    return types;
}

/// The stored text of an N or F field for a server decimal with more digits
/// than a double holds exactly, right-aligned to the field's width; empty when
/// a double does as well (or the value is no plain decimal, or does not fit).
std::string exactNumericText(const QVariant& data, const dbf::Field& field)
{
    if (data.metaType().id() != QMetaType::QString)
        return {};
    const QString value = data.toString().trimmed();
    const bool negative = value.startsWith(u'-');
    const QString unsigned_ = negative || value.startsWith(u'+') ? value.mid(1) : value;
    const qsizetype point = unsigned_.indexOf(u'.');
    QString whole = point < 0 ? unsigned_ : unsigned_.left(point);
    QString fraction = point < 0 ? QString() : unsigned_.mid(point + 1);
    const auto digitsOnly = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    };
    if (whole.isEmpty() || !digitsOnly(whole) || !digitsOnly(fraction))
        return {};
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (fraction.size() > field.decimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (fraction.size() > field.decimals || whole.size() + fraction.size() <= 15)
        return {};
    QString text = (negative ? QStringLiteral("-") : QString()) + whole;
    if (field.decimals > 0)
        text += u'.' + fraction.leftJustified(field.decimals, u'0');
    if (text.size() > field.width)
        return {};
    return text.rightJustified(field.width, u' ').toStdString();
}

/// A DBF built or emptied in a folder of its own beside the destination, and
/// renamed into place when everything went in.
class StagedTable {
public:
    explicit StagedTable(const fs::path& destination)
        : m_destination(destination)
        , m_folder(QString::fromStdString((destination.parent_path() / ".dorvak-import-XXXXXX").string()))
    {
    }
    bool valid() const { return m_folder.isValid(); }
    fs::path path() const { return fs::path(m_folder.path().toStdString()) / m_destination.filename(); }
    /// Copies the destination and its companions (memo, index) into the folder.
    void copyDestination() const
    {
        const std::string stem = m_destination.stem().string();
        for (const auto& entry : fs::directory_iterator(m_destination.parent_path())) {
            if (!entry.is_regular_file() || entry.path().stem().string() != stem)
                continue;
            fs::copy_file(entry.path(), fs::path(m_folder.path().toStdString()) / entry.path().filename());
        }
    }
    /// Moves every file of the folder beside the destination, the table last.
    void publish() const
    {
        const fs::path folder = m_folder.path().toStdString();
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename() != m_destination.filename())
                fs::rename(entry.path(), m_destination.parent_path() / entry.path().filename());
        fs::rename(folder / m_destination.filename(), m_destination);
    }

private:
    fs::path m_destination;
    QTemporaryDir m_folder;
};

TransferResult importTable(const TransferRequest& request, const TransferProgress& progress)
{
    TransferResult result;
    ServerConnection connection;
    QString openError;
    if (!connection.open(request.connectionString, request.password, &openError)) {
        result.error = transferError(openError);
        return result;
    }
    QSqlDatabase db = connection.database();
    const ServerKind kind = connection.target().kind;
    const std::optional<QString> serverTable = serverTableReference(request.serverTable, db);
    if (!serverTable) {
        result.error = transferError(QStringLiteral("\"%1\" is no table name").arg(request.serverTable));
        return result;
    }

    int64_t total = 0;
    if (progress) {
        QSqlQuery count(db);
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM ") + *serverTable) && count.next())
            total = count.value(0).toLongLong();
    }
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    rows.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!rows.exec(QStringLiteral("SELECT * FROM ") + *serverTable)) {
        result.error = transferError(errorText(rows.lastError()));
        return result;
    }
    const QSqlRecord columns = rows.record();

    const fs::path destination = fs::absolute(fs::path(request.dbfFile.toStdString()));
    const bool exists = fs::exists(destination);
    std::unique_ptr<StagedTable> staged;
    std::unique_ptr<dbf::Table> table;
    // Server column index for each user field of the table, in userFields() order; -1: none.
    std::vector<int> sourceOf;
    try {
        if (!exists || request.emptyTable) {
            staged = std::make_unique<StagedTable>(destination);
            if (!staged->valid()) {
                result.error = transferError(QStringLiteral("cannot create a folder beside %1")
                                                 .arg(QString::fromStdString(destination.string())));
                return result;
            }
        }
        if (!exists) {
            // A DBF field name holds ASCII letters, digits and "_" and starts
            // with a letter or "_": anything else in a server name becomes "_".
            QStringList serverNames;
            for (int col = 0; col < columns.count(); ++col) {
                QString name = columns.fieldName(col);
                for (QChar& c : name)
                    if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_')))
                        c = u'_';
                if (name.isEmpty() || name[0].isDigit())
                    name.prepend(u'_');
                serverNames << name;
            }
            const QStringList dbfNames = uniqueDbfFieldNames(serverNames);
            dbf::TableDefinition definition;
            // Server text is Unicode; a character the code page cannot store
            // refuses its row rather than being lost.
            definition.codePage = request.codePage > 0 ? request.codePage : codepage::systemAnsiCodePage();
            const QHash<QString, QString> declared =
                kind == ServerKind::Sqlite ? sqliteDeclaredTypes(db, *serverTable) : QHash<QString, QString>();
            for (int col = 0; col < columns.count(); ++col) {
                const QString declaredType = declared.value(columns.fieldName(col).toLower());
                const QString typeText = declaredType.isEmpty() ? serverFieldToDbf(columns.field(col), kind)
                                                                : sqliteColumnToDbf(declaredType, columns.field(col));
                definition.fields.push_back(specOfTypeText(dbfNames[col], typeText));
            }
            try {
                table = dbf::Table::create(staged->path(), definition);
            } catch (const std::exception& error) {
                result.error = createError(QString::fromStdString(error.what()), QString());
                return result;
            }
            // The table was made from these columns: each field takes its own
            // column, also when its name had to be cut or numbered.
            for (int col = 0; col < columns.count(); ++col)
                sourceOf.push_back(col);
        } else {
            fs::path target = destination;
            if (staged) {
                staged->copyDestination();
                target = staged->path();
                try {
                    ops::zap(target);
                } catch (const std::exception& error) {
                    result.error = clearError(QString::fromStdString(error.what()), QString());
                    return result;
                }
            }
            dbf::OpenOptions options;
            options.writable = true;
            table = dbf::Table::open(target, options);
            for (int fieldIdx : table->userFields()) {
                const QString name = QString::fromStdString(table->fields()[static_cast<size_t>(fieldIdx)].name);
                int source = -1;
                for (int col = 0; col < columns.count() && source < 0; ++col)
                    if (columns.fieldName(col).compare(name, Qt::CaseInsensitive) == 0)
                        source = col;
                sourceOf.push_back(source);
            }
            if (!staged)
                table->beginChanges();
        }
    } catch (const std::exception& error) {
        result.error = transferError(QString::fromStdString(error.what()));
        return result;
    }
    if (std::all_of(sourceOf.begin(), sourceOf.end(), [](int source) { return source < 0; })) {
        if (table->inChanges())
            table->rollbackChanges();
        result.error = noEqualFields();
        return result;
    }

    const auto fail = [&](const QString& message) {
        if (table->inChanges())
            table->rollbackChanges();
        result.error = message;
        result.rows = 0;
    };
    const std::vector<int>& userFields = table->userFields();
    std::vector<dbf::Value> values(userFields.size());
    std::vector<std::pair<int, std::string>> exact; // N and F fields written as digits after the append
    int64_t row = 0;
    while (rows.next()) {
        ++row;
        try {
            exact.clear();
            for (size_t idx = 0; idx < userFields.size(); ++idx) {
                const dbf::Field& field = table->fields()[static_cast<size_t>(userFields[idx])];
                if (sourceOf[idx] < 0) {
                    values[idx] = dbf::Value::null();
                    continue;
                }
                const QVariant data = rows.value(sourceOf[idx]);
                if (field.type == dbf::FieldType::Numeric || field.type == dbf::FieldType::Float) {
                    std::string digits = exactNumericText(data, field);
                    if (!digits.empty()) {
                        exact.emplace_back(userFields[idx], std::move(digits));
                        values[idx] = dbf::Value::blankOf(dbf::Value::Kind::Double);
                        continue;
                    }
                }
                values[idx] = importValue(data, field);
            }
            const uint32_t recNo = table->appendRecord(values);
            for (const auto& [fieldIdx, digits] : exact)
                table->setRawField(recNo, fieldIdx, std::span(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()));
        } catch (const std::exception& error) {
            fail(rowError(row, QString::fromStdString(error.what())));
            return result;
        }
        ++result.rows;
        if (row % ProgressEvery == 0 && progress && !progress(row, std::max(total, row))) {
            fail(QString());
            result.cancelled = true;
            return result;
        }
    }
    if (rows.lastError().isValid() && rows.lastError().type() != QSqlError::NoError) {
        fail(transferError(errorText(rows.lastError())));
        return result;
    }
    try {
        if (table->inChanges())
            table->commitChanges();
        table->flush();
        table.reset();
        if (staged)
            staged->publish();
    } catch (const std::exception& error) {
        fail(transferError(QString::fromStdString(error.what())));
        return result;
    }
    if (progress)
        progress(row, row);
    result.ok = true;
    return result;
}

} // namespace

IdentifierQuotes identifierQuotes(const QString& quotes)
{
    const QString trimmed = quotes.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QChar open = trimmed[0];
    return {open, open == u'[' ? QChar(u']') : open};
}

QString quoteIdentifier(const QString& name, const IdentifierQuotes& quotes, const QSqlDatabase& db)
{
    if (quotes.enabled()) {
        QString inner = name;
        inner.replace(quotes.close, QString(2, quotes.close));
        return quotes.open + inner + quotes.close;
    }
    return isPlainName(name) ? name : serverQuoted(name, db);
}

std::optional<QString> serverTableReference(const QString& text, const QSqlDatabase& db)
{
    const QString trimmed = text.trimmed();
    QStringList parts;
    qsizetype pos = 0;
    while (pos < trimmed.size()) {
        const QChar open = trimmed[pos];
        QString part;
        if (open == u'"' || open == u'`' || open == u'[') {
            const QChar close = open == u'[' ? QChar(u']') : open;
            ++pos;
            bool closed = false;
            while (pos < trimmed.size()) {
                if (trimmed[pos] == close) {
                    if (pos + 1 < trimmed.size() && trimmed[pos + 1] == close) {
                        part += close;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    closed = true;
                    break;
                }
                part += trimmed[pos++];
            }
            if (!closed || part.isEmpty())
                return std::nullopt;
            parts << serverQuoted(part, db);
        } else {
            while (pos < trimmed.size() && trimmed[pos] != u'.')
                part += trimmed[pos++];
            if (!isPlainName(part))
                return std::nullopt;
            parts << part;
        }
        if (pos < trimmed.size()) {
            if (trimmed[pos] != u'.' || pos + 1 == trimmed.size())
                return std::nullopt;
            ++pos;
        }
    }
    if (parts.isEmpty() || parts.size() > 3)
        return std::nullopt;
    return parts.join(u'.');
}

bool isCreateRequest(const QString& serverTable)
{
    return stripDoubleQuotes(serverTable).compare(QLatin1String("-create"), Qt::CaseInsensitive) == 0;
}

QString serverFieldToDbf(const QSqlField& field, ServerKind kind)
{
    const int type = field.metaType().id();
    const int native = field.typeID();
    if (kind == ServerKind::MySql && native == 16) // BIT
        return QStringLiteral("Logical(1)");
    switch (type) {
    case QMetaType::QString:
    case QMetaType::QChar: {
        int length = field.length();
        // MySQL reports bytes of the connection's character set, four to a character.
        if (kind == ServerKind::MySql && length > 0)
            length /= 4;
        if (kind == ServerKind::Odbc && (native == -1 || native == -10)) // long (wide) varchar
            return QStringLiteral("Memo(4)");
        const int bufferSize = length + 1;
        if (length > 0 && bufferSize <= 254)
            return QStringLiteral("Character(%1)").arg(bufferSize);
        return QStringLiteral("Memo(4)");
    }
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return QStringLiteral("Integer(4)");
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QStringLiteral("Numeric(20,0)");
    case QMetaType::Bool: return QStringLiteral("Logical(1)");
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: return QStringLiteral("DateTime(8,0)");
    case QMetaType::QByteArray: return QStringLiteral("Blob(4)");
    case QMetaType::Float: return QStringLiteral("Double(4)");
    case QMetaType::Double: {
        bool isDecimal = false;
        bool isMoney = false;
        switch (kind) {
        case ServerKind::PostgreSql:
            isDecimal = native == 1700;
            isMoney = native == 790;
            break;
        case ServerKind::MySql: isDecimal = native == 0 || native == 246; break;
        case ServerKind::Odbc: isDecimal = native == 2 || native == 3; break;
        case ServerKind::Sqlite: break;
        }
        if (isMoney)
            return QStringLiteral("Currency(8,0)");
        if (isDecimal) {
            // A column of known precision gets room for all its digits, its sign
            // and its point (MySQL reports that width itself), so no value is cut.
            const int digits = field.length();
            const int scale = field.precision();
            if (digits > 0 && scale >= 0 && scale <= 18) {
                // The sign's place is given up for a column of twenty digits.
                const int width = std::min(20, kind == ServerKind::MySql ? digits : digits + (scale > 0 ? 2 : 1));
                if (digits + (scale > 0 ? 1 : 0) <= 20)
                    return QStringLiteral("Numeric(%1,%2)").arg(width).arg(scale);
            }
            return QStringLiteral("Numeric(20,%1)").arg(scale > 4 && scale <= 18 ? scale : 4);
        }
        return QStringLiteral("Double(4)");
    }
    default: return QStringLiteral("Character(254)");
    }
}

QStringList uniqueDbfFieldNames(const QStringList& serverNames)
{
    QStringList result;
    const auto taken = [&result](const QString& name) {
        return std::any_of(result.begin(), result.end(),
                           [&name](const QString& other) { return other.compare(name, Qt::CaseInsensitive) == 0; });
    };
    for (const QString& serverName : serverNames) {
        QString name = serverName.left(dbf::MaxFieldNameLength);
        for (int counter = 1; taken(name); ++counter) {
            const QString digits = QString::number(counter);
            name = serverName.left(dbf::MaxFieldNameLength - digits.size()) + digits;
        }
        result << name;
    }
    return result;
}

TransferResult transferDbms(const TransferRequest& request, const TransferProgress& progress)
{
    try {
        return request.import ? importTable(request, progress) : exportTable(request, progress);
    } catch (const std::exception& error) {
        TransferResult result;
        result.error = transferError(QString::fromStdString(error.what()));
        return result;
    }
}

} // namespace dorvak::dbms
